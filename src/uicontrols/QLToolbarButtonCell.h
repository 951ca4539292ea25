#pragma once

#include "uicontrols/QLSizedPicture.h"

#include <QImage>
#include <QRectF>

#include <optional>

class QPainter;
class QWidget;

// Draws a toolbar button: its picture composed on one of three backgrounds (normal,
// pointer over it, selected), and the keyboard focus ring. The first (tag 999) and last
// (tag 1024) buttons of a palette hand the keyboard on with "lastItemIsSelected".
class QLToolbarButtonCell {
public:
    static constexpr int kFirstButtonTag = 999;
    static constexpr int kLastButtonTag = 1024;

    struct State {
        bool enabled = true;
        bool on = false;
        bool showsFocus = false;
        int tag = 0;
    };

    QLToolbarButtonCell();
    virtual ~QLToolbarButtonCell() = default;

    QImage image() const { return mImage; }
    // Takes the picture and composes the three images from it.
    void setImage(const QImage& picture);
    void createImages();

    QImage defaultImage() const { return mDefaultImage; }
    void setDefaultImage(const QImage& image) { mDefaultImage = image; }
    QImage trackingImage() const { return mTrackingImage; }
    void setTrackingImage(const QImage& image) { mTrackingImage = image; }
    QImage selectedImage() const { return mSelectedImage; }
    void setSelectedImage(const QImage& image) { mSelectedImage = image; }

    bool needsUpdates() const { return mNeedsUpdates; }
    void setNeedsUpdates(bool needs) { mNeedsUpdates = needs; }
    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mIsInTrackingMode = tracking; }
    bool hasActiveState() const { return mHasActiveState; }
    void setHasActiveState(bool active) { mHasActiveState = active; }
    void setTabClicked(bool tab) { mIsTabClicked = tab; }

    // The composed image for the state: selected, tracking or default.
    QImage imageForState(const State& state) const;
    // The cache key of the picture drawInteriorWithFrame draws for the state; null when
    // drawing also changes the cell (its images to compose, a keyboard hand-over).
    std::optional<qint64> pictureKeyForState(const State& state) const;
    // The widget painted, when there is one, lets the picture be drawn with the toolbar's
    // pattern beneath it.
    virtual void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const State& state,
                                       const QWidget* widget = nullptr);

    static QImage backgroundImage();
    static QImage mouseHoverBackgroundImage();
    static QImage activeImage();

private:
    void handOverKeyboard(QPainter& painter, const QRectF& frame, const State& state);

    QImage mImage;
    QImage mDefaultImage;
    QImage mTrackingImage;
    QImage mSelectedImage;
    // The chosen image as last drawn.
    QLSizedPicture mShown;
    bool mNeedsUpdates = false;
    bool mIsInTrackingMode = false;
    bool mHasActiveState = false;
    bool mIsLastButton = false;
    bool mIsFirstButton = false;
    bool mIsTabClicked = false;
};
