/*
 * Checks the media strip, which shows seven items at a time and slides between pages. A data
 * source supplies the properties of items by absolute index, the controller fills three pages from
 * them (the one before, the one shown and the one after), and a delegate hears of scrolling and of
 * the item buttons. A page turn is a short pause followed by an animated slide, and presses made
 * in the pause shorten it, so the tests wait for the strip to settle before they look. The click
 * counter and the drag runner are replaced by test functions, which makes bursts and drags
 * repeatable without real input.
 */
#include "UiTestSupport.h"

#include "platform/Delayed.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMultimediaAnimationController.h"
#include "uicontrols/QLMultimediaBrowserItem.h"
#include "uicontrols/QLMultimediaBrowserView.h"
#include "uicontrols/QLMultimediaItemView.h"
#include "uicontrols/QLTexturedImageView.h"
#include "uicontrols/QLTexturedTextField.h"

#include <QAbstractAnimation>
#include <QCborValue>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using uitest::waitUntil;

// Items "Item 0" ... with identifiers "media-0" ..., every other one removable.
class Source : public QLMultimediaAnimationProtocol {
public:
    int numberOfMediaItems() const override { return count; }
    QVariantMap propertiesOfItemAtIndex(int index) override
    {
        // Counts the queries so that a test can tell how many items a page turn loads again.
        ++asked;
        QVariantMap item{{keyImageTitle, QStringLiteral("Item %1").arg(index)},
                         {keyMediaIdentifier, QStringLiteral("media-%1").arg(index)},
                         {keyCanRemove, index % 2 == 1},
                         {keyMediaIIndex, index}};
        if (!thumbnail.isEmpty())
            item[keyImagePath] = thumbnail;
        return item;
    }

    int count = 10;
    int asked = 0;
    QString thumbnail;
};

// Records each message with its index. It also provides the widget that holds the strip.
class AnimationToolbar : public QLMultimediaAnimationDelegateProtocol {
public:
    void mediaDeletedAtIndex(int index) override
    {
        deleted << index;
        editorOpenAtDeletion = host && host->findChild<QLineEdit*>() != nullptr;
    }
    void viewDidScrollToIndex(int index) override
    {
        // The index is stored before the hook runs, so a hook can use the length of the list to
        // tell which slide has just ended.
        scrolled << index;
        if (onScroll)
            onScroll();
    }
    void updateMediaFileAtIndex(int index, const QString& title) override { titles << QStringLiteral("%1 %2").arg(index).arg(title); }
    void tagMediaAtIndex(int index) override { tagged << index; }
    void addMediaToCanvasForIndex(int index) override { added << index; }
    QWidget* holderView() const override { return host; }

    QWidget* host = nullptr;
    QList<int> deleted, scrolled, tagged, added;
    QStringList titles;
    bool editorOpenAtDeletion = true;
    std::function<void()> onScroll;
};

// Ten items in a strip 768 wide, laid out and shown before each test. The seven columns of 100
// take up 700 of that width.
class Strip : public testing::Test {
protected:
    Strip()
    {
        toolbar.host = &host;
        strip.setDataSource(&source);
        strip.setDelegate(&toolbar);
        // The strip reads its click count from this number, so a test decides exactly when a press
        // counts.
        strip.setClickCounter([this] { return clicks; });
        host.resize(768, 120);
        strip.view()->setParent(&host);
        strip.view()->setGeometry(host.rect());
        host.show();
        strip.displayView();
    }
    // The drag runner is static and some tests install lambdas that refer to their own locals.
    // Putting the normal runner back keeps a later drag from calling into a finished test.
    ~Strip() override { QLTexturedImageView::setDragRunner([](QDrag& drag) { drag.exec(Qt::CopyAction); }); }

    QLMultimediaBrowserView* browser() const { return strip.browserView(); }
    // Page 1 is the one shown. Pages 0 and 2 wait to its left and right, ready for a slide.
    QLMultimediaCollectionView* page(int i) const { return browser()->pages()[size_t(i)]; }
    QStringList names(int i) const
    {
        QStringList all;
        for (const auto& item : page(i)->content())
            all << (item->hideView() ? QStringLiteral("-") : item->name());
        return all;
    }
    // Gives false if the strip is still sliding when waitUntil gives up, so callers assert on it
    // before they check positions.
    bool settle() { return waitUntil([this] { return !strip.isSliding(); }); }
    QLMultimediaItemView* itemView(int pageIndex, int column) const { return page(pageIndex)->itemViews()[size_t(column)]; }

