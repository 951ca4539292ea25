#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPainter;

// A toolbar background: its pattern stretched over the bounds.
class QLToolbarPatternView : public QWidget {
    Q_OBJECT
public:
    QImage backgroundPattern() const { return mBackgroundPattern; }
    void setBackgroundPattern(const QImage& pattern);
    // The pattern stretched over the bounds as last drawn (opaque when the pattern is).
    const QPixmap& stretchedPattern() const { return mStretched; }
    // Whether the view draws the faces of its own toolbar buttons over its pattern, in its
    // paint event, so that the buttons need no painter of their own.
    bool drawsButtonFaces() const { return mDrawsButtonFaces; }

protected:
    QLToolbarPatternView(const char* patternName, QWidget* parent, bool drawsButtonFaces = false);
    void paintEvent(QPaintEvent* event) override;

private:
    void drawButtonFaces(QPainter& painter, const QRect& dirty) const;

    QImage mBackgroundPattern;
    // The pattern stretched over the last size drawn, made again when either changes.
    QPixmap mStretched;
    bool mDrawsButtonFaces;
};

// The main toolbar's background ("PrimaryToolbarPattern"), drawing its buttons' faces.
class QLMainToobarView : public QLToolbarPatternView {
    Q_OBJECT
public:
    explicit QLMainToobarView(QWidget* parent = nullptr);
};

// A secondary toolbar's background ("SecondaryToolbarPattern"), not opaque.
class QLAuxiliaryToolbarView : public QLToolbarPatternView {
    Q_OBJECT
public:
    explicit QLAuxiliaryToolbarView(QWidget* parent = nullptr);
};
