/*
 * Paints one shared picture stretched over the widget and turns a mouse press into two
 * application-wide notifications.
 */
#include "uicontrols/QLGroupView.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPainter>

QLGroupView::QLGroupView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

const QImage& QLGroupView::groupImagePattern()
{
    static const QImage pattern = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("Group"), QStringLiteral("png"), "Group background image not found");
    return pattern;
}

void QLGroupView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is fetched inside the callback, so a raise from its first load happens within
    // paintReportingFailures.
    skin::paintReportingFailures("group background",
                                 [&] { skin::drawStretched(painter, QRectF(rect()), groupImagePattern()); });
}

void QLGroupView::mousePressEvent(QMouseEvent* event)
{
    auto& centre = platform::NotificationCenter::defaultCenter();
    // Only this first notification names the view as sender. Accepting the press afterwards keeps
    // Qt from passing it to the parent widget.
    centre.post(kQLOrderOutWindow, this);
    centre.post(kQLDisableEyeDropper);
    event->accept();
}
