/*
 * Runs one floating panel: its content, its slide-in and fade-out, and the ways it goes away.
 * orderOutWindow(), also run on kQLOrderOutWindow, hides at once and announces it, hideWindow()
 * fades first, and losing the keyboard leads after a delay to validateClose(), which asks the
 * delegate. The slide-ins end at the current frame, so the frame must be set before they start.
 */
#include "uicontrols/QLFloatingWC.h"

#include "platform/Delayed.h"
#include "platform/Precondition.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace {

constexpr double kResignDelaySeconds = 0.2;

}  // namespace

QLFloatingWC::QLFloatingWC() : mPanel(new QLFloatingPanel)
{
    mPanel->setGeometry(0, 0, 100, 100);
    connect(mPanel, &QLFloatingPanel::didResignKey, this, &QLFloatingWC::windowDidResignKey);
    mOrderOutObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLOrderOutWindow, nullptr, [this](const platform::Notification&) { orderOutWindow(); });
}

QLFloatingWC::~QLFloatingWC()
{
    // The panel is created without a parent, so it has to be deleted here; the content view, its
    // child, goes with it.
    delete mPanel;
}

QLFloatingPanel* QLFloatingWC::window() const
{
    return mPanel;
}

QRect QLFloatingWC::frame() const
{
    return mPanel->geometry();
}

void QLFloatingWC::setFrame(const QRect& frame)
{
    mPanel->setGeometry(frame);
}

void QLFloatingWC::requireContentView(QWidget* view) const
{
    if (!view)
        platform::raisePreconditionFailure("inContentView");
}

void QLFloatingWC::setContentView(QWidget* view)
{
    requireContentView(view);
    // The controller disposes of replaced content, so callers must not keep using it.
    // deleteLater() lets a view be replaced from within one of its own handlers. Passing the
    // current view again keeps it.
    if (mContentView && mContentView != view)
        mContentView->deleteLater();
    mContentView = view;
    view->setParent(mPanel);
    view->setGeometry(mPanel->rect());
    view->show();
}

void QLFloatingWC::resizeAndSetContentView(QWidget* view)
{
    // Checked here too, because the view's size is read before setContentView() runs its own
    // check.
    requireContentView(view);
    const QRect old = frame();
    // Keeps the lower edge in place. QRect::bottom() is top + height - 1, hence the + 1: a frame
    // at top 0 and 100 high, given a view 60 high, moves to top 40 and still ends at 99.
    setFrame(QRect(old.left(), old.bottom() + 1 - view->height(), view->width(), view->height()));
    setContentView(view);
}

void QLFloatingWC::animate(const QRect& start, const QRect& end)
{
    // Two running slides would both set the panel's geometry.
    if (mAnimation)
        mAnimation->stop();
    // The start geometry is set before show(), so the panel does not flash up at its full size.
    mPanel->setGeometry(start);
    mPanel->show();
    mPanel->raise();
    mPanel->activateWindow();
    auto* animation = new QPropertyAnimation(mPanel, "geometry", this);
    animation->setDuration(kAnimationMilliseconds);
    animation->setEasingCurve(QEasingCurve::InQuad);
    animation->setStartValue(start);
    animation->setEndValue(end);
    // The content is fitted to the panel by hand at each step of the slide.
    connect(animation, &QPropertyAnimation::valueChanged, this, [this] {
        if (mContentView)
            mContentView->setGeometry(mPanel->rect());
    });
    mAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QLFloatingWC::performWindowPopUpAnimation()
{
    const QRect end = frame();
    // Starts flat on the lower edge and grows upwards: for a frame at top 20 and 80 high, the
    // start is at top 100 with height 0.
    animate(QRect(end.left(), end.bottom() + 1, end.width(), 0), end);
}

void QLFloatingWC::performWindowDropAnimation()
{
    const QRect end = frame();
    // The top edge stays where it is and the panel grows downwards.
    animate(QRect(end.left(), end.top(), end.width(), 0), end);
}

void QLFloatingWC::hideWindow()
{
    if (!mPanel->isVisible())
        return;
    auto* effect = new QGraphicsOpacityEffect(mPanel);
    mPanel->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(kAnimationMilliseconds);
    fade->setEasingCurve(QEasingCurve::InQuad);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // The effect is removed only after the panel is hidden, so it does not reappear opaque for a
    // moment, and the next show starts without the fade.
    connect(fade, &QPropertyAnimation::finished, mPanel, [panel = mPanel] {
        panel->orderOut();
        panel->setGraphicsEffect(nullptr);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void QLFloatingWC::orderOutWindow()
{
    // Otherwise the slide would go on resizing the hidden panel.
    if (mAnimation)
        mAnimation->stop();
    mPanel->orderOut();
    // Posted after hiding, and also when the panel was not visible to begin with.
    platform::NotificationCenter::defaultCenter().post(
        kQLFloatingWindowDidOrderOut, this, {{kOrderedOutWindowKey, QVariant::fromValue<QObject*>(mPanel)}});
}

void QLFloatingWC::windowWillClose()
{
    if (mPanel->isVisible())
        mPanel->orderOut();
}

void QLFloatingWC::windowDidResignKey()
{
    // The delay lets the change of active window finish before the delegate is asked. Without a
    // delegate, losing the keyboard does not close the panel.
    if (mDelegate)
        platform::performAfter(this, QStringLiteral("validateClose"), kResignDelaySeconds, [this] { validateClose(); });
}

void QLFloatingWC::validateClose()
{
    // The delegate is checked again because it may have been cleared during the delay. Closing
    // this way posts no kQLFloatingWindowDidOrderOut.
    if (mDelegate && mDelegate->shouldResignWindow())
        mPanel->orderOut();
}
