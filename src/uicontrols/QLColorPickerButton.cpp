/*
 * A colour button that opens a picker panel next to itself and paints the chosen colour as its
 * swatch. A press or a key opens the panel, or closes it when it is already showing; a chosen
 * colour or an eye dropper request is reported through clicked. The buttons coordinate by
 * notifications: opening one picker tells the others to close theirs, and the last four colours
 * are passed round the same way. mDropWindow records this button's open panel, and setDropWindow
 * must be used to change it, since it also manages the observer that goes with it.
 */
#include "uicontrols/QLColorPickerButton.h"

#include "platform/KeyCodes.h"
#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLColorPickerViews.h"
#include "uicontrols/QLControlsDocument.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Used as both width and height of the panel when it is placed.
constexpr int kPickerSide = 350;

void post(const QString& name, const void* sender, const QVariantMap& userInfo = {})
{
    platform::NotificationCenter::defaultCenter().post(name, sender, userInfo);
}

}  // namespace

QLColorPickerButton::QLColorPickerButton(QWidget* parent)
    : QAbstractButton(parent),
      mCurrentSelectedColor(1.0f, 0.0f, 0.0f, 1.0f),
      mLastChosenFourColors(std::make_shared<QLLastFourColors>())
{
    setMouseTracking(true);
    // The button takes focus by Tab but not by a click.
    setFocusPolicy(Qt::TabFocus);
    mColorPickerWC = std::make_unique<QLColorPickerWC>(mCurrentSelectedColor, mLastChosenFourColors,
                                                       mIsColorPickerBelogsToPref, mIsPickerClearButtonNeeded);
    auto& centre = platform::NotificationCenter::defaultCenter();
    // Both callbacks capture this, so the observers must not outlive the button.
    mLastFourObserver = centre.addObserver(kQLColorPickerWillUpdateLastFourColors, nullptr,
                                           [this](const platform::Notification& note) { updateLatestFourColors(note); });
    mOrderOutObserver = centre.addObserver(kQLFloatingWindowDidOrderOut, nullptr,
                                           [this](const platform::Notification& note) { widowDidOrderOut(note); });
}

// The observers go before the members are destroyed, so that a notification sent during the
// teardown of the picker cannot reach a half-destroyed button.
QLColorPickerButton::~QLColorPickerButton()
{
    mOwnerChangedObserver.reset();
    mOrderOutObserver.reset();
    mLastFourObserver.reset();
}

void QLColorPickerButton::setCurrentSelectedColor(const platform::Color& colour)
{
    mCurrentSelectedColor = colour;
    update();
}

void QLColorPickerButton::setIsColorPickerForFill(bool fill)
{
    mIsColorPickerForFill = fill;
    update();
}

void QLColorPickerButton::setCurrentPickerType(int type)
{
    mCurrentPickerType = type;
    update();
}

void QLColorPickerButton::setIsInTrackingMode(bool tracking)
{
    mIsInTrackingMode = tracking;
    update();
}

// Keeps one rule: the owner-changed observer is active exactly while a panel is recorded. Setting
// a second panel keeps the existing observer, and null drops it.
void QLColorPickerButton::setDropWindow(QLFloatingPanel* window)
{
    if (window && !mOwnerChangedObserver.isActive())
        mOwnerChangedObserver = platform::NotificationCenter::defaultCenter().addObserver(
            kQLWindowOwnerChanged, nullptr, [this](const platform::Notification& note) { windowOwnerChanged(note); });
    else if (!window)
        mOwnerChangedObserver.reset();
    mDropWindow = window;
}

