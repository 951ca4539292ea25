#pragma once

#include <QPointer>
#include <QScrollArea>

class QLScrollView;
class QLScroller;

// Content that scrolls without scrollers of its own; its partner QLScrollView shows the
// one scroller. Both scroll together without echoing each other.
class QLRenderingView : public QScrollArea {
    Q_OBJECT
public:
    explicit QLRenderingView(QWidget* parent = nullptr);

    QLScrollView* scrollView() const { return mScrollView; }
    void setScrollView(QLScrollView* view) { mScrollView = view; }
    // Checks the partner; without one raises "Outlet to scroll view is not set".
    void awakeFromNib();

    // Takes the content and makes the partner's document as tall.
    void setDocumentView(QWidget* view);
    // The partner's document follows the content's height.
    void frameUpdated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boundsChanged();

    QPointer<QLScrollView> mScrollView;
};

// A narrow scroll area beside a QLRenderingView, showing only a vertical QLScroller whose
// document mirrors the content's height.
class QLScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit QLScrollView(QWidget* parent = nullptr);

    QLRenderingView* targetScrollView() const { return mTargetScrollView; }
    void setTargetScrollView(QLRenderingView* view) { mTargetScrollView = view; }
    // Checks the partner (raising as the rendering view does), takes the scroller's width
    // and hands the partner its position once.
    void awakeFromNib();

    QLScroller* scroller() const { return mScroller; }
    // Moves to the origin without telling the partner.
    void updateBoundsOriginTo(const QPoint& origin);

private:
    void boundsChanged();

    QPointer<QLRenderingView> mTargetScrollView;
    QLScroller* mScroller;
    bool mIsObservingBounds = true;
};
