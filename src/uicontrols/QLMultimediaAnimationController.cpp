/*
 * Pages a strip of media items sideways and keeps the visible page, the paging buttons and the
 * index into the data source in step. Paging, jumping to an item and refilling all pass through
 * one queue, so each starts only after the slide before it has ended. A paging waits through a
 * short pause, animates the pages, then moves the page at the far end to the other end and reloads
 * it. The browser view asks back for items relative to mCurrentItemIndex, so that index must be
 * right before a page is loaded.
 */
#include "uicontrols/QLMultimediaAnimationController.h"

#include "platform/Delayed.h"
#include "uicontrols/QLAnimatingMultimediaView.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMultimediaBrowserView.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cmath>

namespace {

const QString kPauseKey = QStringLiteral("slidePause");
const QString kResetClickCountKey = QStringLiteral("resetClickCount");
constexpr int kButtonWidth = 26;
constexpr int kMargin = 4;

QLButton* pagingButton(const char* picture, QWidget* parent)
{
    auto* button = new QLButton(parent);
    button->setImage(QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(picture), QStringLiteral("png")));
    button->setFixedWidth(kButtonWidth);
    button->setEnabled(false);
    return button;
}

}  // namespace

QLMultimediaAnimationController::QLMultimediaAnimationController()
{
    mClickCounter = [this] { return mButtonPresses; };
    mDeleteObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kDeleteMediaNotification, nullptr, [this](const platform::Notification& note) {
            if (mDelegate)
                mDelegate->mediaDeletedAtIndex(note.userInfo.value(kNotificationObjectKey).toInt());
        });
}

QLMultimediaAnimationController::~QLMultimediaAnimationController()
{
    // Disconnected first, so the finished handler cannot run on a controller that is being
    // destroyed.
    if (mSlide) {
        mSlide->disconnect();
        delete mSlide;
    }
    // The view is created without a parent; if a later parent has already deleted it, the QPointer
    // is null and this does nothing.
    delete mView;
}

QWidget* QLMultimediaAnimationController::view()
{
    if (mView)
        return mView;
    mView = new QLAnimatingMultimediaView;
    mView->background()->setImage(
        QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("MultimediaBackground"), QStringLiteral("png")));
    auto* layout = new QHBoxLayout(mView);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    mLeftSideAnimateToRightButton = pagingButton("MediaScrollLeft", mView);
    mRightSideAnimateToRightButton = pagingButton("MediaScrollRight", mView);
    mImageBrowserView = new QLMultimediaBrowserView(mView);
    mImageBrowserView->setDataSource(this);
    mImageBrowserView->setDelegate(this);
    mImageBrowserView->buildPages();
    layout->addWidget(mLeftSideAnimateToRightButton);
    layout->addWidget(mImageBrowserView, 1);
    layout->addWidget(mRightSideAnimateToRightButton);
    connect(mLeftSideAnimateToRightButton, &QAbstractButton::clicked, this, &QLMultimediaAnimationController::animateToLeft);
    connect(mRightSideAnimateToRightButton, &QAbstractButton::clicked, this, &QLMultimediaAnimationController::animateToRight);
    mLeftSideAnimateToRightButton->installEventFilter(this);
    mRightSideAnimateToRightButton->installEventFilter(this);
    return mView;
}

bool QLMultimediaAnimationController::eventFilter(QObject*, QEvent* event)
{
    // Counts at the press, while paging starts at clicked, on release, so the press that starts a
    // burst is already in the baseline. Returning false lets the button handle the event as usual.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ++mButtonPresses;
    return false;
}

int QLMultimediaAnimationController::clicksCounted() const
{
    return mClickCounter ? mClickCounter() : 0;
}

void QLMultimediaAnimationController::displayView()
{
    // Queued, so that the pages are not refilled and the index not reset under a running slide.
    whenIdle([this] {
        view();
        mCurrentItemIndex = 0;
        mImageBrowserView->displayAllViews();
    });
}

bool QLMultimediaAnimationController::canScrollToLeft() const
{
    return mCurrentItemIndex - kColumns >= 0;
}

bool QLMultimediaAnimationController::canScrollToRight() const
{
    return mDataSource && mCurrentItemIndex + kColumns < mDataSource->numberOfMediaItems();
}