    Source source;
    AnimationToolbar toolbar;
    int clicks = 0;
    QWidget host;
    // Declared last and so destroyed first, while the source, the delegate and the host it uses
    // still exist.
    QLMultimediaAnimationController strip;
};

// The names expected on a page: the items from first to last, then a dash for each placeholder.
// With last below first there are no items, so items(0, -1, 7) is a page of seven placeholders.
QStringList items(int first, int last, int placeholders = 0)
{
    QStringList all;
    for (int i = first; i <= last; ++i)
        all << QStringLiteral("Item %1").arg(i);
    for (int i = 0; i < placeholders; ++i)
        all << QStringLiteral("-");
    return all;
}

TEST_F(Strip, TenItemsShowTheFirstSevenWithPlaceholdersBesideThem)
{
    EXPECT_EQ(browser()->width(), 700);
    EXPECT_EQ(names(1), items(0, 6));
    EXPECT_EQ(names(0), items(0, -1, 7));
    // Ten items leave 7, 8 and 9 for the second page, and four placeholders fill it up to seven.
    EXPECT_EQ(names(2), items(7, 9, 4));
    EXPECT_EQ(page(1)->x(), 0);
    EXPECT_FALSE(strip.leftSideAnimateToRightButton()->isEnabled());
    EXPECT_TRUE(strip.rightSideAnimateToRightButton()->isEnabled());
}

TEST_F(Strip, PlaceholdersPastTheEndAreHiddenWithEmptyStrings)
{
    // Column 5 of this page would be item 7 + 5 = 12, which does not exist. Column 2 is item 9,
    // the last real one.
    const auto& placeholder = page(2)->content()[5];
    EXPECT_TRUE(placeholder->hideView());
    EXPECT_TRUE(placeholder->name().isEmpty());
    EXPECT_TRUE(placeholder->mediaIdentifier().isEmpty());
    EXPECT_EQ(placeholder->canRemove(), 0);
    EXPECT_FALSE(itemView(2, 5)->isVisibleTo(&host));
    EXPECT_TRUE(itemView(2, 2)->isVisibleTo(&host));
    const auto dummy = browser()->dummyMediaItem();
    EXPECT_TRUE(dummy->addButtonTooltip().isEmpty());
    EXPECT_FALSE(dummy->mediaIndex());
}

TEST_F(Strip, PagingRightSlidesThreeColumnsReportsThreeAndBackReportsZero)
{
    strip.animateToRight();
    ASSERT_TRUE(settle());
    // Two numbers describe the same position. The page shown begins with item 7, but only three
    // columns have moved, so the delegate hears 10 - 7 = 3, the first item still in sight.
    EXPECT_EQ(strip.currentItemIndex(), 7);
    EXPECT_EQ(toolbar.scrolled, QList<int>{3});
    // Three items fill 300 of the 700, so the page sits at 700 - 300 = 400 and the last four items
    // of page 0 stay visible on its left.
    EXPECT_EQ(page(1)->x(), 400) << "the last page aligned right: 3 columns of 100";
    EXPECT_EQ(names(1), items(7, 9, 4));
    EXPECT_EQ(names(0), items(0, 6));
    EXPECT_FALSE(strip.rightSideAnimateToRightButton()->isEnabled());
    EXPECT_TRUE(strip.leftSideAnimateToRightButton()->isEnabled());

    strip.animateToLeft();
    ASSERT_TRUE(settle());
    EXPECT_EQ(strip.currentItemIndex(), 0);
    EXPECT_EQ(toolbar.scrolled, (QList<int>{3, 0}));
    EXPECT_EQ(page(1)->x(), 0);
    // Back at the start the side pages lie one full width away, at -700 and 700, instead of being
    // aligned to a short last page.
    EXPECT_EQ(page(0)->x(), -700);
    EXPECT_EQ(page(2)->x(), 700);
    EXPECT_EQ(names(1), items(0, 6));
    EXPECT_EQ(names(2), items(7, 9, 4));
}

TEST_F(Strip, ScrollingToAnIndexShowsItsPage)
{
    // Item 3 is on the page already shown, so nothing slides and nothing is reported.
    strip.scrollToIndex(3);
    EXPECT_TRUE(toolbar.scrolled.isEmpty()) << "already on the first page";
    strip.scrollToIndex(9);
    ASSERT_TRUE(settle());
    EXPECT_EQ(toolbar.scrolled, QList<int>{3});
    EXPECT_EQ(strip.currentItemIndex(), 7);
}

