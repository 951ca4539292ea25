#pragma once

#include "uicontrols/QLToolbarButton.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <optional>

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
    // A shown button's place and face (null: drawn every time).
    struct ShownFace {
        QLToolbarButton* button;
        QRect geometry;
        std::optional<QLToolbarButton::Face> face;
        bool operator==(const ShownFace&) const = default;
    };
    enum class Faces { All, Same, Changing };
    QList<ShownFace> shownFaces() const;
    bool composesFaces(const QList<ShownFace>& faces, qreal ratio) const;
    void composeFaces(const QList<ShownFace>& faces);
    // Draws those of the faces that meet the dirty rectangle.
    static void drawButtonFaces(QPainter& painter, const QList<ShownFace>& faces, Faces which, const QRect& dirty);

    QImage mBackgroundPattern;
    // The pattern stretched over the last size drawn, made again when either changes.
    QPixmap mStretched;
    bool mDrawsButtonFaces;
    // The pattern with the faces that draw the same every time, as they were last drawn,
    // so that a repaint in the same state is one copy.
    QPixmap mComposed;
    qint64 mComposedPattern = 0;
    QList<ShownFace> mComposedFaces;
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
