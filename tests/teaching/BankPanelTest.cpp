// The bank panels over the shipped bank files, and their tiles dragged onto a real canvas view.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLTeachingPanels.h"
#include "drawables/QLTextShape.h"
#include "platform/ArchiveRegistry.h"
#include "platform/DistributedCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"
#include "support/WaitFor.h"
#include "teaching/QLBankPanelRegistry.h"
#include "teaching/QLBankPanels.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/QLTileView.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLControlsNotifications.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCborMap>
#include <QCborValue>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Takes the list by value, so the caller's small letters survive; the loop writes through a
// reference into that copy.
QStringList upper(QStringList items)
{
    for (QString& item : items)
        item = item.toUpper();
    return items;
}

bool activated(QLButtonWithCap* button)
{
    return button->capCell().isActivated();
}

// The state is moved away from its defaults first (capitals and the third group for words, other
// groups for symbols and numbers), so the checks can only pass if prepareForShowing puts it back.
TEST(BankPanels, EachOpeningStartsFromThePanelsFirstGroup)
{
    QLWordBuilderViewController words;
    QLWordBuilderBankDS wordBank;
    words.upperCase();
    words.endings();
    words.prepareForShowing();
    EXPECT_FALSE(words.isCapital());
    // Types count from 1 and group buttons from 0: button 0 goes with type 1, and button 2 with
    // type 3.
    EXPECT_EQ(words.currentType(), 1);
    // The data source gives an optional list; the dereference relies on the shipped bank having
    // been read.
    EXPECT_EQ(words.tileView()->items(), *wordBank.beginGroupItems());
    EXPECT_TRUE(activated(words.groupButton(0)));
    EXPECT_FALSE(activated(words.groupButton(2)));
    // The case button that matches the letters shown is disabled, so only the other case can be
    // chosen.
    EXPECT_FALSE(words.smallLetterButton()->isEnabled());
    EXPECT_TRUE(words.capitalLetterButton()->isEnabled());

    QLSymbolsViewController symbols;
    QLSymbolBankDS symbolBank;
    symbols.punctuation();
    symbols.prepareForShowing();
    EXPECT_EQ(symbols.tileView()->items(), *symbolBank.mathSymbols());

    QLPlaceValueCardViewController numbers;
    QLPlaceValueCardsDS numberBank;
    numbers.decimalNumbers();
    EXPECT_EQ(numbers.tileView()->items(), *numberBank.decimals());
    numbers.view()->show();
    // A scroll bar without a range has a maximum of 0, and the later check for 0 would then prove
    // nothing. The view is therefore shown before the bar is moved to its end.
    numbers.scrollView()->verticalScrollBar()->setValue(numbers.scrollView()->verticalScrollBar()->maximum());
    numbers.prepareForShowing();
    EXPECT_EQ(numbers.tileView()->items(), *numberBank.wholeNumbers());
    EXPECT_EQ(numbers.scrollView()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(numbers.bankView()->bankType(), 2);
    // This panel reports subtype 0, where the word builder numbers its groups from 1.
    EXPECT_EQ(numbers.bankView()->bankSubtype(), 0);
}

TEST(BankPanels, PressingTheActiveGroupButtonAgainRefreshesTheTilesOnly)
{
    QLWordBuilderViewController words;
    words.middles();
    // The picked tile serves as the marker: a refresh resets the active index to -1, while the
    // button and the subtype must stay as they were.
    words.tileView()->setActiveIndex(2);
    QLButtonWithCap* middles = words.groupButton(1);
    middles->sendAction();
    EXPECT_EQ(words.tileView()->activeIndex(), -1);
    EXPECT_EQ(words.activatedButton(), middles);
    EXPECT_TRUE(activated(middles));
    EXPECT_FALSE(activated(words.groupButton(0)));
    EXPECT_EQ(words.bankView()->bankSubtype(), 2);
}

// The case is applied over the bank's own items, so the expected capitals are computed here from
// the data source's list, and going back to small letters must give that list unchanged.
TEST(BankPanels, UpperCaseKeepsTheGroupShown)
{
    QLWordBuilderViewController words;
    QLWordBuilderBankDS bank;
    words.groupButton(2)->sendAction();
    words.capitalLetterButton()->sendAction();
    EXPECT_EQ(words.currentType(), 3);
    EXPECT_EQ(words.tileView()->items(), upper(*bank.endGroupItems()));
    EXPECT_FALSE(words.capitalLetterButton()->isEnabled());
    EXPECT_TRUE(words.smallLetterButton()->isEnabled());
    words.smallLetterButton()->sendAction();
    EXPECT_EQ(words.tileView()->items(), *bank.endGroupItems());
}

// Both windows are faded out by the hide notification, but one is made visible again before the
// show notification. Only the window still hidden may be brought to full opacity.
TEST(BankPanels, HideAndShowBringBackOnlyTheWindowsTheyHid)
{
    QLSymbolsViewController symbols;
    QLWordBuilderViewController words;
    QWidget symbolWindow;
    QWidget wordWindow;
    symbols.view()->setParent(&symbolWindow);
    words.view()->setParent(&wordWindow);
    auto& centre = platform::DistributedCenter::defaultCenter();
    centre.post(kHideChildWindows);
    // The opacity is polled, so the test holds whether the change comes at once or over some time.
    ASSERT_TRUE(waitFor([&] { return symbolWindow.windowOpacity() == 0.0 && wordWindow.windowOpacity() == 0.0; }));
    // At 0.5 this window no longer counts as hidden; were show to restore every window, it would
    // end at 1.0.
    wordWindow.setWindowOpacity(0.5);
    centre.post(kShowChildWindows);
    ASSERT_TRUE(waitFor([&] { return symbolWindow.windowOpacity() == 1.0; }));
    // Qt stores window opacity in steps of 1/255, so 0.5 reads back as about 0.498; hence the
    // tolerance.
    EXPECT_NEAR(wordWindow.windowOpacity(), 0.5, 0.01);
    // The windows were declared after the controllers and are destroyed first. A QWidget deletes
    // its children, so the views must be detached or the controllers would be left with deleted
    // ones.
    symbols.view()->setParent(nullptr);
    words.view()->setParent(nullptr);
}

// The shared dialog window as the canvas sees it.
struct FakeWindow : QLPanelWindow {
    // Only recorded, neither reparented nor owned, so a test can compare it with a controller's
    // view.
    QWidget* content = nullptr;
    QString title;
    bool visible = false;
    bool isVisible() const override { return visible; }
    void setContent(QWidget* view) override { content = view; }
    void setTitle(const QString& text) override { title = text; }
    void floatCentred() override {}
    // Being shown is nothing more than this flag, which isVisible reports back to the code that
    // opens panels.
    void makeKeyAndOrderFront() override { visible = true; }
};

// Ignores which panel is asked for and hands out the same window, so the panels compete for it.
struct FakeWindows : QLPanelWindows {
    FakeWindow window;
    QLPanelWindow* windowForPanel(QLTeachingPanel) override { return &window; }
};

// The zoom can be set by a test to see which drawings follow the document's scale.
struct Lesson : QLCanvasDocument {
    double zoom = 1.0;
    void updateChangeCount(int) override {}
    double canvasZoomScale() const override { return zoom; }
};

// A page in a real canvas view, the teaching tools registered.
class BankDrops : public testing::Test {
protected:
    // Wires the page before the view is built on it: undo manager, document, then a tool layer
    // made active so that it receives the drops. The layer is kept as a raw pointer and relies on
    // the page holding it.
    BankDrops()
    {
        registerTeachingSubsystem(registry);
        QLPanelWindows::setShared(&windows);
        page->setUndoManager(undo);
        page->setDocument(&lesson);
        layer = page->addNewLayer<QLElementDrawingToolLayer>().get();
        page->setActiveLayer(layer);
        holder.resize(1024, 768);
        // The holder is the view's parent and deletes it. The holder is declared after the page,
        // so the view goes before the page it shows.
        view = new QLCanvasView(page.get(), &holder);
        view->zoomViewToAbsoluteScale(1.0);
        QLTeachingPanelControllers::shared()->setCurrentDocument(&lesson);
    }
    // The controllers and the window provider are shared beyond one test, so they must let go of
    // this fixture's lesson and windows before those members are destroyed.
    ~BankDrops() override
    {
        QLTeachingPanelControllers::shared()->documentWillClose(&lesson);
        QLPanelWindows::setShared(nullptr);
        windows.window.content = nullptr;
    }

    // Opens the panel with the text toolbar's tag, as the canvas does.
    template <class Controller>
    Controller& open(int tag, Controller& controller)
    {
        // A panel action does nothing while the shared window is visible, so the flag is cleared
        // to let a second open in the same test take effect.
        windows.window.visible = false;
        layer->performedTextActionForTag(tag);
        EXPECT_EQ(windows.window.content, controller.view());
        return controller;
    }
    // The drag of the tile showing the text, dropped at the page point.
    QByteArray dropTile(QLTileView& tiles, const QString& text, QPointF pagePoint)
    {
        // A text that is not among the tiles gives -1. The expectation records it, and value()
        // below then yields an empty area instead of reading out of range.
        const int index = int(tiles.items().indexOf(text));
        EXPECT_GE(index, 0) << qPrintable(text);
        // The drag is made from the active tile, so the tile must be picked first.
        tiles.setActiveIndex(index);
        const QLTileView::Drag drag = tiles.dragOfActiveTile(tiles.itemAreas().value(index).center());
        if (drag.pasteboard == nullptr)
            return {};
        // Qt's drag events only point at the mime data, so this owner has to outlive both of them.
        const std::unique_ptr<QMimeData> data = drag.pasteboard->mimeDataCopy();
        // The mapping works on rectangles; a zero-sized one carries the page point into view
        // coordinates as its top left corner.
        const QPointF at = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Clears the flag, so that finding it set afterwards shows that the drop was handled.
        dropped.setAccepted(false);
        QApplication::sendEvent(view, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        return data->data(data->formats().value(0));
    }

    platform::ArchiveRegistry registry;
    FakeWindows windows;
    Lesson lesson;
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    QLElementDrawingLayer* layer = nullptr;
    QWidget holder;
    QLCanvasView* view = nullptr;
};

// Follows one tile through the whole path: the capital text and both bank numbers must be in the
// CBOR payload and again in the card made from it. Subtype 1 is the first group, which the panel
// shows on opening.
TEST_F(BankDrops, AnUpperCaseWordBuilderTileBecomesACardThatOneUndoRemoves)
{
    QLWordBuilderViewController& words = open(3055, QLWordBuilderViewController::sharedManager());
    EXPECT_EQ(windows.window.title, QStringLiteral("Word Builder"));
    words.upperCase();
    const QByteArray payload = dropTile(*words.tileView(), QStringLiteral("BL"), QPointF(300, 200));
    const QCborMap map = QCborValue::fromCbor(payload).toMap();
    EXPECT_EQ(map.value(QStringLiteral("Data")).toString(), QStringLiteral("BL"));
    EXPECT_EQ(map.value(QStringLiteral("BankType")).toInteger(), 1);
    EXPECT_EQ(map.value(QStringLiteral("BankSubType")).toInteger(), 1);
    ASSERT_EQ(layer->countObjects(), 1);
    const auto card = std::dynamic_pointer_cast<QLBankShape>(layer->topObject());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->data(), QStringLiteral("BL"));
    EXPECT_EQ(card->bankType(), 1);
    EXPECT_EQ(card->bankSubType(), 1);
    // A single undo has to take the card away, so the drop may register only one undo step.
    undo->undo();
    EXPECT_EQ(layer->countObjects(), 0);
}

TEST_F(BankDrops, APlaceValueTileCarriesNoSubtype)
{
    QLPlaceValueCardViewController& numbers = open(3056, QLPlaceValueCardViewController::sharedManager());
    EXPECT_EQ(windows.window.title, QStringLiteral("Place Value Cards"));
    const QCborMap map = QCborValue::fromCbor(dropTile(*numbers.tileView(), QStringLiteral("300"), QPointF(200, 200))).toMap();
    // The panel's subtype is 0, and the payload leaves the key out instead of storing that 0.
    EXPECT_FALSE(map.contains(QStringLiteral("BankSubType")));
    EXPECT_EQ(map.value(QStringLiteral("BankType")).toInteger(), 2);
    ASSERT_EQ(layer->countObjects(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<QLBankShape>(layer->topObject())->bankType(), 2);
}

TEST_F(BankDrops, ASymbolLandsInTheTextBoxUnderThePoint)
{
    const auto box = QLTextShape::textShapeWithString(QStringLiteral("ab"), QRectF(100, 100, 300, 60));
    box->setElementType(kQLElementTypeTextShape);
    layer->addObject(box);
    QLSymbolsViewController& symbols = open(3029, QLSymbolsViewController::sharedManager());
    EXPECT_EQ(windows.window.title, QStringLiteral("Symbols"));
    dropTile(*symbols.tileView(), QStringLiteral("\u00f7"), box->logicalBounds().center());
    // The count stays at 1 because the symbol goes into the box's text and no card is added.
    EXPECT_EQ(layer->countObjects(), 1);
    EXPECT_TRUE(box->string().contains(QStringLiteral("\u00f7"))) << qPrintable(box->string());
}

TEST_F(BankDrops, WhileTheSharedWindowIsVisibleAnotherPanelsActionDoesNothing)
{
    open(3029, QLSymbolsViewController::sharedManager());
    ASSERT_TRUE(windows.window.visible);
    // Sent directly and not through open, which would clear the visible flag that this test
    // depends on.
    layer->performedTextActionForTag(3055);
    EXPECT_EQ(windows.window.content, QLSymbolsViewController::sharedManager().view());
    EXPECT_EQ(windows.window.title, QStringLiteral("Symbols"));
}

TEST_F(BankDrops, TheDragImageFollowsTheCurrentLessonUntilItCloses)
{
    QLWordBuilderViewController& words = open(3055, QLWordBuilderViewController::sharedManager());
    const QSizeF card = QLBankShape::defaultSizeForString(QStringLiteral("ch"));
    // At zoom 2 the drag image has twice the card's width and height, each rounded to whole
    // pixels.
    lesson.zoom = 2.0;
    EXPECT_EQ(words.bankView()->imageForStringData(QStringLiteral("ch")).size(),
              QSize(qRound(card.width() * 2), qRound(card.height() * 2)));
    // Closing clears the controller's document, and the image falls back to the card's plain size.
    // The fixture's destructor makes the same call again, so closing twice must be harmless.
    QLTeachingPanelControllers::shared()->documentWillClose(&lesson);
    EXPECT_EQ(words.currentDocument(), nullptr);
    EXPECT_EQ(words.bankView()->imageForStringData(QStringLiteral("ch")).size(), card.toSize());
}

}  // namespace
