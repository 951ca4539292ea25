/*
 * Paints the picker's small widgets and turns mouse and key input into callbacks or notifications.
 * A swatch hands its colour to its callback and then posts a notification. A picture button sends
 * both mouse and keyboard through press, while its cell keeps the hover state and does the
 * drawing. The panel background handles the keys that ask for floating windows to close.
 */
#include "uicontrols/QLColorPickerViews.h"

#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

QColor integral(int red, int green, int blue)
{
    return colorWithIntegralRed(red, green, blue, 1.0).toQColor();
}

const QImage& swatchBackground()
{
    // Loaded at the first paint and then shared by all swatches.
    static const QImage image =
        QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("PredefinedColorBGImg"), QStringLiteral("png"));
    return image;
}

QPainterPath roundedPath(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

bool isClearColour(const platform::Color& colour)
{
    return colour == platform::Color::clearColor();
}

QLColorUpdatedView::QLColorUpdatedView(QWidget* parent) : QWidget(parent) {}

// Unlike setViewColor, which only stores the colour, this also schedules a repaint, so it suits
// live previews.
void QLColorUpdatedView::updateViewWithColor(const platform::Color& colour)
{
    mViewColor = colour;
    update();
}

void QLColorUpdatedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath swatch = roundedPath(rect(), 4);
    // Filling with a fully transparent colour would leave nothing to see, so this case gets its
    // own picture.
    if (isClearColour(mViewColor)) {
        painter.fillPath(swatch, Qt::white);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(QPointF(0, 0), QPointF(width(), height()));
    } else {
        painter.fillPath(swatch, mViewColor.toQColor());
    }
}

QLColorView::QLColorView(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // highlight the swatch.
    setMouseTracking(true);
}

void QLColorView::setViewColor(const platform::Color& colour)
{
    mViewColor = colour;
    update();
}

void QLColorView::setIsInTrackingMode(bool tracking)
{
    // Mouse moves call this constantly; returning early saves a repaint for each one.
    if (tracking == mIsInTrackingMode)
        return;
    mIsInTrackingMode = tracking;
    update();
}

// Independent of the colour: setViewColor does not touch this flag, so a slot that is reused needs
// both set.
void QLColorView::setIsClearColorSelected(bool clear)
{
    mIsClearColorSelected = clear;
    update();
}

// Used for painting and for hover tests, so the two agree. Qt caps the radius at half the side: a
// 30 x 30 swatch gives a 28 x 28 rectangle and a circle of radius 14, not 45. The inset of 1
// leaves room for the outer half of the 2-wide hover outline.
QPainterPath QLColorView::circlePath() const
{
    return roundedPath(QRectF(rect()).adjusted(1, 1, -1, -1), 45);
}

void QLColorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    skin::drawStretched(painter, QRectF(rect()), swatchBackground());
    const QPainterPath outline = circlePath();
    painter.fillPath(outline, mIsClearColorSelected ? integral(59, 57, 69) : mViewColor.toQColor());
    if (mIsInTrackingMode) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawPath(outline);
    }
}

void QLColorView::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = circlePath().contains(event->position());
    setIsInTrackingMode(inside);
    setCursor(inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// No move events arrive once the pointer is outside the widget, so the highlight has to be cleared
// here.
void QLColorView::leaveEvent(QEvent*)
{
    setIsInTrackingMode(false);
    setCursor(Qt::ArrowCursor);
}

void QLColorView::mousePressEvent(QMouseEvent*)
{
    // Calling an empty std::function would throw.
    if (mChosen)
        mChosen(mViewColor);
    platform::NotificationCenter::defaultCenter().post(kUpdateShadowColor);
}

void QLColorPickerVCButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame,
                                                      bool showsFirstResponder) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(roundedPath(frame, 4));
    painter.setOpacity(mMouseHovered ? 0.7 : 1.0);
    skin::drawStretched(painter, frame, mImageToBeDrawn);
    // Drops the clip and the hover opacity, so that neither affects the focus ring.
    painter.restore();
    if (showsFirstResponder)
        skin::drawFocusRing(painter, frame);
}

QLColorPickerVCButton::QLColorPickerVCButton(const QImage& image, QWidget* parent)
    : QAbstractButton(parent), mDefaultImage(image)
{
    mCell.setImageToBeDrawn(image);
    // Focus comes by Tab and not by clicking, which keeps the button usable from the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

void QLColorPickerVCButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    mCell.drawInteriorWithFrame(painter, QRectF(rect()), hasFocus());
}

void QLColorPickerVCButton::enterEvent(QEnterEvent* event)
{
    if (!mDefaultImage.isNull()) {
        mCell.setMouseHovered(true);
        update();
        setCursor(Qt::PointingHandCursor);
    }
    QAbstractButton::enterEvent(event);
}

void QLColorPickerVCButton::leaveEvent(QEvent* event)
{
    if (!mDefaultImage.isNull()) {
        mCell.setMouseHovered(false);
        update();
        setCursor(Qt::ArrowCursor);
    }
    QAbstractButton::leaveEvent(event);
}

// Sends exactly one of the two: with a delegate set, clicked is not emitted.
void QLColorPickerVCButton::press()
{
    if (mDelegate)
        mDelegate(this);
    else
        emit clicked();
}

void QLColorPickerVCButton::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled() && rect().contains(event->position().toPoint()))
        press();
}

// The action was already sent on the press, so the release is swallowed and never reaches
// QAbstractButton.
void QLColorPickerVCButton::mouseReleaseEvent(QMouseEvent*) {}

void QLColorPickerVCButton::keyPressEvent(QKeyEvent* event)
{
    // The event stays accepted and does not travel up to QLColorPickerView, which treats the same
    // code 49 as a request to close.
    if (platform::keyCodeFor(Qt::Key(event->key())) == 49)
        press();
    else
        QAbstractButton::keyPressEvent(event);
}

QLColorPickerView::QLColorPickerView(QWidget* parent) : QWidget(parent)
{
    // A plain QWidget takes no focus by default, and without it the view would not get key presses
    // of its own.
    setFocusPolicy(Qt::StrongFocus);
}

void QLColorPickerView::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), integral(53, 49, 64));
}

void QLColorPickerView::keyPressEvent(QKeyEvent* event)
{
    const int code = platform::keyCodeFor(Qt::Key(event->key()));
    if (code == 53 || code == 49)
        platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
    // QWidget ignores the event, so handled keys go on to the parent as well.
    QWidget::keyPressEvent(event);
}

QLPickerControlsView::QLPickerControlsView(QWidget* parent) : QWidget(parent) {}

void QLPickerControlsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(event->rect(), 8), integral(45, 43, 53));
}