TEST_F(Strip, AfterTheSourceShrankTheFirstPageShowsAndZeroIsReported)
{
    strip.animateToRight();
    ASSERT_TRUE(settle());
    // The source shrinks without a call to displayView, so the strip has to find out by itself,
    // while scrolling, that the page it shows no longer exists.
    source.count = 5;
    toolbar.scrolled.clear();
    strip.scrollToIndex(3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(strip.currentItemIndex(), 0);
    EXPECT_EQ(toolbar.scrolled, QList<int>{0});
    // All five items now fit on the first page, with two placeholders behind them.
    EXPECT_EQ(names(1), items(0, 4, 2));
}

TEST_F(Strip, SevenItemsOrNoneCannotPage)
{
    // Seven is the largest count that fits on one page, and zero must not be taken for a page to
    // turn to.
    for (int count : {7, 0}) {
        source.count = count;
        strip.displayView();
        EXPECT_FALSE(strip.canScrollToLeft()) << count;
        EXPECT_FALSE(strip.canScrollToRight()) << count;
        EXPECT_FALSE(strip.leftSideAnimateToRightButton()->isEnabled()) << count;
        EXPECT_FALSE(strip.rightSideAnimateToRightButton()->isEnabled()) << count;
        EXPECT_EQ(strip.numberOfItemsInImageBrowser(), count);
    }
}

TEST_F(Strip, APageTurnRefillsSevenItemsOnly)
{
    source.count = 30;
    strip.displayView();
    // displayView has queried the source as well, so the count starts again just before the page
    // turn.
    source.asked = 0;
    strip.animateToRight();
    ASSERT_TRUE(settle());
    // Of the three pages two are reused after the slide, and only the new neighbour is filled from
    // the source. With 30 items that page has no placeholders, hence exactly seven queries.
    EXPECT_EQ(source.asked, 7);
}

TEST_F(Strip, AMissingThumbnailKeepsTitleAndButtons)
{
    source.thumbnail = QStringLiteral("/nonexistent/thumbnail.png");
    strip.displayView();
    // Item 1 has an odd index and may be removed, so its delete button is expected even though its
    // picture cannot be loaded.
    const auto& item = page(1)->content()[1];
    EXPECT_TRUE(item->icon().isNull());
    EXPECT_EQ(item->name(), QStringLiteral("Item 1"));
    EXPECT_TRUE(itemView(1, 1)->addButton()->isVisibleTo(&host));
    EXPECT_TRUE(itemView(1, 1)->deleteButton()->isVisibleTo(&host));
    EXPECT_FALSE(itemView(1, 0)->deleteButton()->isVisibleTo(&host)) << "item 0 may not be removed";
}

TEST_F(Strip, ThumbnailsAreDecodedAtTheSizeTheyShow)
{
    QTemporaryDir folder;
    QImage big(400, 400, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    source.thumbnail = folder.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(source.thumbnail));
    strip.displayView();
    const QSize frame = QLMultimediaItemView::thumbnailFrame(itemView(1, 0)->size()).size();
    // The picture is square, so the shorter side of the frame limits it. An icon of 400 by 400
    // here would mean that it was decoded at full size.
    const int side = std::min(frame.width(), frame.height());
    EXPECT_EQ(page(1)->content()[0]->icon().size(), QSize(side, side));
}

TEST_F(Strip, AnItemWithoutTitleHasAnEmptyOne)
{
    QVariantMap properties{{keyMediaIdentifier, QStringLiteral("x")}, {keyMediaIIndex, 4}};
    const auto item = browser()->mediaItemFromDictionary(properties);
    // A missing title must give an empty string, while the index given in the same map is still
    // taken over.
    EXPECT_TRUE(item->name().isEmpty());
    EXPECT_EQ(item->mediaIndex(), 4);
}

// The first two numbers go down with the presses counted since the baseline: none gives 0.6 and
// 300, one gives 0.3 and 100, two give 0.15 and 50. The third is the baseline to carry on with, or
// -1 when the burst is over. A counter behind its baseline is treated as no press but keeps the
// baseline. With no press, a shift of 300 is under half of 700 and takes 0.3, while 400 is over
// half and takes 0.6.
TEST(StripTiming, TheBurstTable)
{
    struct Case {
        const char* name;
        int baseline;
        int counted;
        double shift;
        QLSlideTiming timing;
    } cases[] = {
        {"one click", 4, 4, 0, {0.6, 300, -1}},
        {"one more press in the pause", 4, 5, 0, {0.3, 100, 4}},
        {"two presses since the baseline", 4, 6, 0, {0.15, 50, 4}},
        {"a counter behind its baseline", 4, 3, 0, {0.6, 300, 4}},
        {"a shift below half the width", 4, 4, 300, {0.3, 300, -1}},
        {"a shift of more than half", 4, 4, 400, {0.6, 300, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QLMultimediaAnimationController::slideTiming(c.baseline, c.counted, c.shift, 700), c.timing) << c.name;
}

TEST_F(Strip, APressInThePauseSpeedsTheSlideUpAndTheBurstGoesOn)
{
    source.count = 40;
    strip.displayView();
    // The burst starts at a count of 1, which becomes the baseline that both slides are measured
    // against.
    clicks = 1;
    strip.animateToRight();
    ++clicks;  // in the pause
    strip.animateToRight();  // that press's own paging waits its turn
    toolbar.onScroll = [this] {
        // Only the first slide is examined here. One press beyond the baseline gives 0.3 and 100,
        // and the press added now raises the count to 3, two past the baseline, so the queued
        // slide runs at 0.15 and 50.
        if (toolbar.scrolled.size() == 1) {
            EXPECT_EQ(strip.lastSlideTiming(), (QLSlideTiming{0.3, 100, 1}));
            ++clicks;
        }
    };
    ASSERT_TRUE(settle());
    EXPECT_EQ(toolbar.scrolled, (QList<int>{7, 14}));
    EXPECT_EQ(strip.lastSlideTiming(), (QLSlideTiming{0.15, 50, 1}));
    // The burst's count is forgotten a while after the last slide.
    EXPECT_NE(strip.clickCount(), -1);
    const std::vector<platform::PendingCall> pending = platform::pendingCalls(&strip);
    // Two slides have ended but only one reset is waiting, so the later one must have replaced the
    // earlier.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].key, u"resetClickCount");
    EXPECT_EQ(pending[0].seconds, QLMultimediaAnimationController::kClickResetSeconds);
    EXPECT_TRUE(waitUntil([this] { return strip.clickCount() == -1; }));
}

TEST_F(Strip, PressesOnlyDuringASlideDoNotShortenTheNext)
{
    source.count = 40;
    strip.displayView();
    strip.animateToRight();
    // Waits until the pause is over and the slide itself runs. Its timing is fixed by then, so the
    // presses that follow can no longer change it.
    ASSERT_TRUE(waitUntil([this] { return strip.runningSlide() != nullptr; }));
    EXPECT_EQ(strip.lastSlideTiming(), (QLSlideTiming{0.6, 300, -1}));
    clicks += 2;
    strip.animateToRight();
    ASSERT_TRUE(settle());
    EXPECT_EQ(toolbar.scrolled, (QList<int>{7, 14}));
    // The second slide takes its baseline from the count as it stands when its own turn comes. The
    // two earlier presses are already part of that, so it runs at full length.
    EXPECT_EQ(strip.lastSlideTiming(), (QLSlideTiming{0.6, 300, -1}));
}

TEST_F(Strip, TheEventLoopRunsDuringASlide)
{
    source.count = 40;
    strip.displayView();
    int ticksWhileSliding = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Only ticks that fall inside a running slide count. A slide that blocked the event loop
        // would leave this at zero.
        if (strip.runningSlide())
            ++ticksWhileSliding;
    });
    timer.start();
    strip.animateToRight();
    ASSERT_TRUE(settle());
    EXPECT_GT(ticksWhileSliding, 0);
}

TEST_F(Strip, ADoubleClickAddsTheItemAtItsAbsoluteIndex)
{
    uitest::FakeControlsDocument document;
    // With 21 items the third page is full and starts at 14, so column 1 holds item 15, and its
    // absolute index cannot be confused with its column.
    source.count = 21;
    strip.displayView();
    strip.scrollToIndex(15);
    ASSERT_TRUE(settle());
    QTest::mouseClick(itemView(1, 1)->thumbnail(), Qt::LeftButton);
    EXPECT_TRUE(toolbar.added.isEmpty());
    EXPECT_EQ(document.activeTool, 50) << "a press switches to the select tool";
    QWidget* thumbnail = itemView(1, 1)->thumbnail();
    const QPoint at(10, 10);
    // This is the order in which Qt reports a double click: the second press arrives as
    // MouseButtonDblClick in place of a plain press.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The held buttons are those after the event, so a release reports none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, thumbnail->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(thumbnail, &event);
    }
    // A single entry: neither the earlier click nor the first press of the double click added the
    // item.
    EXPECT_EQ(toolbar.added, QList<int>{15});
}