void QLMultimediaAnimationController::validateScrollButtons()
{
    if (!mView)
        return;
    mRightSideAnimateToRightButton->setEnabled(canScrollToRight());
    mLeftSideAnimateToRightButton->setEnabled(canScrollToLeft());
}

int QLMultimediaAnimationController::numberOfItemsInImageBrowser() const
{
    const int remaining = (mDataSource ? mDataSource->numberOfMediaItems() : 0) - mCurrentItemIndex;
    // 17 items at index 14 leave 3. An index past the end of a source that shrank gives 0, not a
    // negative count.
    return std::clamp(remaining, 0, kColumns);
}

std::optional<QVariantMap> QLMultimediaAnimationController::imageBrowserPropertiesOfItemAtIndex(int relativeIndex)
{
    // The browser view asks from the page before to the page after, -7 to 13, so at the ends of
    // the strip some indexes fall outside the source; it turns their nullopt into hidden
    // placeholders.
    const int absolute = mCurrentItemIndex + relativeIndex;
    if (!mDataSource || absolute < 0 || absolute >= mDataSource->numberOfMediaItems())
        return std::nullopt;
    return mDataSource->propertiesOfItemAtIndex(absolute);
}

void QLMultimediaAnimationController::imageBrowserDidFinishLoading()
{
    validateScrollButtons();
}

int QLMultimediaAnimationController::columnWidth() const
{
    return mImageBrowserView->width() / kColumns;
}

void QLMultimediaAnimationController::whenIdle(std::function<void()> operation)
{
    mWaiting.push_back(std::move(operation));
    if (!mBusy)
        runNext();
}

// Runs waiting operations until one starts a paging, which calls this again when done.
void QLMultimediaAnimationController::runNext()
{
    mBusy = false;
    while (!mBusy && !mWaiting.empty()) {
        // Taken off the queue before it runs, so an operation that queues another finds the queue
        // consistent. One that starts no slide leaves mBusy false, and the loop goes on to the
        // next.
        const std::function<void()> operation = std::move(mWaiting.front());
        mWaiting.pop_front();
        operation();
    }
}

void QLMultimediaAnimationController::animateToLeft()
{
    whenIdle([this] { pageLeft(); });
}

void QLMultimediaAnimationController::animateToRight()
{
    whenIdle([this] { pageRight(); });
}

void QLMultimediaAnimationController::pageLeft()
{
    // Checked when its turn comes, not at the click: pagings queued earlier may have reached the
    // first page meanwhile.
    if (!mView || !canScrollToLeft())
        return;
    const int items = numberOfItemsInImageBrowser();
    // A right-aligned last page goes back by its own items, which restores the pages' alignment.
    const double shift = items >= kColumns ? 0 : items * columnWidth();
    beginAnimation(false, shift, [this] {
        // The index changes only now, because the shift was worked out from the page being left.
        // It must change before loadViewAtIndex, which fills the new leftmost page relative to it.
        mCurrentItemIndex -= kColumns;
        const std::vector<QLMultimediaCollectionView*>& pages = mImageBrowserView->pages();
        QLMultimediaCollectionView* first = pages.front();
        QLMultimediaCollectionView* last = pages.back();
        last->move(first->x() - first->width(), last->y());
        mImageBrowserView->moveSubviewToBack(last);
        mImageBrowserView->loadViewAtIndex(0);
        if (mDelegate)
            mDelegate->viewDidScrollToIndex(mCurrentItemIndex);
    });
}

void QLMultimediaAnimationController::pageRight()
{
    if (!mView || !canScrollToRight())
        return;
    mCurrentItemIndex += kColumns;
    const int items = numberOfItemsInImageBrowser();
    const double shift = items >= kColumns ? 0 : items * columnWidth();
    // With 17 items and index 7, the index becomes 14 with 3 items left, the slide covers 3
    // columns, and items 10 to 16 come into view. The delegate hears 14 - (7 - 3) = 10, while
    // mCurrentItemIndex stays at 14, a multiple of 7.
    const int reported = items >= kColumns ? mCurrentItemIndex : mCurrentItemIndex - (kColumns - items);
    beginAnimation(true, shift, [this, reported] {
        const std::vector<QLMultimediaCollectionView*>& pages = mImageBrowserView->pages();
        QLMultimediaCollectionView* first = pages.front();
        QLMultimediaCollectionView* last = pages.back();
        first->move(last->x() + last->width(), first->y());
        mImageBrowserView->moveSubviewToFront(first);
        mImageBrowserView->loadViewAtIndex(int(pages.size()) - 1);
        if (mDelegate)
            mDelegate->viewDidScrollToIndex(reported);
    });
}

