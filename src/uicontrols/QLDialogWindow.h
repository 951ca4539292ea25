#pragma once

#include <QLabel>
#include <QPoint>
#include <QWidget>

// The borderless, shadowed, transparent window of dialogs. It adds no key handling of
// its own: default and cancel buttons are the content's.
class QLDialogWindow : public QWidget {
    Q_OBJECT
public:
    QLDialogWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A dialog's title line; dragging it moves the window, never letting its top edge rise
// above the top of the screen's visible area.
class QLWindowTitleTextField : public QLabel {
    Q_OBJECT
public:
    explicit QLWindowTitleTextField(QWidget* parent = nullptr);

    QPoint initialLocation() const { return mInitialLocation; }
    void setInitialLocation(const QPoint& location) { mInitialLocation = location; }

    // Where a window at windowFrame goes when the pointer is at location (window
    // coordinates), inside the visible area (all in top-left screen coordinates).
    static QPoint draggedOrigin(const QRect& windowFrame, const QPoint& location, const QPoint& initialLocation,
                                const QRect& visibleFrame);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint mInitialLocation;
};

// A plain, transparent container for dialog layouts.
class QLDialogView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
