// The cloze tool, read with me and the word wallet on text boxes of a page shown in a real
// canvas view.

#include "PageFactoryFixture.h"
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextParagraphs.h"
#include "drawables/QLTextShape.h"
#include "platform/ArchiveRegistry.h"
#include "platform/DistributedCenter.h"
#include "platform/Precondition.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"
#include "support/WaitFor.h"
#include "teaching/QLClozeToolController.h"
#include "teaching/QLReadWithMeController.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/QLTileView.h"
#include "teaching/QLWordWalletController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLControlsNotifications.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <libxml/tree.h>

#include <algorithm>
#include <regex>

namespace {

struct TextToolsLesson : QLCanvasDocument {
    void updateChangeCount(int) override {}
};

// Shows one page with an undo manager, a lesson and a single active layer in a canvas view at
// scale 1. The wallet is bound to the page's own word list, not a copy, and set as the shared
// wallet service. A word cut from a box, a tile dropped on the view and the wallet's buttons
// therefore all change the list that words() reads.
class TextTools : public testing::Test {
protected:
    TextTools()
    {
        registerTeachingSubsystem(registry);
        page->setUndoManager(undo);
        page->setDocument(&lesson);
        layer = page->addNewLayer<QLElementDrawingToolLayer>().get();
        page->setActiveLayer(layer);
        holder.resize(1024, 768);
        view = new QLCanvasView(page.get(), &holder);
        view->zoomViewToAbsoluteScale(1.0);
        wallet.setWordsArray(page->clozeToolItems());
        QLWordWalletService::setShared(&wallet);
    }
    // The wallet is a member and dies with the fixture, so the service has to point back at the
    // long-lived manager first.
    ~TextTools() override { QLWordWalletService::setShared(&QLWordWalletController::sharedManager()); }

    std::shared_ptr<QLTextShape> box(const QString& text, const QRectF& frame = QRectF(100, 100, 500, 60))
    {
        auto shape = QLTextShape::textShapeWithString(text, frame);
        shape->setElementType(kQLElementTypeTextShape);
        layer->addObject(shape);
        return shape;
    }
    // A page point over the character at the index.
    static QPointF over(const QLTextShape& shape, int index)
    {
        // Scans the box row by row, 1 point down and half a point across, and takes the first
        // point whose hit test gives the index. The tests thus click by character and do not
        // depend on the widths of the installed font.
        const QRectF bounds = shape.logicalBounds();
        for (double y = bounds.top(); y < bounds.bottom(); y += 1)
            for (double x = bounds.left(); x < bounds.right(); x += 0.5)
                if (shape.characterAtPoint(QPointF(x, y)) == index)
                    return QPointF(x, y);
        ADD_FAILURE() << "no point over character " << index;
        return bounds.center();
    }
    QStringList words() const { return *page->clozeToolItems(); }
    void drop(const QMimeData& data, QPointF pagePoint)
    {
        const QPointF at = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
        // Qt sends a drag enter before a drop, so both are sent here. sendEvent delivers them at
        // once, and the caller can check the result as soon as this returns.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &dropped);
    }

