/*
 * Draws the main window's own frame and turns mouse drags on it into window moves and resizes.
 * Both drags work alike: the press records where it began, and each move works from that record
 * and the current global position, not from the previous move. A double click on the title bar
 * goes to the delegate, which minimises the window.
 */
#include "uicontrols/QLMainWindowFrameViews.h"

#include "platform/gui/MenuBar.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QColor>
#include <QPainter>

#include <algorithm>

QLMainWindowTitleBar::QLMainWindowTitleBar(QWidget* parent)
    : QWidget(parent),
      mImage(QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("MainWindowTitleBar"),
                                                                 QStringLiteral("png")))
{
}

void QLMainWindowTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawStretched(painter, rect(), mImage);
    // Light text on the dark bar.
    painter.setPen(QColor(226, 230, 236));
    painter.drawText(rect(), Qt::AlignCenter, shownTitle(*window()));
}

QString QLMainWindowTitleBar::shownTitle(const QWidget& window)
{
    QString title = window.windowTitle();
    // Qt's "[*]" placeholder becomes "*" or nothing, so "Report[*]" shows as "Report*" while
    // modified and as "Report" otherwise.
    return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

void QLMainWindowTitleBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Kept in window coordinates, since the move handler subtracts it from the global position to
    // get the window's new origin.
    mInitialLocation = mapTo(window(), event->position().toPoint());
}

void QLMainWindowTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (mDelegate)
        mDelegate->minimizeMainWindow(this);
}

void QLMainWindowTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !platform::menuBarVisible())
        return;
    QWidget* main = window();
    const QRect visible = platform::Screen::main().visibleFrame().toRect();
    QPoint origin = event->globalPosition().toPoint() - mInitialLocation;
    // Only the top is limited: with a visible area starting at y 25, an origin at y 10 is put at
    // 25, while x and lower positions stay as dragged.
    if (origin.y() < visible.top())
        origin.setY(visible.top());
    main->move(origin);
}

QLCustomResizeView::QLCustomResizeView(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SizeFDiagCursor);
    setFixedSize(16, 16);
}

QRect QLCustomResizeView::resizedFrame(const QRect& start, const QPoint& delta, const QSize& minSize,
                                       const QSize& maxSize)
{
    // std::clamp needs a lower bound no greater than the upper one, so a maximum below the minimum
    // gives way to it: minimum 800 and maximum 600 yield 800.
    const int width = std::clamp(start.width() + delta.x(), minSize.width(), std::max(minSize.width(), maxSize.width()));
    const int height =
        std::clamp(start.height() + delta.y(), minSize.height(), std::max(minSize.height(), maxSize.height()));
    return QRect(start.x(), start.y(), width, height);
}

void QLCustomResizeView::paintEvent(QPaintEvent*)
{
    static const QImage grip =
        QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("ResizeGrip"), QStringLiteral("png"));
    QPainter painter(this);
    skin::drawStretched(painter, rect(), grip);
}

void QLCustomResizeView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    mStartPoint = event->globalPosition().toPoint();
    mStartFrame = window()->geometry();
}

void QLCustomResizeView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A QLMainWindow supplies its own limits; another top-level widget falls back to Qt's.
    auto* main = qobject_cast<QLMainWindow*>(window());
    const QSize minSize = main ? main->minSize() : window()->minimumSize();
    const QSize maxSize = main ? main->maxSize() : window()->maximumSize();
    window()->setGeometry(resizedFrame(mStartFrame, event->globalPosition().toPoint() - mStartPoint, minSize, maxSize));
}

QLMainWindowBackGroundColor::QLMainWindowBackGroundColor(QWidget* parent) : QWidget(parent)
{
    // Tells Qt that paintEvent covers the whole widget, so nothing is erased first; the fillRect
    // there keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

QColor QLMainWindowBackGroundColor::colour()
{
    return QColor::fromRgbF(0.0902f, 0.125f, 0.184f, 1.0f);
}

void QLMainWindowBackGroundColor::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colour());
}