TEST_F(Strip, TheButtonsSendTheirMessagesWithTheAbsoluteIndex)
{
    QTest::mouseClick(itemView(1, 3)->addButton(), Qt::LeftButton);
    QTest::mouseClick(itemView(1, 3)->tagButton(), Qt::LeftButton);
    QTest::mouseClick(itemView(1, 3)->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(toolbar.added, QList<int>{3});
    EXPECT_EQ(toolbar.tagged, QList<int>{3});
    EXPECT_EQ(toolbar.deleted, QList<int>{3});
}

// Drags from (20, 20) to (60, 30). The 40 pixels across are well past Qt's usual start distance of
// 10, so the move is taken as a drag and not as a shaky click. Events are sent synchronously, so
// the drag is over when this returns.
void drag(QWidget* thumbnail)
{
    const QPoint from(20, 20);
    const QPoint to(60, 30);
    QMouseEvent press(QEvent::MouseButtonPress, from, thumbnail->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(thumbnail, &press);
    QMouseEvent move(QEvent::MouseMove, to, thumbnail->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumbnail, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, thumbnail->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(thumbnail, &release);
}

TEST_F(Strip, ADragWritesTheIdentifierAloneAndHidesTheHostWhileItRuns)
{
    uitest::FakeControlsDocument document;
    QStringList formats;
    QByteArray data;
    bool hostVisibleDuringDrag = true;
    bool fadedDuringDrag = false;
    QLTexturedImageView* thumbnail = itemView(1, 4)->thumbnail();
    // Takes the place of QDrag::exec, which would block until a real drop. State that exists only
    // during the drag has to be copied here, as the checks run after it has ended.
    QLTexturedImageView::setDragRunner([&](QDrag& running) {
        formats = running.mimeData()->formats();
        data = running.mimeData()->data(kMediaDragType);
        hostVisibleDuringDrag = strip.view()->isVisible();
        fadedDuringDrag = thumbnail->isDragInProgress();
    });
    drag(thumbnail);
    // One format and no other, so a drop target can learn nothing but the identifier, stored as a
    // CBOR string.
    EXPECT_EQ(formats, QStringList{kMediaDragType});
    EXPECT_EQ(QCborValue::fromCbor(data).toString(), QStringLiteral("media-4"));
    EXPECT_FALSE(hostVisibleDuringDrag);
    EXPECT_TRUE(fadedDuringDrag);
    // Hiding the strip and fading the thumbnail last only as long as the drag, so both must be
    // undone afterwards.
    EXPECT_TRUE(strip.view()->isVisible());
    EXPECT_FALSE(thumbnail->isDragInProgress());
    EXPECT_EQ(document.drawingStates, std::vector<bool>{false});
}

TEST_F(Strip, WidgetThumbnailsDoNotDrag)
{
    uitest::FakeControlsDocument document;
    document.widgetToolBarActive = true;
    bool dragged = false;
    QLTexturedImageView::setDragRunner([&](QDrag&) { dragged = true; });
    // The same gesture as in the test above, so only the active widget tool bar can be the reason
    // that no drag starts.
    drag(itemView(1, 4)->thumbnail());
    EXPECT_FALSE(dragged);
    EXPECT_TRUE(strip.view()->isVisible());
}

TEST_F(Strip, DeletingDuringATitleEditEndsTheEditFirst)
{
    // The host has to be the active window for the title editor to receive the keyboard focus.
    ASSERT_TRUE(uitest::showActive(&host));
    QLMultimediaItemView* view = itemView(1, 1);
    view->caption()->startEditing();
    ASSERT_NE(view->caption()->editor(), nullptr);
    view->caption()->editor()->setText(QStringLiteral("Renamed"));
    QTest::mouseClick(view->deleteButton(), Qt::LeftButton);
    // The new title is delivered with index 1 although Return was never pressed: the click on the
    // delete button ends the edit and keeps its text.
    EXPECT_EQ(toolbar.titles, QStringList{"1 Renamed"});
    EXPECT_EQ(toolbar.deleted, QList<int>{1});
    EXPECT_EQ(view->caption()->editor(), nullptr);
}

TEST_F(Strip, MediaDidDeleteReachesTheDelegate)
{
    // The index travels in userInfo and the sender is null, so the strip must act on the payload
    // alone.
    platform::NotificationCenter::defaultCenter().post(kDeleteMediaNotification, nullptr, {{kNotificationObjectKey, 5}});
    EXPECT_EQ(toolbar.deleted, QList<int>{5});
}

}  // namespace
