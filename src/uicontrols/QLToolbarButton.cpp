/*
 * Feeds a toolbar button's state to its cell for drawing and coordinates its drop window with the
 * rest of the program through notifications. A press either closes the visible drop window and
 * swallows the click, or announces a new owner and continues as a normal press; mShouldPostEvent
 * carries that choice to the release. Hover and Tab direction are stored in the cell and take
 * effect at the next draw.
 */
#include "uicontrols/QLToolbarButton.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLToolbarViews.h"

#include <QKeyEvent>
#include <QPainter>

QLToolbarButton::QLToolbarButton(QWidget* parent) : QAbstractButton(parent), mCell(std::make_unique<QLToolbarButtonCell>())
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    mOrderedOutObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLFloatingWindowDidOrderOut, nullptr, [this](const platform::Notification& note) { widowDidOrderOut(note); });
}

QLToolbarButton::~QLToolbarButton() = default;

void QLToolbarButton::setPicture(const QImage& picture)
{
    mCell->setImage(picture);
    updateGeometry();
    update();
}

QSize QLToolbarButton::sizeHint() const
{
    return mCell->image().isNull() ? QSize(32, 32) : mCell->image().size();
}

void QLToolbarButton::widowDidOrderOut(const platform::Notification& note)
{
    // The first test keeps a notification that carries no window from matching a button that has
    // none.
    if (dropWindow() && note.userInfo.value(kOrderedOutWindowKey).value<QObject*>() == dropWindow())
        setDropWindow(nullptr);
}

void QLToolbarButton::paintEvent(QPaintEvent*)
{
    const auto* bar = qobject_cast<const QLToolbarPatternView*>(parentWidget());
    // The toolbar calls drawFace from its own paint event, so painting here as well would draw the
    // face twice.
    if (bar != nullptr && bar->drawsButtonFaces())
        return;
    QPainter painter(this);
    drawFace(painter);
}

void QLToolbarButton::drawFace(QPainter& painter)
{
    skin::paintReportingFailures("toolbar button", [&] {
        mCell->drawInteriorWithFrame(painter, rect(), faceState(), this);
    });
}

std::optional<QLToolbarButton::Face> QLToolbarButton::face() const
{
    const QLToolbarButtonCell::State state = faceState();
    const std::optional<qint64> picture = mCell->pictureKeyForState(state);
    if (!picture)
        return std::nullopt;
    return Face{*picture, state.showsFocus};
}

void QLToolbarButton::enterEvent(QEnterEvent* event)
{
    mCell->setIsInTrackingMode(true);
    update();
    QAbstractButton::enterEvent(event);
}

void QLToolbarButton::leaveEvent(QEvent* event)
{
    mCell->setIsInTrackingMode(false);
    update();
    QAbstractButton::leaveEvent(event);
}

void QLToolbarButton::mousePressEvent(QMouseEvent* event)
{
    // Reset at each press, so a swallowed click affects only its own release.
    mShouldPostEvent = true;
    auto& centre = platform::NotificationCenter::defaultCenter();
    if (QWidget* open = dropWindow()) {
        if (open->isVisible()) {
            mShouldPostEvent = false;
            // Forgotten before the posts, so observers already see a button without a drop window.
            setDropWindow(nullptr);
            centre.post(kQLOrderOutWindow, this);
            centre.post(kQLSubWindowVisible, this, {{kWindowVisibleKey, false}});
            event->accept();
            return;
        }
        // A recorded window that is no longer visible is dropped, and the press goes on as if none
        // had been open.
        setDropWindow(nullptr);
    }
    centre.post(kQLSubWindowVisible, this, {{kWindowVisibleKey, true}});
    centre.post(kQLWindowOwnerChanged, this);
    QAbstractButton::mousePressEvent(event);
}

void QLToolbarButton::mouseReleaseEvent(QMouseEvent* event)
{
    // After a swallowed press the base class never saw the button go down, so the release is kept
    // from it too and no click results.
    if (mShouldPostEvent)
        QAbstractButton::mouseReleaseEvent(event);
    else
        event->accept();
}

bool QLToolbarButton::event(QEvent* event)
{
    // Caught here because QWidget handles Tab inside event() to move the focus, before
    // keyPressEvent. The direction must be in the cell before that move causes a repaint.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backtab)
            mCell->setTabClicked(false);
        else if (key == Qt::Key_Tab)
            mCell->setTabClicked(true);
    }
    return QAbstractButton::event(event);
}

void QLToolbarButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void QLToolbarButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}
