#pragma once

#include "uicontrols/QLSkinDrawing.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// What a button tells its cell before each draw.
struct QLCellContent {
    QString title;
    bool enabled = true;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// The push-button skin: a three-part plate by state, then the image (fitted, upright) or,
// without one, a white title; the focus ring while focused.
class QLButtonCell {
public:
    virtual ~QLButtonCell() = default;

    QImage image() const { return mImage; }
    void setImage(const QImage& image) { mImage = image; }
    bool isInTrackingMode() const { return mTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mTrackingMode = tracking; }
    void isFirstResponder(bool first) { mIsFirstResponder = first; }
    bool showsFirstResponder() const { return mIsFirstResponder; }
    bool isSelected() const { return mIsSelected; }
    void setIsSelected(bool selected) { mIsSelected = selected; }

    static const skin::ThreePartImages& defaultButtonPattern();
    static const skin::ThreePartImages& highlightedButtonPattern();
    static const skin::ThreePartImages& disabledButtonPattern();
    // The pattern for the content's state.
    const skin::ThreePartImages& patternFor(const QLCellContent& content) const;

    static QRectF aspectRatioForImage(const QImage& image, const QRectF& rect);

    virtual void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content);

protected:
    // Plate and image or title, without the focus ring.
    void drawSkin(QPainter& painter, const QRectF& frame, const QLCellContent& content);

private:
    QImage mImage;
    bool mTrackingMode = false;
    bool mIsFirstResponder = false;
    bool mIsSelected = false;
};

// A push button with a cap: the plate sits 8 points below the top, and an activated
// button shows a small triangle in the highlighted texture above it.
class QLButtonCellWithCap : public QLButtonCell {
public:
    static constexpr qreal kCapHeight = 8.0;

    bool isActivated() const { return mIsActivated; }
    void setIsActivated(bool activated) { mIsActivated = activated; }

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content) override;
    void drawTitleInFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content);

private:
    bool mIsActivated = false;
};

// A check box: its picture by state and pointer, on the left (right for Arabic), and a
// white title beside it.
class QLCheckButtonCell {
public:
    bool isInTrackingMode() const { return mTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mTrackingMode = tracking; }
    void isFirstResponder(bool first) { mIsFirstResponder = first; }

    // The picture's name for the state (0 off, 1 on); any other state raises "Invalid values".
    static QString imageNameFor(int state, bool tracking);
    // The box's rectangle in the frame for a picture of that size.
    static QRectF boxRect(const QRectF& frame, const QSizeF& image, bool rightToLeft);

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content, int state);

private:
    bool mTrackingMode = false;
    bool mIsFirstResponder = false;
};

// A platform button cell with the focus ring; the focused button tagged 23 hands the
// keyboard on with "lastItemIsSelected" when Tab moves the focus away.
class QLButtonCellWithFocusRingStyle {
public:
    static constexpr int kLastButtonTag = 23;

    void setTabClicked(bool tab) { mIsTabClicked = tab; }
    // After the platform drawing of the button.
    void drawFocus(QPainter& painter, const QRectF& frame, bool showsFocus, int tag);

private:
    bool mIsLastButton = false;
    bool mIsTabClicked = false;
};
