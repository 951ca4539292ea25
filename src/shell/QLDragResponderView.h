#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

// A strip at a browser's edge: while a page is dragged over it, it ticks the browser's
// auto-scroll towards its side (tag 0 the beginning, 1 the end). It never takes the drop.
class QLDragResponderView : public QWidget {
public:
    static constexpr const char* kPictureName = "storyboardDragView";

    // The storyboard's strips show their picture; the side panel's are invisible.
    QLDragResponderView(int tag, int intervalMs, bool drawn, QWidget* parent);

    int tag() const { return mTag; }
    void setAutoScroll(std::function<void(int)> autoScroll) { mAutoScroll = std::move(autoScroll); }
    bool isTicking() const { return mTimer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int mTag;
    bool mDrawn;
    QTimer mTimer;
    std::function<void(int)> mAutoScroll;
};