// Opens the picker, or closes it if it is already visible. The picker is first brought up to date
// with the button's colour, recent colours and flags, since these may have changed since it was
// last shown.
void QLColorPickerButton::showColorPanel()
{
    mIsEyeDropperSelected = false;
    mColorPickerWC->updateCurrentSelectedColor(mCurrentSelectedColor, mLastChosenFourColors,
                                               mIsColorPickerBelogsToPref, mIsPickerClearButtonNeeded);
    mColorPickerWC->doBasicInitialization();
    mColorPickerWC->setDelegate(this);
    QLFloatingPanel* panel = mColorPickerWC->window();
    panel->setIsBecomingKeyWindow(true);
    mShouldPostEvent = true;
    // A second press while the panel shows is a close: the record is cleared, the two
    // notifications go out and nothing is placed.
    if (mDropWindow && mDropWindow->isVisible()) {
        mShouldPostEvent = false;
        setDropWindow(nullptr);
        post(kQLOrderOutWindow, this);
        post(kQLSubWindowVisible, this, {{kWindowVisibleKey, false}});
        return;
    }
    // A recorded panel that is no longer visible is a leftover; it is forgotten and the opening
    // goes on.
    if (mDropWindow)
        setDropWindow(nullptr);
    post(kQLSubWindowVisible, this, {{kWindowVisibleKey, true}});

    // The placement rule is given in bottom-left screen coordinates.
    const platform::Screen screen = mPlacementScreen.value_or(platform::Screen::main());
    // In these rectangles y grows upwards, so QRectF's top is the lower edge. Mixing them with
    // ordinary widget coordinates would misplace the panel.
    const QRectF button = screen.toBottomLeft(QRectF(mapToGlobal(QPoint(0, 0)), QSizeF(size())));
    const QRectF visible = screen.toBottomLeft(screen.visibleFrame());
    QPointF p = button.topLeft();  // the lower-left corner, y up
    // Shifts the panel left to keep it on the screen: with a right edge of 1440 and a button at x
    // 1200, 1200 + 350 is too far, so x becomes 1090.
    if (p.x() + kPickerSide > visible.right())
        p.setX(visible.right() - kPickerSide);
    setDropWindow(panel);
    if (QLControlsDocument* document = QLControlsDocument::currentDocument())
        document->cancelDelayedWindowOrderOut();
    const bool drops = p.y() + kPickerSide + 65 > visible.height() - visible.y();
    // For a button 24 high with its lower edge at 600, a dropping panel spans 240 to 590, a gap of
    // 10 below the button. Otherwise it starts at 629, a gap of 5 above it.
    const QRectF frame = drops ? QRectF(p.x(), p.y() - 360, kPickerSide, kPickerSide)
                               : QRectF(p.x(), p.y() + height() + 5, kPickerSide, kPickerSide);
    mColorPickerWC->setFrame(screen.fromBottomLeft(frame).toRect());
    panel->setIsBecomingKeyWindow(true);
    if (drops)
        mColorPickerWC->performWindowDropAnimation();
    else
        mColorPickerWC->performWindowPopUpAnimation();
    // Makes the other buttons close their panels. This button hears it too, but windowOwnerChanged
    // skips its own posts.
    if (mShouldPostEvent)
        post(kQLWindowOwnerChanged, this);
}

// The colour is stored before the signal, so a receiver of clicked can already read the new one.
void QLColorPickerButton::updateLastSelectedColor(const platform::Color& colour)
{
    setCurrentSelectedColor(colour);
    emit clicked();
}

// The flag is set before clicked so that receivers can tell an eye dropper request from a chosen
// colour. showColorPanel clears it.
void QLColorPickerButton::getColorFromDrawingView()
{
    mIsEyeDropperSelected = true;
    emit clicked();
}

// Takes over the sender's shared object instead of copying the colours, so the buttons end up with
// the same list. Buttons that belong to the preferences keep their own, and a note without a list
// changes nothing. An open picker is not refreshed here; the list is handed to it at the next
// showColorPanel.
void QLColorPickerButton::updateLatestFourColors(const platform::Notification& note)
{
    if (mIsColorPickerBelogsToPref || !mLastChosenFourColors)
        return;
    const auto shared = note.userInfo.value(kLastFourColorsKey).value<QLSharedLastFourColors>();
    if (shared)
        mLastChosenFourColors = shared;
}

void QLColorPickerButton::windowOwnerChanged(const platform::Notification& note)
{
    // A button's own post must be skipped, or the panel it has just opened would close at once.
    if (note.sender == this || !mDropWindow)
        return;
    mColorPickerWC->orderOutWindow();
    setDropWindow(nullptr);
}

// Clears the record when the picker closes by another route. Each button hears of every picker's
// closing, so the sender is compared with its own.
void QLColorPickerButton::widowDidOrderOut(const platform::Notification& note)
{
    if (note.sender == mColorPickerWC.get() && mDropWindow == mColorPickerWC->window())
        setDropWindow(nullptr);
}

