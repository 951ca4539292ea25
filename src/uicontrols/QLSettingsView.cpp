/*
 * Accepts each mouse press, which keeps it from travelling on to the parent widget, and posts
 * kQLOrderOutWindow.
 */
#include "uicontrols/QLSettingsView.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"

#include <QMouseEvent>

QLSettingsView::QLSettingsView(QWidget* parent) : QWidget(parent) {}

void QLSettingsView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
}
