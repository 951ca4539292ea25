/*
 * Paints the skins of push buttons, capped buttons and check boxes, and the focus ring of a
 * platform button. The owning control sets the hover, focus and selection flags beforehand and
 * passes title, enabled state and alignment with each draw, so a cell paints from what it was last
 * told. Push buttons choose a plate by state, then lay an image or a caption over it; the capped
 * variant shifts that plate down and adds a triangle. Check boxes place a picture and give the
 * caption the remaining width.
 */
#include "uicontrols/QLButtonCell.h"

#include "platform/NotificationCenter.h"
#include "platform/PreferredLanguage.h"
#include "platform/Precondition.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>
#include <QPainterPath>

const skin::ThreePartImages& QLButtonCell::defaultButtonPattern()
{
    // Loaded on the first call and kept for the life of the process, so the returned reference
    // stays valid and later draws load nothing.
    static const skin::ThreePartImages pattern =
        skin::loadThreePartImages("NormalButtonLeft", "NormalButtonCenter", "NormalButtonRight");
    return pattern;
}

const skin::ThreePartImages& QLButtonCell::highlightedButtonPattern()
{
    static const skin::ThreePartImages pattern =
        skin::loadThreePartImages("MouseHoverButtonLeft", "MouseHoverButtonCenter", "MouseHoverButtonRight");
    return pattern;
}

const skin::ThreePartImages& QLButtonCell::disabledButtonPattern()
{
    static const skin::ThreePartImages pattern =
        skin::loadThreePartImages("ButtonDisabledLeft", "ButtonDisabledCenter", "ButtonDisabledRight");
    return pattern;
}

// The order of the tests is the rule: disabled beats hover and selection. A disabled button with
// the pointer over it still gets the disabled plate.
const skin::ThreePartImages& QLButtonCell::patternFor(const QLCellContent& content) const
{
    if (!content.enabled)
        return disabledButtonPattern();
    if (mTrackingMode || mIsSelected)
        return highlightedButtonPattern();
    return defaultButtonPattern();
}

// Only the image's size in pixels goes into the fit; its contents play no part.
QRectF QLButtonCell::aspectRatioForImage(const QImage& image, const QRectF& rect)
{
    return skin::aspectRatioForImage(image.size(), rect);
}

// The plate comes first because the rest is painted over it. An image replaces the title entirely:
// with both set, the title is not drawn.
void QLButtonCell::drawSkin(QPainter& painter, const QRectF& frame, const QLCellContent& content)
{
    skin::drawThreePartImage(painter, frame, patternFor(content));
    if (!mImage.isNull())
        painter.drawImage(aspectRatioForImage(mImage, frame), mImage);
    else
        skin::drawCaption(painter, frame, content.title, skin::captionColour(content.enabled), content.alignment);
}

// The ring goes on last so that the plate cannot cover it. It is inset by 1 on each side: a 100 by
// 30 frame gives a 98 by 28 ring.
void QLButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content)
{
    drawSkin(painter, frame, content);
    if (mIsFirstResponder)
        skin::drawFocusRing(painter, frame.adjusted(1, 1, -1, -1));
}

// Draws without the focus ring, which the capped button places around the lowered plate itself.
void QLButtonCellWithCap::drawTitleInFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content)
{
    drawSkin(painter, frame, content);
}

