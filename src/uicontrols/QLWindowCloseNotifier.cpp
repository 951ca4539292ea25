/*
 * Watches the events of the whole application and posts a notification when a window gets a close
 * event.
 */
#include "uicontrols/QLWindowCloseNotifier.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLColorPickerNotifications.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void QLWindowCloseNotifier::install()
{
    static QLWindowCloseNotifier* const notifier = [] {
        auto* made = new QLWindowCloseNotifier;
        made->setParent(QCoreApplication::instance());
        // The application object must exist before install() is called.
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    Q_UNUSED(notifier);
}

bool QLWindowCloseNotifier::eventFilter(QObject* watched, QEvent* event)
{
    // The widget check must come before the cast, since the filter sees events of plain QObjects
    // too.
    if (event->type() == QEvent::Close && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        platform::NotificationCenter::defaultCenter().post(kQLWindowWillClose, watched);
    // The event goes on to the window, which can still refuse to close.
    return false;
}