// Two choices give four pictures: fill or stroke, and text or not. A type other than kTextColours
// gets the plain pictures.
QString QLColorPickerButton::overlayImageName() const
{
    const bool text = mCurrentPickerType == kTextColours;
    if (mIsColorPickerForFill)
        return text ? QStringLiteral("TextColourPickerFill") : QStringLiteral("ColorFill");
    return text ? QStringLiteral("TextColourPickerStroke") : QStringLiteral("ColorStroke");
}

// Paints in layers: the rounded plate, the swatch inset by 1 so that the plate shows as a border,
// then the overlay picture. The hover colour is used only while enabled.
void QLColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath plate;
    plate.addRoundedRect(bounds, 4, 4);
    painter.fillPath(plate, mIsInTrackingMode && isEnabled() ? QColor(Qt::black)
                                                             : colorWithIntegralRed(47, 43, 61, 1.0).toQColor());
    const QRectF s = bounds.adjusted(1, 1, -1, -1);
    QPainterPath swatch;
    swatch.addRoundedRect(s, 4, 4);
    const qreal dim = isEnabled() ? 1.0 : 0.5;
    // A clear colour would leave nothing to see, so it is shown as white with red lines.
    if (isClearColour(mCurrentSelectedColor)) {
        QColor white(Qt::white);
        white.setAlphaF(isEnabled() ? 1.0 : 0.5);
        painter.fillPath(swatch, white);
        QColor red(Qt::red);
        red.setAlphaF(dim);
        painter.setPen(QPen(red, 3));
        // Drawn y up from the swatch's lower-left corner.
        const qreal w = s.width();
        const qreal h = s.height();
        // Flips y: a y1 of 2 lies 2 above the swatch's bottom edge. The first line thus rises from
        // the lower left to the upper right corner.
        const auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
            painter.drawLine(QPointF(s.left() + x1, s.bottom() - y1), QPointF(s.left() + x2, s.bottom() - y2));
        };
        line(2, 2, w, h);
        // Stroke buttons get four more lines roughly parallel to the diagonal. In a 30 by 30
        // swatch the first runs from 2, 10 to 20, 30 and the last from 20, 2 to 30, 10.
        if (!mIsColorPickerForFill) {
            line(2, h / 3, 2 * w / 3, h);
            line(2, 2 * h / 3, w / 3, h);
            line(w / 3, 2, w, 2 * h / 3);
            line(2 * w / 3, 2, w, h / 3);
        }
    } else {
        QColor fill = mCurrentSelectedColor.toQColor();
        // Disabling sets the alpha to 0.5 outright and does not scale the colour's own alpha.
        if (!isEnabled())
            fill.setAlphaF(0.5);
        painter.fillPath(swatch, fill);
    }
    // Drawn last so that the picture lies over the swatch.
    skin::drawStretched(painter, s,
                        QLUIControlsManager::sharedManager().loadImageNamed(overlayImageName(), QStringLiteral("png")));
}

// Besides changing the look, the tracking flag is what mousePressEvent requires before it opens
// the panel.
void QLColorPickerButton::enterEvent(QEnterEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    setIsInTrackingMode(true);
    QAbstractButton::enterEvent(event);
}

void QLColorPickerButton::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    setIsInTrackingMode(false);
    QAbstractButton::leaveEvent(event);
}

// The panel opens on the press, not the release. The base class is not called, so its own pressed
// state and click handling stay out of it.
void QLColorPickerButton::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled() && mIsInTrackingMode && event->button() == Qt::LeftButton)
        showColorPanel();
}

// Left empty because the press has done the work; clicked is emitted by updateLastSelectedColor
// and getColorFromDrawingView instead.
void QLColorPickerButton::mouseReleaseEvent(QMouseEvent*) {}

// Key code 49 does the same as a press, without needing the pointer over the button. Other keys
// keep Qt's usual button handling.
void QLColorPickerButton::keyPressEvent(QKeyEvent* event)
{
    if (platform::keyCodeFor(Qt::Key(event->key())) == 49)
        showColorPanel();
    else
        QAbstractButton::keyPressEvent(event);
}
