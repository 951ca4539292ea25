/*
 * Shows a borrowed view in a floating panel and hides that panel on a notification or when a menu
 * appears. Both triggers go through hideWindow, where a delegate, if set, decides whether the
 * panel may close.
 */
#include "uicontrols/QLAcceleratorWC.h"

#include "platform/Precondition.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingWC.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

QLAcceleratorPanel::QLAcceleratorPanel() : QLFloatingPanel(Level::Floating) {}

void QLAcceleratorPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown();
}

QLAcceleratorWC::QLAcceleratorWC() : mPanel(new QLAcceleratorPanel)
{
    mPanel->setGeometry(0, 0, 100, 100);
    connect(mPanel, &QLAcceleratorPanel::mouseDown, this, &QLAcceleratorWC::mouseDown);
    mHideObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kHideAcceleratorWindow, nullptr, [this](const platform::Notification&) { hideWindow(); });
    // Application-wide, since the menu may belong to any window. Qt drops the filter when this
    // object is destroyed.
    qApp->installEventFilter(this);
}

QLAcceleratorWC::~QLAcceleratorWC()
{
    // Deleting the panel deletes its children, so the borrowed view is taken out first, unless it
    // has since moved to another parent.
    if (mContentView && mContentView->parentWidget() == mPanel)
        mContentView->setParent(nullptr);
    delete mPanel;
}

// A menu about to show is a menu beginning to track.
bool QLAcceleratorWC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
        hideWindow();
    return false;
}

void QLAcceleratorWC::requireContentView(QWidget* view) const
{
    if (!view)
        platform::raisePreconditionFailure("inContentView");
}

void QLAcceleratorWC::setContentView(QWidget* view)
{
    requireContentView(view);
    // A replaced view left in the panel would be deleted with it.
    if (mContentView && mContentView != view && mContentView->parentWidget() == mPanel) {
        mContentView->hide();
        mContentView->setParent(nullptr);
    }
    mContentView = view;
    view->setParent(mPanel);
    view->setGeometry(mPanel->rect());
    // Changing the parent hides a widget, so it must be shown again.
    view->show();
}

void QLAcceleratorWC::resizeAndSetContentView(QWidget* view)
{
    requireContentView(view);
    const QRect old = mPanel->geometry();
    // Must come before setContentView, which fits the view to the panel. An 80 by 30 view in the
    // initial 100 by 100 panel moves the top to 70.
    mPanel->setGeometry(QRect(old.left(), old.bottom() + 1 - view->height(), view->width(), view->height()));
    setContentView(view);
}

void QLAcceleratorWC::hideWindow()
{
    if (!mPanel->isVisible())
        return;
    if (mDelegate)
        validateClose();
    else
        mPanel->orderOut();
}

void QLAcceleratorWC::validateClose()
{
    if (mDelegate && mDelegate->shouldResignWindow())
        mPanel->orderOut();
}

void QLAcceleratorWC::mouseDown()
{
    auto& centre = platform::NotificationCenter::defaultCenter();
    centre.post(kQLOrderOutWindow, this);
    centre.post(kQLSubWindowVisible, this, {{kWindowVisibleKey, false}});
}
