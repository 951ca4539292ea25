/*
 * Provides a frameless dialog window with rounded corners and the title label that moves it in
 * place of a system title bar. A press records the pointer's position within the window, and each
 * move with the left button down shifts the window by the distance from that point. As the window
 * follows the pointer, the recorded point serves for the whole drag.
 */
#include "uicontrols/QLDialogWindow.h"

#include "platform/gui/Screen.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QMouseEvent>

QLDialogWindow::QLDialogWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(600, 300);
}

void QLDialogWindow::resizeEvent(QResizeEvent* event)
{
    // A mask is a fixed shape, so each new size needs its own.
    setMask(skin::roundedMask(size(), 10));
    QWidget::resizeEvent(event);
}

QLWindowTitleTextField::QLWindowTitleTextField(QWidget* parent) : QLabel(parent)
{
    QFont font = this->font();
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
}

QPoint QLWindowTitleTextField::draggedOrigin(const QRect& windowFrame, const QPoint& location,
                                             const QPoint& initialLocation, const QRect& visibleFrame)
{
    // A window at (100, 50) pressed at (30, 10) with the pointer now at (45, 4) goes to (115, 44);
    // if the visible area starts at 45, y becomes 45. The sides and the bottom are not limited.
    QPoint origin = windowFrame.topLeft() + (location - initialLocation);
    if (origin.y() < visibleFrame.top())
        origin.setY(visibleFrame.top());
    return origin;
}

void QLWindowTitleTextField::mousePressEvent(QMouseEvent* event)
{
    mInitialLocation = mapTo(window(), event->position().toPoint());
    event->accept();
}

void QLWindowTitleTextField::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    QWidget* dialog = window();
    const QPoint location = mapTo(dialog, event->position().toPoint());
    // move() places the frame's corner, so the matching start is frameGeometry(), not geometry().
    dialog->move(draggedOrigin(dialog->frameGeometry(), location, mInitialLocation,
                               platform::Screen::main().visibleFrame().toRect()));
}