void QLButtonCellWithCap::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content)
{
    // The plate gives up the cap's height at the top: a frame at y 0 with height 40 leaves a plate
    // at y 8 with height 32.
    const QRectF buttonArea(frame.x(), frame.y() + kCapHeight, frame.width(), frame.height() - kCapHeight);
    // Activation is passed on as selection, which makes patternFor choose the highlighted plate.
    // This overwrites at each draw whatever setIsSelected was given before.
    setIsSelected(mIsActivated);
    drawTitleInFrame(painter, buttonArea, content);
    if (!mIsActivated)
        return;
    // The triangle points up, since y grows downwards. In a frame at 0, 0 with width 100 the base
    // runs from 42 to 58 at y 9 and the tip is at 50, 2. The base lies 1 below the plate's top
    // edge, so the two join without a gap; hence the plate must be drawn first.
    const qreal middle = frame.x() + frame.width() / 2;
    QPainterPath triangle;
    triangle.moveTo(middle - 8, frame.y() + 9);
    triangle.lineTo(middle + 8, frame.y() + 9);
    triangle.lineTo(middle, frame.y() + 2);
    triangle.closeSubpath();
    // Saving and restoring keeps antialiasing to the triangle and leaves the caller's painter as
    // it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, QBrush(highlightedButtonPattern()[1]));
    painter.restore();
    if (showsFirstResponder())
        skin::drawFocusRing(painter, buttonArea.adjusted(1, 1, -1, -1));
}

// State must be 0 or 1. A Qt::CheckState does not fit, because Qt::Checked is 2 and would end in
// the assertion.
QString QLCheckButtonCell::imageNameFor(int state, bool tracking)
{
    switch (state) {
    case 0:
        return tracking ? QStringLiteral("HighlightedCheckBox") : QStringLiteral("CheckBoxUnChecked");
    case 1:
        return tracking ? QStringLiteral("CheckBoxHighlightedAndChecked") : QStringLiteral("CheckBoxChecked");
    default:
        platform::raiseAssertionFailure("Invalid values");
    }
}

// Centres the box vertically and puts it at the leading edge. A 14 by 14 picture in a 100 by 20
// frame at 0, 0 lies at 0, 3, or at 86, 3 from right to left.
QRectF QLCheckButtonCell::boxRect(const QRectF& frame, const QSizeF& image, bool rightToLeft)
{
    const qreal x = rightToLeft ? frame.right() - image.width() : frame.left();
    return QRectF(x, frame.y() + (frame.height() - image.height()) / 2, image.width(), image.height());
}

// Here the ring is painted first, so the box and the caption lie over it.
void QLCheckButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QLCellContent& content,
                                              int state)
{
    if (mIsFirstResponder)
        skin::drawFocusRing(painter, frame.adjusted(1, 1, -1, -1));
    const QImage box =
        QLUIControlsManager::sharedManager().requireImageNamed(imageNameFor(state, mTrackingMode), QStringLiteral("tiff"),
                                                               "Could not load image for checkbox");
    const bool rightToLeft = platform::isArabicPreferredLanguage();
    const QRectF boxFrame = boxRect(frame, box.size(), rightToLeft);
    painter.drawImage(boxFrame, box);
    const qreal gap = 6;
    // The caption gets what the box and the gap leave. With a width of 100 and a box of 14 that is
    // 80, starting at 20, or at 0 when the box is on the right.
    const QRectF remainder = rightToLeft
                                 ? QRectF(frame.left(), frame.top(), frame.width() - box.width() - gap, frame.height())
                                 : QRectF(frame.left() + box.width() + gap, frame.top(),
                                          frame.width() - box.width() - gap, frame.height());
    skin::drawCaption(painter, remainder, content.title, Qt::white,
                      rightToLeft ? Qt::AlignRight : content.alignment);
}

// Works across two draws: a focused draw of the tagged button arms mIsLastButton, and a later draw
// with the Tab flag set posts the notification and disarms it. That later draw returns before the
// ring. Disarming keeps further repaints from posting again until a focused draw arms it anew.
void QLButtonCellWithFocusRingStyle::drawFocus(QPainter& painter, const QRectF& frame, bool showsFocus, int tag)
{
    if (mIsLastButton && mIsTabClicked) {
        platform::NotificationCenter::defaultCenter().post(kLastItemIsSelected, nullptr, {{kNotificationObjectKey, true}});
        mIsLastButton = false;
        return;
    }
    if (showsFocus) {
        skin::drawFocusRing(painter, frame.adjusted(1, 1, -1, -1));
        if (tag == kLastButtonTag)
            mIsLastButton = true;
    }
}
