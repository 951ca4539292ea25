/*
 * Paints one tab from its stored state, hover flag, title and image. The background is chosen
 * afresh at each draw from three cached pictures, so a setter shows its effect only after the
 * owning widget repaints.
 */
#include "uicontrols/QLTabBarCell.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>

namespace {

QImage tabImage(const char* name)
{
    return QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

}  // namespace

QImage QLTabBarCell::getNormalStateImage()
{
    // Whatever the first load returns, even a null image, is kept for the rest of the run.
    static const QImage image = tabImage("TabNormalState");
    return image;
}

QImage QLTabBarCell::getHilightedStateImage()
{
    static const QImage image = tabImage("TabHighlightedState");
    return image;
}

QImage QLTabBarCell::getPushedStateImage()
{
    static const QImage image = tabImage("TabPressedState");
    return image;
}

QImage QLTabBarCell::backgroundImage() const
{
    if (mState != 0 && mState != 1)
        return {};
    // Hover is tested before state: a tab with state 1 shows the highlighted picture under the
    // pointer and the pressed one otherwise.
    if (mTrackingMode)
        return getHilightedStateImage();
    return mState == 0 ? getNormalStateImage() : getPushedStateImage();
}

QRectF QLTabBarCell::aspectRatioForImage(const QImage& image, const QRectF& rect)
{
    return skin::aspectRatioForImage(image.size(), rect);
}

void QLTabBarCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool showsFocus) const
{
    skin::drawStretched(painter, frame, backgroundImage());
    if (!mImage.isNull())
        painter.drawImage(aspectRatioForImage(mImage, frame), mImage);
    else
        skin::drawCaption(painter, frame, mTitle, skin::captionColour(mEnabled), Qt::AlignHCenter);
    if (showsFocus)
        skin::drawFocusRing(painter, frame.adjusted(1, 1, -1, -1));
}
