#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A toolbar background: its pattern stretched over the bounds.
class QLToolbarPatternView : public QWidget {
    Q_OBJECT
public:
    QImage backgroundPattern() const { return mBackgroundPattern; }
    void setBackgroundPattern(const QImage& pattern);
    // The pattern stretched over the bounds as last drawn (opaque when the pattern is).
    const QPixmap& stretchedPattern() const { return mStretched; }

protected:
    QLToolbarPatternView(const char* patternName, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mBackgroundPattern;
    // The pattern stretched over the last size drawn, made again when either changes.
    QPixmap mStretched;
};

// The main toolbar's background ("PrimaryToolbarPattern").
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