QLSlideTiming QLMultimediaAnimationController::slideTiming(int baseline, int counted, double shift, double browserWidth)
{
    QLSlideTiming timing{kSlideSeconds, kFrameRate, -1};
    // Baseline 4 and counter 6 mean 2 presses: 0.6 / 4 = 0.15 s and a rate of 300 / 6 = 50. The
    // baseline is handed on to the next slide, so presses add up over a burst; with no new press
    // -1 is left and the next slide takes a fresh baseline.
    if (counted != baseline) {
        timing.clickCount = baseline;
        const int presses = counted - baseline;
        if (presses > 0) {
            timing.seconds = kSlideSeconds / (2.0 * presses);
            timing.frameRate = kFrameRate / (3.0 * presses);
        }
    }
    // In a strip 700 wide, a shift of 300 takes half the time; one of 400 does not.
    if (shift != 0 && browserWidth / 2 > shift)
        timing.seconds /= 2;
    return timing;
}

void QLMultimediaAnimationController::beginAnimation(bool scrollRight, double shift, std::function<void()> done)
{
    mBusy = true;
    // Read before the pause, so that presses during the pause count as new.
    const int baseline = mClickCount == -1 ? clicksCounted() : mClickCount;
    platform::performAfter(this, kPauseKey, kPauseSeconds, [this, scrollRight, shift, baseline, done = std::move(done)] {
        mLastSlideTiming = slideTiming(baseline, clicksCounted(), shift, mImageBrowserView->width());
        mClickCount = mLastSlideTiming.clickCount;
        auto* slide = new QParallelAnimationGroup(this);
        for (QLMultimediaCollectionView* page : mImageBrowserView->pages()) {
            const double distance = shift != 0 ? shift : page->width();
            auto* move = new QPropertyAnimation(page, "pos", slide);
            move->setDuration(int(std::lround(mLastSlideTiming.seconds * 1000)));
            move->setStartValue(page->pos());
            move->setEndValue(page->pos() + QPoint(int(std::lround(scrollRight ? -distance : distance)), 0));
            slide->addAnimation(move);
        }
        connect(slide, &QAbstractAnimation::finished, this, [this, done] {
            // Drops the reset left by an earlier slide, so the 0.5 s run from the latest one.
            platform::cancelDelayed(this, kResetClickCountKey);
            platform::performAfter(this, kResetClickCountKey, kClickResetSeconds, [this] { resetClickCount(); });
            // Runs while mBusy is still true, so a paging the delegate asks for is queued; runNext
            // then starts it with the pages and the index already updated.
            done();
            runNext();
        });
        mSlide = slide;
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void QLMultimediaAnimationController::scrollToIndex(int index)
{
    whenIdle([this, index] {
        if (!mView || !mDataSource)
            return;
        const int page = index - index % kColumns;
        if (page == mCurrentItemIndex)
            return;
        // With 17 items, item 16 is on page 14, which is partial since 14 + 7 > 17: the strip
        // jumps to 7 and slides on from there. A full page is shown without a slide.
        if (page + kColumns > mDataSource->numberOfMediaItems()) {
            // The last, partial page: slide to it from the page before, aligned right.
            // With no page before it (the source shrank under the strip) the first page shows.
            mCurrentItemIndex = std::max(0, page - kColumns);
            mImageBrowserView->displayAllViews();
            if (page < kColumns) {
                if (mDelegate)
                    mDelegate->viewDidScrollToIndex(0);
                return;
            }
            // Called directly, since animateToRight would put it behind the operations already
            // waiting.
            pageRight();
            return;
        }
        mCurrentItemIndex = page;
        mImageBrowserView->displayAllViews();
        if (mDelegate)
            mDelegate->viewDidScrollToIndex(page);
    });
}
