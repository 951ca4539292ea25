#pragma once

#include "uicontrols/QLToolbarButton.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QLMainViewController;

// The main window's title bar: dragging it moves the window (not in full screen), never
// letting its top rise above the visible screen area; a double click minimises.
class QLMainWindowTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit QLMainWindowTitleBar(QWidget* parent = nullptr);

    QLMainViewController* delegate() const { return mDelegate; }
    void setDelegate(QLMainViewController* delegate) { mDelegate = delegate; }
    QPoint initialLocation() const { return mInitialLocation; }
    void setInitialLocation(const QPoint& location) { mInitialLocation = location; }
    // The window's title as the bar shows it: "[*]" becomes the edited mark when modified.
    static QString shownTitle(const QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint mInitialLocation;
    QLMainViewController* mDelegate = nullptr;
    QImage mImage;
};

// The resize grip at the bottom-right corner: the top edge stays, the size stays within
// the window's limits.
class QLCustomResizeView : public QWidget {
    Q_OBJECT
public:
    explicit QLCustomResizeView(QWidget* parent = nullptr);

    // The frame for a drag of delta from the start frame, within the limits (content
    // size; the window has no border).
    static QRect resizedFrame(const QRect& start, const QPoint& delta, const QSize& minSize, const QSize& maxSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint mStartPoint;
    QRect mStartFrame;
};

// A toolbar button that draws no title but keeps it.
class QLUntitledButton : public QLToolbarButton {
    Q_OBJECT
public:
    using QLToolbarButton::QLToolbarButton;
};

// The main window's background: one dark colour.
class QLMainWindowBackGroundColor : public QWidget {
    Q_OBJECT
public:
    explicit QLMainWindowBackGroundColor(QWidget* parent = nullptr);
    static QColor colour();

protected:
    void paintEvent(QPaintEvent* event) override;
};
