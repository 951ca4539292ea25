/*
 * Checks a drawing page: its paper sizes and defaults, its margins, units and background image,
 * its word list, its views and its stack of layers. Most page setters are judged from outside, by
 * counting the notifications the page posts and by reading what a fake view or wallet recorded.
 * The layer tests start from PageFixture, whose one layer is already active and whose undo stack
 * is empty. Views and wallets are plain local objects, so a test unhooks them before they go out
 * of scope or lets the page die first.
 */
#include "CanvasFakes.h"
#include "canvas/QLCanvasNotifications.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct PaperCase {
    const char* name;
    // Takes true for portrait and false for landscape.
    QSizeF (*size)(bool);
    QSizeF portrait;
};

class PaperSizeTest : public testing::TestWithParam<PaperCase> {};

TEST_P(PaperSizeTest, PortraitAndLandscape)
{
    const QSizeF portrait = GetParam().size(true);
    const QSizeF landscape = GetParam().size(false);
    EXPECT_NEAR(portrait.width(), GetParam().portrait.width(), 0.01);
    EXPECT_NEAR(portrait.height(), GetParam().portrait.height(), 0.01);
    EXPECT_EQ(landscape, portrait.transposed());
}

// Each width is half the long side of the size before it: A4's 842.60 gives A5's 421.30. The
// figures are rounded to two decimals, which is why the test allows 0.01. The last argument names
// the test instances after the paper.
INSTANTIATE_TEST_SUITE_P(Iso, PaperSizeTest,
                         testing::Values(PaperCase{"A0", &QLCanvasDrawing::isoA0PaperSize, {2383.94, 3370.40}},
                                         PaperCase{"A1", &QLCanvasDrawing::isoA1PaperSize, {1685.20, 2383.94}},
                                         PaperCase{"A2", &QLCanvasDrawing::isoA2PaperSize, {1191.97, 1685.20}},
                                         PaperCase{"A3", &QLCanvasDrawing::isoA3PaperSize, {842.60, 1191.97}},
                                         PaperCase{"A4", &QLCanvasDrawing::isoA4PaperSize, {595.99, 842.60}},
                                         PaperCase{"A5", &QLCanvasDrawing::isoA5PaperSize, {421.30, 595.99}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasDrawing, A4LandscapeAndNamedSizes)
{
    const QSizeF a4 = QLCanvasDrawing::isoA4PaperSize(false);
    EXPECT_NEAR(a4.width(), 842.60, 0.01);
    EXPECT_NEAR(a4.height(), 595.99, 0.01);
    // An unknown name gives an empty size. This lookup has to come before the registration, which
    // is static and so not tied to a page.
    EXPECT_EQ(QLCanvasDrawing::paperSizeWithName("Letter"), QSizeF(0, 0));
    QLCanvasDrawing::registerPaperSize(QSizeF(612, 792), "Letter");
    EXPECT_EQ(QLCanvasDrawing::paperSizeWithName("Letter"), QSizeF(612, 792));
}

TEST(CanvasDrawing, NewPageDefaults)
{
    const auto page = QLCanvasDrawing::create();
    EXPECT_NEAR(page->drawingSize().width(), 1685.20, 0.01);
    EXPECT_NEAR(page->drawingSize().height(), 1191.97, 0.01);
    EXPECT_EQ(page->pageOrientation(), 0);
    EXPECT_EQ(page->leftMargin(), 25.0f);
    EXPECT_EQ(page->paperColour(), platform::Color::whiteColor());
    EXPECT_EQ(page->backgroundImagePosition(), 4);
    EXPECT_EQ(page->imageStretchOptions(), 1);
    EXPECT_EQ(page->activeTool(), 50u);
    EXPECT_TRUE(page->snapsToGrid());
    EXPECT_EQ(page->activeLayer(), nullptr);
    EXPECT_EQ(page->undoManager(), nullptr);
    EXPECT_TRUE(page->clozeToolItems()->isEmpty());
    EXPECT_EQ(page->drawingInfo().value(kQLDrawingInfoDrawingRevision), "A");
    // The orientation follows from the size given: a page taller than wide starts as 1, while the
    // wide default page above starts as 0.
    EXPECT_EQ(QLCanvasDrawing::create(QSizeF(768, 1024))->pageOrientation(), 1);
}

// The counter is shared by all callers, so the test reads its current value instead of expecting a
// fixed one. From "A2-000007-0001" the section between the dashes is "000007", n is 7, and the
// next number must be "A2-000008-0001".
TEST(CanvasDrawing, DrawingNumbersCount)
{
    const QString first = QLCanvasDrawing::defaultDrawingInfo().value(kQLDrawingInfoDrawingNumber).toString();
    const QString second = QLCanvasDrawing::defaultDrawingInfo().value(kQLDrawingInfoDrawingNumber).toString();
    const int n = first.section('-', 1, 1).toInt();
    EXPECT_TRUE(first.startsWith("A2-00000"));
    EXPECT_EQ(second, QStringLiteral("A2-00000%1-0001").arg(n + 1));
}

// An unchanged or empty size is not applied and posts no "will change", yet "did change" is still
// posted, which makes 0 and 2 after the first two calls. A real change adds one of each.
TEST(CanvasDrawing, SizeNotifications)
{
    const auto page = QLCanvasDrawing::create(QSizeF(100, 50));
    NotificationCount will(kQLDrawingWillChangeSize, page.get());
    NotificationCount did(kQLDrawingDidChangeSize, page.get());
    page->setDrawingSize(QSizeF(100, 50));
    page->setDrawingSize(QSizeF(0, 0));
    EXPECT_EQ(will.count, 0);
    EXPECT_EQ(did.count, 2);
    EXPECT_EQ(page->drawingSize(), QSizeF(100, 50));
    page->setDrawingSize(QSizeF(200, 50));
    EXPECT_EQ(will.count, 1);
    EXPECT_EQ(did.count, 3);
}

// Asking for portrait swaps the sides of a wide page and refits the view. Going back to 0 only
// stores the value: the page stays 768 by 1024.
TEST(CanvasDrawing, OrientationTurnsOnlyTowardsPortrait)
{
    const auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    FakeView view;
    page->attachView(&view);
    page->setPageOrientation(1);
    EXPECT_EQ(page->drawingSize(), QSizeF(768, 1024));
    EXPECT_EQ(view.fittedTo, QSizeF(768, 1024));
    page->setPageOrientation(0);
    EXPECT_EQ(page->drawingSize(), QSizeF(768, 1024));
    EXPECT_EQ(page->pageOrientation(), 0);
    // The view is declared after the page and is destroyed first, so the page must let go of its
    // pointer here.
    page->detachView(&view);
}

// The arguments are left, top, right and bottom. On a 200 by 100 page the interior is 200 - 10 -
// 30 = 160 wide and 100 - 20 - 5 = 75 high, so its lower edge, where y 500 is pinned, lies at 95.
// Four margins set together post one notification.
TEST(CanvasDrawing, MarginsAndInterior)
{
    const auto page = QLCanvasDrawing::create(QSizeF(200, 100));
    NotificationCount will(kQLDrawingWillChangeMargins, page.get());
    NotificationCount did(kQLDrawingDidChangeMargins, page.get());
    page->setMargins(10, 20, 30, 5);
    EXPECT_EQ(will.count, 1);
    EXPECT_EQ(did.count, 1);
    EXPECT_EQ(page->interior(), QRectF(10, 20, 160, 75));
    EXPECT_EQ(page->pinPointToInterior(QPointF(-5, 500)), QPointF(10, 95));
}

// A zero factor or a null name leaves the units alone and posts nothing. "Furlongs" shortens to
// its first two letters in lower case, whereas "Pixels" gives "px" and not "pi".
TEST(CanvasDrawing, UnitsAreIgnoredWithoutAFactor)
{
    const auto page = QLCanvasDrawing::create();
    NotificationCount changed(kQLDrawingUnitsDidChange, page.get());
    page->setDrawingUnits("Inches", 0);
    page->setDrawingUnits(QString(), 72);
    EXPECT_EQ(changed.count, 0);
    page->setDrawingUnits("Furlongs", 1e5f);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(page->abbreviatedDrawingUnits(), "fu");
    page->setDrawingUnits("Pixels", 1);
    EXPECT_EQ(page->abbreviatedDrawingUnits(), "px");
}

TEST(CanvasDrawing, BackgroundImageLoadsFromRegularFilesOnly)
{
    const auto page = QLCanvasDrawing::create();
    const QString path = QDir::temp().filePath("background-test.png");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(path));
    page->setBackgroundImagePath(path);
    EXPECT_EQ(page->backgroundImage().size(), QSize(4, 3));
    page->setBackgroundImagePath(QDir::tempPath());
    EXPECT_TRUE(page->backgroundImage().isNull());
    // Reading this device never reaches an end, so the page has to reject it before loading. The
    // path is kept even though the image is null.
    page->setBackgroundImagePath("/dev/zero");
    EXPECT_TRUE(page->backgroundImage().isNull());
    EXPECT_EQ(page->backgroundImagePath(), "/dev/zero");
    QFile::remove(path);
}

// Page and wallet hold the same list object, so an edit through the page shows in the wallet at
// once. Removing by value takes out the first match only.
TEST(CanvasDrawing, ClozeListIsTheWalletsList)
{
    FakeWallet wallet;
    QLWordWalletService::setShared(&wallet);
    const auto page = QLCanvasDrawing::create();
    FakeView view;
    page->attachView(&view);
    EXPECT_EQ(wallet.words, page->clozeToolItems());
    page->addToClozeList("cat");
    page->addToClozeList("dog");
    page->addToClozeList("cat");
    EXPECT_EQ(*wallet.words, (QStringList{"cat", "dog", "cat"}));
    page->removeFromClozeList("cow");
    EXPECT_EQ(wallet.words->size(), 3);
    page->removeFromClozeList("cat");
    EXPECT_EQ(*wallet.words, (QStringList{"dog", "cat"}));
    page->removeStringFromClozeToolAtIndex(9);
    page->removeStringFromClozeToolAtIndex(0);
    EXPECT_EQ(*wallet.words, (QStringList{"cat"}));
    // One update comes from the setup, three from the additions, two from the removals by value
    // and two from those by index. Removing "cow" or index 9 changes nothing but still counts.
    EXPECT_EQ(wallet.updates, 1 + 3 + 2 + 2);
    page->detachView(&view);
    // The shared service is global and would otherwise keep pointing at this local wallet.
    QLWordWalletService::setShared(nullptr);
}

TEST(CanvasDrawing, ViewsAreAttachedOnceAndDetachedOnDestruction)
{
    // Declared outside the block so that the views outlive the page and can show what its
    // destructor did to them.
    FakeView first;
    FakeView second;
    {
        const auto page = QLCanvasDrawing::create(QSizeF(300, 200));
        page->attachView(&first);
        page->attachView(&first);
        page->attachView(&second);
        EXPECT_EQ(page->views().size(), 2);
        EXPECT_EQ(page->currentView(), &second);
        EXPECT_EQ(first.drawing, page.get());
        EXPECT_EQ(first.fittedTo, QSizeF(300, 200));
        page->setNeedsDisplay(true);
        EXPECT_EQ(first.fullRedisplays, second.fullRedisplays);
        page->detachView(&second);
        EXPECT_EQ(second.drawing, nullptr);
        // Detaching the current view leaves none current; the page does not fall back to the view
        // that is still attached.
        EXPECT_EQ(page->currentView(), nullptr);
    }
    EXPECT_EQ(first.drawing, nullptr);
    EXPECT_EQ(first.textEditingEnds, 1);
}

// Counts the calls a page makes on a layer. A test clears mayBecomeActive to have the layer refuse
// activation.
class CountingLayer : public QLDrawingLayer {
public:
    int becomes = 0;
    int resigns = 0;
    int invalidations = 0;
    bool mayBecomeActive = true;
    bool layerMayBecomeActive() const override { return mayBecomeActive; }
    void layerDidBecomeActiveLayer() override { ++becomes; }
    void layerDidResignActiveLayer() override { ++resigns; }
    void invalidateRenderingCache() override { ++invalidations; }
};

TEST(CanvasDrawing, TheFirstLayerBecomesActive)
{
    PageFixture fixture;
    const auto second = QLDrawingLayer::create<CountingLayer>(fixture.page.get());
    fixture.page->addLayer(second);
    EXPECT_EQ(fixture.page->activeLayer(), fixture.layer.get());
    EXPECT_EQ(fixture.page->countLayers(), 2);
    fixture.page->addLayer(second);
    EXPECT_EQ(fixture.page->countLayers(), 2);
    EXPECT_EQ(fixture.page->topLayer(), second);
    EXPECT_EQ(fixture.page->firstLayerOfClass<QLElementOwnerLayer>(), fixture.layer);
    // Looks at the active layer alone: a CountingLayer is on the page, but the active layer is of
    // another class.
    EXPECT_EQ(fixture.page->activeLayerOfClass<CountingLayer>(), nullptr);
}

TEST(CanvasDrawing, ActiveLayerChangesAreAnnouncedAndMayBeRefused)
{
    PageFixture fixture;
    const auto other = QLDrawingLayer::create<CountingLayer>(fixture.page.get());
    fixture.page->addLayer(other);
    NotificationCount will(kQLDrawingActiveLayerWillChange, fixture.page.get());
    NotificationCount did(kQLDrawingActiveLayerDidChange, fixture.page.get());
    other->mayBecomeActive = false;
    fixture.page->setActiveLayer(other.get());
    EXPECT_EQ(fixture.page->activeLayer(), fixture.layer.get());
    other->mayBecomeActive = true;
    fixture.page->setActiveLayer(other.get());
    EXPECT_EQ(other->becomes, 1);
    EXPECT_TRUE(other->isActive());
    fixture.page->invalidateRenderingCache();
    EXPECT_EQ(other->invalidations, 1);
    fixture.page->removeLayer(other);
    EXPECT_EQ(fixture.page->activeLayer(), nullptr);
    EXPECT_EQ(other->resigns, 1);
    // The refused attempt posts nothing. The switch to the other layer and the removal of that
    // layer while active each post one pair, and after the removal no remaining layer takes over.
    EXPECT_EQ(will.count, 2);
    EXPECT_EQ(did.count, 2);
}

// Index 0 is the bottom. An index past the end is taken as the top, and moving a layer to where it
// already is posts nothing. With a null reference layer, "below" means the top of the stack and
// "above" means the bottom.
TEST(CanvasDrawing, MovingALayerPastTheEndPutsItOnTopAndUndoes)
{
    PageFixture fixture;
    const auto a = fixture.page->addNewLayer<QLDrawingLayer>();
    const auto b = fixture.page->addNewLayer<QLDrawingLayer>();
    fixture.undo->removeAllActions();
    NotificationCount reordered(kQLDrawingDidReorderLayers, fixture.page.get());
    fixture.page->moveLayerToIndex(fixture.layer, 10);
    EXPECT_EQ(fixture.page->topLayer(), fixture.layer);
    EXPECT_EQ(reordered.count, 1);
    fixture.page->moveLayerToTop(fixture.layer);
    EXPECT_EQ(reordered.count, 1);
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(fixture.page->indexOfLayer(fixture.layer.get()), 0);
    fixture.page->moveLayerBelowLayer(a, nullptr);
    EXPECT_EQ(fixture.page->topLayer(), a);
    fixture.page->moveLayerAboveLayer(a, nullptr);
    EXPECT_EQ(fixture.page->bottomLayer(), a);
}

TEST(CanvasDrawing, RemovedLayerComesBackByUndo)
{
    PageFixture fixture;
    fixture.page->removeLayer(fixture.layer);
    EXPECT_EQ(fixture.page->countLayers(), 0);
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(fixture.page->countLayers(), 1);
    EXPECT_EQ(fixture.page->activeLayer(), fixture.layer.get());
}

TEST(CanvasDrawing, ReplacingTheLayersLeavesNoStaleActiveLayer)
{
    PageFixture fixture;
    // Watches the layer without keeping it alive. The fixture's own pointer and the undo steps are
    // dropped as well, so that setLayers() releases the last owner.
    std::weak_ptr<QLDrawingLayer> old = fixture.layer;
    fixture.layer.reset();
    fixture.undo->removeAllActions();
    fixture.page->setLayers({});
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(fixture.page->activeLayer(), nullptr);
    const auto fresh = QLDrawingLayer::create<CountingLayer>(fixture.page.get());
    fixture.page->setLayers({fresh});
    EXPECT_EQ(fixture.page->activeLayer(), fresh.get());
    fixture.page->removeAllLayers();
    EXPECT_EQ(fixture.page->activeLayer(), nullptr);
    EXPECT_FALSE(fixture.undo->canUndo());
}

TEST(CanvasDrawing, UndoStepsOfAPageThatIsGoneDoNothing)
{
    // This first manager only gives the variable its type; the fixture's manager replaces it and
    // then outlives the page.
    auto undo = pageUndoManager();
    {
        PageFixture fixture;
        undo = fixture.undo;
        fixture.addElement(QRectF(0, 0, 5, 5));
        // No endEvent() separates the two additions, so they share one undo group and the single
        // undo() below uses up both.
        fixture.page->addNewLayer<QLDrawingLayer>();
    }
    // The page, its layers and objects are gone; their steps must not touch them.
    // The steps go without leaving anything to redo.
    ASSERT_TRUE(undo->canUndo());
    undo->undo();
    EXPECT_FALSE(undo->canUndo());
    EXPECT_FALSE(undo->canRedo());
    undo->redo();
    EXPECT_FALSE(undo->canUndo());
    EXPECT_FALSE(undo->canRedo());
}

}  // namespace
