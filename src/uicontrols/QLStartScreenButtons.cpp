/*
 * Paints borderless buttons with the skin helpers. The web link draws one caption, while a
 * plate-style start-screen button hands its frame, title, enabled and focus state to a cell at
 * paint time. The cell itself holds the icon and the hover flag: enter and leave events set the
 * flag and request a repaint, and the next paint reads it.
 */
#include "uicontrols/QLStartScreenButtons.h"

#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

QLAboutWebLinkButton::QLAboutWebLinkButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize QLAboutWebLinkButton::sizeHint() const
{
    // Measures with the skin's label font, not the widget's own. The extra 8 is shared by both
    // sides of the centred title: a text 92 wide gives 100 by 22.
    return QSize(QFontMetrics(skin::labelFont()).horizontalAdvance(text()) + 8, 22);
}

QColor QLAboutWebLinkButton::titleColour(bool enabled)
{
    return enabled ? colorWithIntegralRed(49, 209, 247, 1.0).toQColor() : skin::captionColour(false);
}

void QLAboutWebLinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawCaption(painter, rect(), text(), titleColour(isEnabled()), Qt::AlignHCenter);
}

QImage QLSplashScreenButtonCell::activeImage()
{
    // The static runs the lookup on the first call; later calls return the same shared image data,
    // so painting doesn't load it again.
    static const QImage image = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("SplashButtonbackGround"), QStringLiteral("png"),
        "Selected Toolbar Button background image not found");
    return image;
}

QImage QLSplashScreenButtonCell::mouseOverSelectedImage()
{
    static const QImage image = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("SplashScreenMouseOver"), QStringLiteral("png"),
        "Selected Toolbar Button background image not found");
    return image;
}

QRectF QLSplashScreenButtonCell::aspectRatioForImage(const QSizeF& image, const QRectF& rect)
{
    QRectF fitted = skin::aspectRatioForImage(image, rect);
    // Only x changes; size and vertical position stay as fitted. The 5 is absolute, not relative
    // to rect.x(), so frames are expected to start at x 0, as the button's rect() does.
    fitted.moveLeft(kIconLeft);
    return fitted;
}

void QLSplashScreenButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& title,
                                                    bool enabled, bool showsFocus) const
{
    skin::drawStretched(painter, frame, activeImage());
    // The overlay has to follow the plate, which would otherwise cover it, and precede the icon
    // and title so that they stay on top.
    if (mIsInTrackingMode)
        skin::drawStretched(painter, frame, mouseOverSelectedImage());
    const QRectF icon = aspectRatioForImage(mCellImage.size(), frame);
    const qreal iconWidth = mCellImage.isNull() ? 0 : icon.width();
    if (!mCellImage.isNull())
        painter.drawImage(icon, mCellImage);
    // The title offset counts from 0, not from the icon's right edge: an icon 24 wide spans 5 to
    // 29 and the title starts at 34, leaving a gap of 5. Without an icon it starts at 10.
    skin::drawCaption(painter, QRectF(titleLeft(iconWidth), frame.y(), frame.width(), frame.height()), title,
                      skin::captionColour(enabled), Qt::AlignLeft);
    if (!showsFocus)
        return;
    const qreal right = frame.x() + QFontMetricsF(skin::labelFont()).horizontalAdvance(title) + icon.width() + 5.0;
    QPen pen(skin::focusRingColour(), 2.0);
    // Qt measures dashes in pen widths, so 1.5 at width 2 gives dashes of 3. The thinner pen below
    // needs a pattern of 3 to keep that length.
    pen.setDashPattern({1.5, 1.5});
    painter.save();
    painter.setPen(pen);
    QPainterPath bracket;
    // The path stays open on the right, where the thinner line closes it. A pen 2 wide reaches 1
    // to each side, so the inset of 1 keeps the stroke inside the frame.
    bracket.moveTo(right, frame.top() + 1);
    bracket.lineTo(frame.left() + 1, frame.top() + 1);
    bracket.lineTo(frame.left() + 1, frame.bottom() - 1);
    bracket.lineTo(right, frame.bottom() - 1);
    painter.drawPath(bracket);
    pen.setWidthF(1.0);
    pen.setDashPattern({3, 3});
    painter.setPen(pen);
    painter.drawLine(QPointF(right, frame.bottom() - 1), QPointF(right, frame.top() + 1));
    painter.restore();
}

QLSplashScreenButton::QLSplashScreenButton(Style style, QWidget* parent) : QAbstractButton(parent), mStyle(style)
{
    setFocusPolicy(Qt::StrongFocus);
}

void QLSplashScreenButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Recent entries return before the cell is used, so neither its hover overlay nor its focus
    // bracket appears for them.
    if (mStyle == Style::RecentEntry) {
        skin::drawCaption(painter, rect(), text(), skin::captionColour(isEnabled()), Qt::AlignLeft, true);
        return;
    }
    skin::paintReportingFailures("start-screen button",
                                 [&] { mCell.drawInteriorWithFrame(painter, rect(), text(), isEnabled(), hasFocus()); });
}

void QLSplashScreenButton::enterEvent(QEnterEvent* event)
{
    if (isEnabled() && isVisible() && !text().isEmpty()) {
        mCell.setIsInTrackingMode(true);
        update();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QAbstractButton::enterEvent(event);
}

void QLSplashScreenButton::leaveEvent(QEvent* event)
{
    // Cleared even when the button was disabled under the pointer; otherwise the overlay would
    // still be drawn once it is enabled again.
    mCell.setIsInTrackingMode(false);
    if (isEnabled()) {
        update();
        setCursor(Qt::ArrowCursor);
    }
    QAbstractButton::leaveEvent(event);
}
