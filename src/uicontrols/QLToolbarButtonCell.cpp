/*
 * Composes a button's picture on three backgrounds, picks one by state and draws it. setImage
 * composes in advance, and a draw composes again when an image is missing or updates are
 * requested. Each draw ends in handOverKeyboard, which posts a notification or draws the focus
 * ring, so drawing can change the cell; pictureKeyForState lets a caller learn beforehand whether
 * a draw can be replaced by a cached copy.
 */
#include "uicontrols/QLToolbarButtonCell.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>

namespace {

QImage requiredCellPng(const char* name, const char* missingMessage)
{
    return QLUIControlsManager::sharedManager().requireImageNamed(QString::fromLatin1(name), QStringLiteral("png"),
                                                                   missingMessage);
}

QImage composed(const QImage& background, const QImage& picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background is scaled to the picture's size, so the result is as large as the picture
    // whatever the background measures.
    painter.drawImage(QRectF(QPointF(), picture.size()), background);
    painter.drawImage(QPointF(), picture);
    return image;
}

}  // namespace

QImage QLToolbarButtonCell::backgroundImage()
{
    static const QImage image = requiredCellPng("DefaultBackground", "Toolbar Button background image not found");
    return image;
}

QImage QLToolbarButtonCell::mouseHoverBackgroundImage()
{
    static const QImage image = requiredCellPng("MouseHover", "Toolbar Button background image not found");
    return image;
}

QImage QLToolbarButtonCell::activeImage()
{
    static const QImage image = requiredCellPng("selected", "Selected Toolbar Button background image not found");
    return image;
}

QLToolbarButtonCell::QLToolbarButtonCell() = default;

void QLToolbarButtonCell::setImage(const QImage& picture)
{
    mImage = picture;
    createImages();
}

void QLToolbarButtonCell::createImages()
{
    // With no picture, the three composed images stay as they were.
    if (mImage.isNull())
        return;
    mDefaultImage = composed(backgroundImage(), mImage);
    mTrackingImage = composed(mouseHoverBackgroundImage(), mImage);
    mSelectedImage = composed(activeImage(), mImage);
}

QImage QLToolbarButtonCell::imageForState(const State& state) const
{
    // The order sets the priority: an enabled button that is on, with the pointer over it, shows
    // the selected image if it has an active state and the tracking image otherwise. A disabled
    // button gets the default image.
    if (state.enabled && mHasActiveState && state.on)
        return mSelectedImage;
    if (state.enabled && mIsInTrackingMode)
        return mTrackingImage;
    return mDefaultImage;
}

std::optional<qint64> QLToolbarButtonCell::pictureKeyForState(const State& state) const
{
    // Must stay the same test as the one that starts drawInteriorWithFrame, or a caller could skip
    // a draw that has images to compose.
    const bool composes = mTrackingImage.isNull() || mDefaultImage.isNull() || mNeedsUpdates;
    // The tags count even without focus, since a focused draw of such a button sets a flag that a
    // later draw acts on.
    const bool handsOver = mIsLastButton || mIsFirstButton || state.tag == kLastButtonTag || state.tag == kFirstButtonTag;
    if (composes || handsOver)
        return std::nullopt;
    // Images share a cache key only when they share their contents, so equal keys mean equal
    // pictures.
    return imageForState(state).cacheKey();
}

void QLToolbarButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const State& state,
                                                const QWidget* widget)
{
    if (mTrackingImage.isNull() || mDefaultImage.isNull() || mNeedsUpdates)
        createImages();
    const QImage chosen = imageForState(state);
    if (!chosen.isNull()) {
        // The chosen image becomes the cell's picture; while needs-updates stays set, the
        // next draw composes from it again.
        mImage = chosen;
        mShown.draw(painter, chosen, frame, widget);
    }
    handOverKeyboard(painter, frame, state);
}

void QLToolbarButtonCell::handOverKeyboard(QPainter& painter, const QRectF& frame, const State& state)
{
    auto& centre = platform::NotificationCenter::defaultCenter();
    // A hand-over takes two draws. The focused draw of tag 1024 sets mIsLastButton; once Tab is
    // recorded, the next draw posts true and clears the flag. Tag 999 does the same for Backtab
    // and posts false. The draw that posts shows no ring.
    if (mIsLastButton && mIsTabClicked) {
        centre.post(kLastItemIsSelected, nullptr, {{kNotificationObjectKey, true}});
        mIsLastButton = false;
    } else if (mIsFirstButton && !mIsTabClicked) {
        mIsFirstButton = false;
        centre.post(kLastItemIsSelected, nullptr, {{kNotificationObjectKey, false}});
    } else if (state.showsFocus) {
        // Inset by one on each side: a 32 x 32 frame gets a 30 x 30 ring.
        skin::drawFocusRing(painter, frame.adjusted(1, 1, -1, -1));
        if (state.tag == kLastButtonTag)
            mIsLastButton = true;
        if (state.tag == kFirstButtonTag)
            mIsFirstButton = true;
    }
}
