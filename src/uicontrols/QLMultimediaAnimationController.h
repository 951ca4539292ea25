#pragma once

#include "platform/NotificationCenter.h"
#include "uicontrols/QLMultimediaProtocols.h"

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QLAnimatingMultimediaView;
class QLButton;
class QLMultimediaBrowserView;
class QWidget;

// How long a page slide lasts, the frame rate asked for, and the click baseline it leaves.
struct QLSlideTiming {
    double seconds = 0;
    double frameRate = 0;
    int clickCount = -1;
    bool operator==(const QLSlideTiming&) const = default;
};

// The media strip: seven items a page, sliding a page at a time, the last page aligned
// right. A burst of clicks on the paging buttons makes each further slide faster: the
// mouse-downs counted during the 0.1 s pause before a slide shorten it, until 0.5 s after
// the last slide. Nothing blocks: pagings asked for during a pause or a slide wait their
// turn and page once each.
class QLMultimediaAnimationController : public QObject,
                                        public QLMultimediaBrowserProtocol,
                                        public QLMultimediaBrowserDelegateProtocol {
    Q_OBJECT
public:
    static constexpr int kPages = 3;
    static constexpr int kColumns = 7;
    static constexpr double kPauseSeconds = 0.1;
    static constexpr double kSlideSeconds = 0.6;
    static constexpr double kFrameRate = 300;
    static constexpr double kClickResetSeconds = 0.5;

    QLMultimediaAnimationController();
    ~QLMultimediaAnimationController() override;

    // The strip's view, built on first use.
    QWidget* view();
    QLMultimediaBrowserView* browserView() const { return mImageBrowserView; }
    QLButton* leftSideAnimateToRightButton() const { return mLeftSideAnimateToRightButton; }
    QLButton* rightSideAnimateToRightButton() const { return mRightSideAnimateToRightButton; }

    QLMultimediaAnimationProtocol* dataSource() const { return mDataSource; }
    void setDataSource(QLMultimediaAnimationProtocol* source) { mDataSource = source; }
    QLMultimediaAnimationDelegateProtocol* delegate() const override { return mDelegate; }
    void setDelegate(QLMultimediaAnimationDelegateProtocol* delegate) { mDelegate = delegate; }

    // The first page, all pages refilled.
    void displayView();
    // Shows the page holding the item.
    void scrollToIndex(int index);
    void animateToLeft();
    void animateToRight();
    bool canScrollToLeft() const;
    bool canScrollToRight() const;
    // Enables the paging buttons as paging is possible.
    void validateScrollButtons();

    // The absolute index of the centre page's first item: a multiple of 7.
    int currentItemIndex() const { return mCurrentItemIndex; }
    void setCurrentItemIndex(int index) { mCurrentItemIndex = index; }
    // The counter's value when a burst of clicks began; -1 when none runs.
    int clickCount() const { return mClickCount; }
    void setClickCount(int count) { mClickCount = count; }
    void resetClickCount() { mClickCount = -1; }
    // Counts mouse-downs; by default those on the paging buttons.
    void setClickCounter(std::function<int()> counter) { mClickCounter = std::move(counter); }

    // The timing of a slide from the baseline and the counter after the pause; a shift
    // below half the width halves the duration.
    static QLSlideTiming slideTiming(int baseline, int counted, double shift, double browserWidth);
    const QLSlideTiming& lastSlideTiming() const { return mLastSlideTiming; }
    // A paging is pausing or sliding.
    bool isSliding() const { return mBusy; }
    // The slide running after its pause, or nullptr.
    QAbstractAnimation* runningSlide() const { return mSlide; }

    int numberOfSubviewsInImageBrowser() const override { return kPages; }
    int numberOfColumnsInImageBrowser() const override { return kColumns; }
    int numberOfItemsInImageBrowser() const override;
    std::optional<QVariantMap> imageBrowserPropertiesOfItemAtIndex(int relativeIndex) override;
    void imageBrowserDidFinishLoading() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the operation now, or after the pagings before it.
    void whenIdle(std::function<void()> operation);
    void runNext();
    void pageLeft();
    void pageRight();
    // Slides the pages by the shift (a page width when 0), then calls done.
    void beginAnimation(bool scrollRight, double shift, std::function<void()> done);
    // The width of one column in whole points.
    int columnWidth() const;
    int clicksCounted() const;

    QLMultimediaAnimationProtocol* mDataSource = nullptr;
    QLMultimediaAnimationDelegateProtocol* mDelegate = nullptr;
    QPointer<QLAnimatingMultimediaView> mView;
    QLMultimediaBrowserView* mImageBrowserView = nullptr;
    QLButton* mLeftSideAnimateToRightButton = nullptr;
    QLButton* mRightSideAnimateToRightButton = nullptr;
    int mCurrentItemIndex = 0;
    int mClickCount = -1;
    int mButtonPresses = 0;
    std::function<int()> mClickCounter;
    QLSlideTiming mLastSlideTiming;
    bool mBusy = false;
    std::deque<std::function<void()>> mWaiting;
    QPointer<QAbstractAnimation> mSlide;
    platform::ObserverToken mDeleteObserver;
};
