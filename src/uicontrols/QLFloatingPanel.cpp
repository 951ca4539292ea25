#include "uicontrols/QLFloatingPanel.h"

#include "platform/gui/Modal.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QEvent>
#include <QGuiApplication>

QLFloatingPanel::QLFloatingPanel(Level level)
    : QWidget(nullptr, level == Level::ModalPanel ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                                  : Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    platform::setWorksWhenModal(this, level == Level::ModalPanel);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &QLFloatingPanel::applicationStateChanged);
}

void QLFloatingPanel::orderOut()
{
    mHiddenByDeactivation = false;
    hide();
}

void QLFloatingPanel::resizeEvent(QResizeEvent* event)
{
    if (!size().isEmpty())
        setMask(skin::roundedMask(size(), 8));
    QWidget::resizeEvent(event);
}

bool QLFloatingPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        emit didResignKey();
    return QWidget::event(event);
}

void QLFloatingPanel::applicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive && isVisible()) {
        mHiddenByDeactivation = true;
        hide();
    } else if (state == Qt::ApplicationActive && mHiddenByDeactivation) {
        mHiddenByDeactivation = false;
        show();
    }
}