    // Members are destroyed from the last to the first: the wallet goes before the page whose list
    // it edits, the holder takes its child view along while the page is still there, and the page
    // goes before the lesson it points to.
    platform::ArchiveRegistry registry;
    TextToolsLesson lesson;
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    QLElementDrawingLayer* layer = nullptr;
    QWidget holder;
    QLCanvasView* view = nullptr;
    QLWordWalletController wallet;
};

// In "a word, here" index 3 is the o, so the word is cut without its comma and replaced by five
// underscores, whatever its length. A run of underscores alone, of three or of seven, is a gap
// already and stays as it is, while the underscore in a_b belongs to the word and goes with it.
TEST_F(TextTools, ClozeCutsTheClickedWordIntoAGapInOneUndoStep)
{
    struct Case {
        const char* text;
        int clicked;
        const char* after;
        QStringList listed;
    };
    const Case cases[] = {
        {"a word, here", 3, "a _____, here", {QStringLiteral("word")}},
        {"a ___ here", 3, "a ___ here", {}},
        {"a _______ here", 4, "a _______ here", {}},
        {"x a_b y", 3, "x _____ y", {QStringLiteral("a_b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page->clozeToolItems()->clear();
        const auto shape = box(QString::fromUtf8(c.text));
        // Closes the group in which the box was added; otherwise the undo below would take the box
        // back together with the cut.
        undo->closeEventGroup();
        shape->getWordAtPoint(over(*shape, c.clicked));
        undo->closeEventGroup();
        EXPECT_EQ(shape->string(), QString::fromUtf8(c.after));
        EXPECT_EQ(words(), c.listed);
        EXPECT_EQ(wallet.wordWalletView()->items(), c.listed);
        if (!c.listed.isEmpty()) {
            EXPECT_TRUE(shape->isValidToClozeDrop());
            undo->undo();
            EXPECT_EQ(shape->string(), QString::fromUtf8(c.text));
            EXPECT_TRUE(words().isEmpty());
            EXPECT_TRUE(wallet.wordWalletView()->items().isEmpty());
        }
        layer->removeAllObjects();
    }
}

TEST_F(TextTools, ClozeListsAWordCutInTwoPlacesTwice)
{
    const auto shape = box(QStringLiteral("cat and cat"));
    shape->getWordAtPoint(over(*shape, 1));
    // The first cut swaps three letters for five underscores and moves the second cat from 8 to
    // 10, so its index is looked up anew; the click lands on 11.
    shape->getWordAtPoint(over(*shape, shape->string().lastIndexOf(QStringLiteral("cat")) + 1));
    EXPECT_EQ(shape->string(), QStringLiteral("_____ and _____"));
    EXPECT_EQ(words(), (QStringList{QStringLiteral("cat"), QStringLiteral("cat")}));
}

TEST_F(TextTools, WalletAddClearAndRandomizeWorkOnThePagesList)
{
    QLineEdit* field = wallet.wordField();
    EXPECT_FALSE(wallet.addWordButton()->isEnabled());
    field->setText(QStringLiteral("dog"));
    EXPECT_TRUE(wallet.addWordButton()->isEnabled());
    field->clear();
    EXPECT_FALSE(wallet.addWordButton()->isEnabled());
    for (const char* word : {"one", "two", "three", "two"}) {
        field->setText(QString::fromUtf8(word));
        wallet.addWordButton()->sendAction();
    }
    EXPECT_EQ(words(), (QStringList{"one", "two", "three", "two"}));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(wallet.addWordButton()->isEnabled());
    EXPECT_TRUE(wallet.randomizeButton()->isEnabled());

    // Shuffling brings no new strings, so the tile view must reuse the sizes it has and the count
    // must not rise.
    const int measured = wallet.wordWalletView()->measureCount();
    QStringList before = words();
    wallet.randomizeButton()->sendAction();
    QStringList after = words();
    EXPECT_EQ(wallet.wordWalletView()->measureCount(), measured);
    // The shuffled order may even equal the old one, so both lists are sorted and the test checks
    // just that no word was lost or doubled.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);

    wallet.clearButton()->sendAction();
    EXPECT_TRUE(words().isEmpty());
    EXPECT_FALSE(wallet.clearButton()->isEnabled());
    EXPECT_FALSE(wallet.randomizeButton()->isEnabled());

    wallet.addWord(QStringLiteral("alone"));
    wallet.randomize();
    EXPECT_EQ(words(), QStringList{QStringLiteral("alone")});
    // A null word breaks the precondition and throws. The button path avoids this, being off while
    // the field is empty.
    EXPECT_THROW(wallet.addWord(QString()), platform::PreconditionFailure);
}

// The gap covers indexes 4 to 8, so index 5 points into the word before the cut and into the gap
// after it.
TEST_F(TextTools, AWalletWordDraggedIntoAGapFillsItAndLeavesTheList)
{
    const auto shape = box(QStringLiteral("the cat sat"));
    shape->getWordAtPoint(over(*shape, 5));
    // Separates the cut from the drop, so the undo at the end reverts just the drop and puts the
    // word back on the list.
    undo->closeEventGroup();
    ASSERT_EQ(words(), QStringList{QStringLiteral("cat")});
    QLWordWalletView* tiles = wallet.wordWalletView();
    tiles->setActiveIndex(0);
    const QLTileView::Drag drag = tiles->dragOfActiveTile(tiles->itemAreas()[0].center());
    drop(*drag.pasteboard->mimeDataCopy(), over(*shape, 5));
    undo->closeEventGroup();
    EXPECT_EQ(shape->string(), QStringLiteral("the cat sat"));
    EXPECT_TRUE(words().isEmpty());
    undo->undo();
    EXPECT_EQ(words(), QStringList{QStringLiteral("cat")});
}

// Drops the word cat twice, away from any box. Both drops add an object to the layer, but the list
// loses the word just for the drag that the wallet itself started, not for equal text from
// elsewhere.
TEST_F(TextTools, OnlyTheWalletsOwnDragTakesAWordOffTheList)
{
    wallet.addWord(QStringLiteral("dog"));
    wallet.addWord(QStringLiteral("cat"));
    undo->closeEventGroup();
    QLWordWalletView* tiles = wallet.wordWalletView();
    tiles->setActiveIndex(1);
    // Plain text from elsewhere, even the same word while a tile is hovered.
    QMimeData outside;
    outside.setText(QStringLiteral("cat"));
    drop(outside, QPointF(700, 500));
    EXPECT_EQ(words(), (QStringList{"dog", "cat"}));
    EXPECT_EQ(layer->countObjects(), 1);

    // The wallet's own drag, run through the mouse: the drop happens while it runs.
    QLTileView::setDragRunner([this](QDrag& running) { drop(*running.mimeData(), QPointF(700, 300)); });
    const QPointF tile = tiles->itemAreas()[1].center();
    QMouseEvent press(QEvent::MouseButtonPress, tile, tiles->mapToGlobal(tile), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(tiles, &press);
    const QPointF away = tile + QPointF(30, 0);
    QMouseEvent move(QEvent::MouseMove, away, tiles->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tiles, &move);
    // The runner is static state of the tile view and captures this fixture, so it must not stay
    // behind.
    QLTileView::setDragRunner({});
    undo->closeEventGroup();
    EXPECT_EQ(words(), QStringList{QStringLiteral("dog")});
    EXPECT_EQ(layer->countObjects(), 2);
    EXPECT_EQ(wallet.draggedWordIndex(), -1);
    undo->undo();
    EXPECT_EQ(words(), (QStringList{"dog", "cat"}));
}

// The notifications act on the window that holds the wallet's view, so the view is put in a local
// window whose opacity can be watched. The opacity need not change at once, hence the waits.
TEST_F(TextTools, TheWalletWindowComesBackAfterHideAndShow)
{
    QWidget window;
    wallet.view()->setParent(&window);
    auto& centre = platform::DistributedCenter::defaultCenter();
    centre.post(kHideChildWindows);
    ASSERT_TRUE(waitFor([&] { return window.windowOpacity() == 0.0; }));
    centre.post(kShowChildWindows);
    ASSERT_TRUE(waitFor([&] { return window.windowOpacity() == 1.0; }));
    // Takes the view out before the window is destroyed, as a Qt parent deletes its children.
    wallet.view()->setParent(nullptr);
}

TEST_F(TextTools, ALongWalletListShowsTruncatedCells)
{
    // Fills the page's list directly, past addWord, so the wallet has to be told to update.
    for (int i = 0; i < 10000; ++i)
        page->clozeToolItems()->append(QString::number(i));
    page->clozeToolItems()->append(QString(10 * 1024, QLatin1Char('w')));
    wallet.update();
    EXPECT_EQ(wallet.wordWalletView()->itemAreas().size(), 10001);
    EXPECT_FALSE(wallet.wordWalletView()->grab().isNull());
}

// The lift of each word of the box after each click, in points.
class ReadWithMe : public TextTools {
protected:
    // A box whose second line is the first item of a numbered list.
    std::shared_ptr<QLTextShape> numberedBox()
    {
        // The second line starts at 8, after "One two" and its line feed. The range from 8 to 16
        // lies wholly inside it, so the first line gets no marker.
        const auto shape = box(QStringLiteral("One two\n\t1.\tgo now"));
        QLTextAttributes::changeParagraphs(shape->text(), {8, 9}, [](QTextBlockFormat& f) {
            QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDecimal);
        });
        return shape;
    }
    // content.xml of a lesson holding only the box, the page's fresh Id masked.
    static std::string contentXml(const QLTextShape& shape)
    {
        ModelOutput out;
        out.write(shape);
        xmlDocPtr document = xmlNewDoc(BAD_CAST "1.0");
        // The document takes over the root node, so xmlFreeDoc frees the tree; the dumped bytes
        // are a separate buffer and need xmlFree.
        xmlDocSetRootElement(document, out.document.getQuillora()->createNode());
        xmlChar* bytes = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(document, &bytes, &size, "UTF-8", 1);
        std::string text(reinterpret_cast<const char*>(bytes), std::size_t(size));
        xmlFree(bytes);
        xmlFreeDoc(document);
        return std::regex_replace(text, std::regex(R"(<Page Id="[^"]*")"), "<Page Id=\"\"");
    }
    std::vector<double> lifts(const QLTextShape& shape, const QList<int>& wordStarts) const
    {
        std::vector<double> all;
        for (int start : wordStarts)
            all.push_back(QLReadWithMeController::liftAt(shape, start));
        return all;
    }
};

// Each space ends a word, so the double space yields an empty word at 8 and the text has four
// words, though three starts are watched. A click sets the current word to 4 and the one before to
// -4. Click 3 lands on the empty word, click 5 has no word left to lift, and click 6 begins again
// at the first while the others keep their -4.
TEST_F(ReadWithMe, EachClickLiftsTheNextWordAndSinksTheOneBefore)
{
    const auto shape = box(QStringLiteral("One two  three"));
    const QList<int> starts{0, 4, 9};
    const std::vector<std::vector<double>> expected{
        {4, 0, 0},   {-4, 4, 0}, {-4, -4, 0},  // the empty word lifts nothing
        {-4, -4, 4}, {-4, -4, -4},            // click n + 1 only sinks the last word
        {4, -4, -4},                          // n + 2 lifts the first again
    };
    for (std::size_t click = 0; click < expected.size(); ++click) {
        SCOPED_TRACE(click);
        shape->readWithMeAllText();
        EXPECT_EQ(lifts(*shape, starts), expected[click]);
    }
    EXPECT_EQ(QLReadWithMeController::sharedController().wordRanges().size(), 4);
    // The controller is shared across tests, so a reading has to be ended before the test is left.
    QLReadWithMeController::sharedController().resetReading();
    EXPECT_EQ(lifts(*shape, starts), (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(shape->isReadWithMe());
}

// Tabs, commas and carriage returns stay inside a word: the first runs from the leading tab
// through "then", 16 characters, until the line feed at 16. A separator at the very end opens one
// more, empty word, so "a " gives a second range of length 0 at 2.
TEST_F(ReadWithMe, OnlySpacesAndLineFeedsSeparateWords)
{
    const QString text = QStringLiteral("\t1.\tgo,\tnow\rthen\nend");
    EXPECT_EQ(QLReadWithMeController::wordRangeArrayForText(text),
              (QList<QLTextRange>{{0, 16}, {17, 3}}));
    EXPECT_EQ(QLReadWithMeController::wordRangeArrayForText(QStringLiteral("a ")), (QList<QLTextRange>{{0, 1}, {2, 0}}));
    EXPECT_TRUE(QLReadWithMeController::wordRangeArrayForText(QString()).isEmpty());
}

// Two clicks leave the first box at -4 and 4. The first click on the second box must also put the
// first box back to 0, as the controller reads one box at a time.
TEST_F(ReadWithMe, StartingASecondBoxPutsTheFirstBackOnTheLineAndAnEmptyBoxChangesNothing)
{
    const auto first = box(QStringLiteral("first words"), QRectF(100, 100, 400, 60));
    const auto second = box(QStringLiteral("second"), QRectF(100, 300, 400, 60));
    first->readWithMeAllText();
    first->readWithMeAllText();
    second->readWithMeAllText();
    EXPECT_EQ(lifts(*first, {0, 6}), (std::vector<double>{0, 0}));
    EXPECT_EQ(QLReadWithMeController::liftAt(*second, 0), 4);
    const auto empty = box(QString(), QRectF(100, 500, 400, 60));
    empty->readWithMeAllText();
    EXPECT_TRUE(QLReadWithMeController::sharedController().wordRanges().isEmpty());
    QLReadWithMeController::sharedController().resetReading();
}

// Lift and superscript both shift text from the base line and must not be mixed up: reading,
// copying and resetting have to leave the 2 at its offset of 33.
TEST_F(ReadWithMe, TheResetKeepsSuperscriptsAndACopyKeepsNoLift)
{
    const auto shape = box(QStringLiteral("x2 y"));
    QTextCursor cursor(&shape->text());
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat raised;
    raised.setBaselineOffset(33.0);
    cursor.mergeCharFormat(raised);
    const QImage before = view->grab().toImage();
    shape->readWithMeAllText();
    EXPECT_NE(view->grab().toImage(), before);
    const auto copied = std::dynamic_pointer_cast<QLTextShape>(shape->copy());
    EXPECT_EQ(QLReadWithMeController::liftAt(*copied, 0), 0);
    QTextCursor copiedCursor(&copied->text());
    // charFormat() describes the character before the cursor, so position 2 reads the 2, and
    // position 1 further down reads the x.
    copiedCursor.setPosition(2);
    EXPECT_DOUBLE_EQ(copiedCursor.charFormat().baselineOffset(), 33.0);
    QLReadWithMeController::sharedController().resetReading();
    cursor.setPosition(2);
    EXPECT_DOUBLE_EQ(cursor.charFormat().baselineOffset(), 33.0);
    cursor.setPosition(1);
    // The reset must drop the property from the x, not set it to 0, so that no trace of the
    // reading stays in its format.
    EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::TextBaselineOffset));
}

// The number rises together with the word behind it, as one word from 8 to 13. Four words take
// four clicks, and the fifth sinks the last one.
TEST_F(ReadWithMe, ANumberedLineIsReadWithItsNumberAndStaysAListLine)
{
    const auto shape = numberedBox();
    const QList<int> starts{0, 4, 8, 15};  // "\t1.\tgo" is one word
    const std::vector<std::vector<double>> expected{
        {4, 0, 0, 0}, {-4, 4, 0, 0}, {-4, -4, 4, 0}, {-4, -4, -4, 4}, {-4, -4, -4, -4}};
    for (std::size_t click = 0; click < expected.size(); ++click) {
        SCOPED_TRACE(click);
        shape->readWithMeAllText();
        EXPECT_EQ(lifts(*shape, starts), expected[click]);
    }
    EXPECT_EQ(QLReadWithMeController::liftAt(*shape, 12), -4);
    QLReadWithMeController::sharedController().resetReading();
    EXPECT_EQ(lifts(*shape, starts), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(shape->text().toPlainText(), QStringLiteral("One two\n\t1.\tgo now"));
    // The marker belongs to the paragraph, so lifting and resetting characters must leave it
    // alone.
    EXPECT_EQ(QLTextParagraphs::markerFormatAt(shape->text(), 8), QLTextMarkers::kDecimal);
    EXPECT_TRUE(QLTextParagraphs::markerFormatAt(shape->text(), 0).isEmpty());
}

// Writes the same box before, during and after a reading and expects identical XML, so a lift must
// not reach the saved content.
TEST_F(ReadWithMe, SavingWhileReadingWritesWhatSavingAfterTheResetWrites)
{
    const auto shape = numberedBox();
    const std::string unread = contentXml(*shape);
    ASSERT_NE(unread.find("<List"), std::string::npos);
    shape->readWithMeAllText();
    shape->readWithMeAllText();
    shape->readWithMeAllText();
    // The third click lifts the numbered word at 8; if nothing were lifted here, equal XML would
    // prove nothing.
    ASSERT_EQ(QLReadWithMeController::liftAt(*shape, 8), 4);
    const std::string whileReading = contentXml(*shape);
    QLReadWithMeController::sharedController().resetReading();
    EXPECT_EQ(whileReading, contentXml(*shape));
    EXPECT_EQ(whileReading, unread);
}

}  // namespace
