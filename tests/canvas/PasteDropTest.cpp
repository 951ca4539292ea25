/*
 * Checks what a layer makes of pasteboard contents that are pasted or dropped on it. Most tests
 * build a pasteboard from pairs of type and data, hand it to the layer's clipboard or to
 * concludeDragOperation, and then look at the objects, the fake document, the alerts and the undo
 * stack. Paste and drop differ on purpose in the expectations: they choose other default fonts and
 * treat file lists and rich text differently. The tests on text boxes also ask the view what it
 * offers while the drag hovers, before the drop is carried out.
 */
#include "ImportFixture.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLLayerClipboard.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLTextShape.h"
#include "platform/KeyedArchiver.h"
#include "platform/LocalizedString.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using platform::Color;

// Archives the objects with the layer's own class registry, as the layer needs to read them back.
// The roots are bare pointers, which stay valid because the caller's list holds the objects during
// the call.
QByteArray objectArchive(const QList<QLDrawableRef>& objects)
{
    QList<const platform::Archivable*> roots;
    for (const QLDrawableRef& object : objects)
        roots.append(object.get());
    return platform::KeyedArchiver::archivedData(QLElementOwnerLayer::objectRegistry(), roots);
}

class PasteAndDrop : public testing::Test {
protected:
    void SetUp() override
    {
        // An empty name and a size of -1 stand for a lesson without a font of its own, so the
        // tests see the built-in defaults unless they set one.
        f.document.fontName.clear();
        f.document.fontSize = -1;
    }
    // Declares the types in the order given, before any data is set. Callers often pass the result
    // as a temporary, which lives until the end of the full call, so the layer has to be done with
    // it by then.
    std::unique_ptr<platform::Pasteboard> board(const QList<QPair<QString, QByteArray>>& contents) const
    {
        auto pasteboard = std::make_unique<platform::Pasteboard>();
        QStringList types;
        for (const auto& entry : contents)
            types.append(entry.first);
        pasteboard->declareTypes(types);
        for (const auto& entry : contents)
            pasteboard->setData(entry.second, entry.first);
        return pasteboard;
    }
    std::shared_ptr<QLDrawableShape> shape(const QRectF& frame) const
    {
        auto s = std::make_shared<QLDrawableShape>();
        // The type serves as a mark: the paste test reads 15 back to tell that the object came
        // through the archive.
        s->setElementType(15);
        s->initWithRect(frame);
        return s;
    }
    // Builds the text/uri-list form, one encoded file URL per line with CRLF after each, the last
    // one included.
    QByteArray uriList(const QStringList& paths) const
    {
        QByteArray list;
        for (const QString& path : paths)
            list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
        return list;
    }
    ImportFixture f;
};

TEST_F(PasteAndDrop, PasteTakesObjectsBeforeText)
{
    const auto original = shape(QRectF(100, 100, 40, 40));
    // The text is declared first, yet the object wins. The order of the types therefore does not
    // decide what is pasted, and the text is not added as well.
    f.layer->clipboard().addContentFromPasteboard(*board({{platform::kPasteboardTypeString, "words"},
                                              {kQLDrawableObjectPasteboardType, objectArchive({original})}}),
                                      0, 0);
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->topObject()->elementType(), 15);
}

TEST_F(PasteAndDrop, PastedTextBecomesAGrowingBoxInTheLessonsOrDefaultFont)
{
    struct Case {
        QString type;
        QByteArray data;
        QString font;
        int size;
        QString expectedFont;
        int expectedSize;
    };
    // A lesson font is used where there is one, as with Courier 30. Otherwise pasted text gets
    // Arial 24, whichever of the three text types it came in.
    const Case cases[] = {
        {platform::kPasteboardTypeRTFD, "<p>Hello <b>there</b></p>", QString(), -1, QStringLiteral("Arial"), 24},
        {platform::kPasteboardTypeString, "plain words", QStringLiteral("Courier"), 30, QStringLiteral("Courier"), 30},
        {platform::kPasteboardTypeRTF, "{\\rtf1 rich words}", QString(), -1, QStringLiteral("Arial"), 24},
    };
    for (const Case& c : cases) {
        f.document.fontName = c.font;
        f.document.fontSize = c.size;
        f.layer->clipboard().addContentFromPasteboard(*board({{c.type, c.data}}), 0, 0);
        auto* box = dynamic_cast<QLAutoResizableTextShape*>(f.layer->topObject().get());
        ASSERT_NE(box, nullptr) << qPrintable(c.type);
        EXPECT_EQ(box->elementType(), kQLElementTypeTextShape);
        EXPECT_EQ(box->currentFontName(), c.expectedFont);
        EXPECT_EQ(box->currentFontSize(), c.expectedSize);
        EXPECT_FALSE(box->string().isEmpty());
        // The first case is HTML under the RTFD type, so a leftover angle bracket would mean that
        // markup was pasted as text.
        EXPECT_FALSE(box->string().contains(QLatin1Char('<')));
        EXPECT_EQ(box->fillColor(), Color::blackColor());
    }
    EXPECT_EQ(f.layer->countObjects(), 3);
}

TEST_F(PasteAndDrop, PastedHtmlLoadsNothingItNames)
{
    // The picture really exists and is readable, so its absence from the box cannot be put down to
    // a missing file.
    const QString secret = f.pngFile(QStringLiteral("secret.png"));
    const QByteArray html = "<p>see <img src=\"" + QUrl::fromLocalFile(secret).toEncoded() + "\"> here</p>";
    f.layer->clipboard().addContentFromPasteboard(*board({{platform::kPasteboardTypeRTFD, html}}), 0, 0);
    auto* box = dynamic_cast<QLTextShape*>(f.layer->topObject().get());
    ASSERT_NE(box, nullptr);
    // An image may leave a placeholder character behind. Once that is removed two spaces remain
    // between the words, which simplified reduces to one.
    EXPECT_EQ(box->string().trimmed().remove(QChar::ObjectReplacementCharacter).simplified(), QStringLiteral("see here"));
}

TEST_F(PasteAndDrop, PastedPictureDataGoesToTheLessonOrItsListedFiles)
{
    f.layer->clipboard().addContentFromPasteboard(*board({{QStringLiteral("image/png"), pngData()}}), 0, 0);
    EXPECT_EQ(f.document.insertedImages.size(), 1);
    EXPECT_EQ(f.layer->countObjects(), 0);
    const QString file = f.pngFile(QStringLiteral("listed.png"));
    // With a file list next to the picture data, the listed files are used and the data is not, so
    // the count of inserted images stays at 1 from the paste before. The list also names a folder,
    // which adds no object.
    f.layer->clipboard().addContentFromPasteboard(
        *board({{QStringLiteral("image/png"), pngData()}, {platform::kPasteboardTypeFileNames, uriList({file, f.scratch.path()})}}),
        0, 0);
    EXPECT_EQ(f.document.insertedImages.size(), 1);
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->topObject()->elementType(), kQLElementTypeImage);
}

TEST_F(PasteAndDrop, PasteSkipsFileNamesPdfAndUnreadablePictures)
{
    const QString file = f.pngFile(QStringLiteral("listed.png"));
    // A file list on its own pastes nothing. The test above shows it being used when picture data
    // lies beside it, and a dropped list needs no such company.
    f.layer->clipboard().addContentFromPasteboard(*board({{platform::kPasteboardTypeFileNames, uriList({file})}}), 0, 0);
    f.layer->clipboard().addContentFromPasteboard(*board({{platform::kPasteboardTypePDF, "%PDF-1.4"}}), 0, 0);
    f.layer->clipboard().addContentFromPasteboard(*board({{QStringLiteral("image/png"), "not a picture"}}), 0, 0);
    EXPECT_EQ(f.layer->countObjects(), 0);
    EXPECT_TRUE(f.document.insertedImages.isEmpty());
}

TEST_F(PasteAndDrop, ADroppedUriListAddsItsLocalFilesOnly)
{
    const QString file = f.pngFile(QStringLiteral("dropped.png"));
    // The web address and the file URL with a host name are not local files, so of the three
    // entries just the first becomes an object.
    const QByteArray list = uriList({file}) + "http://example.com/a.png\r\nfile://remote-host/etc/passwd\r\n";
    f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeFileNames, list}}), QPointF(300, 200), false);
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->topObject()->location(), QPointF(300, 200));
}

TEST_F(PasteAndDrop, ADroppedFileThatMakesNoObjectLeavesTheLessonUnchanged)
{
    const QString file = f.outsideFile(QStringLiteral("notes.xyz"), "x");
    f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeFileNames, uriList({file})}}), QPointF(300, 200), false);
    EXPECT_EQ(f.layer->countObjects(), 0);
    // Looking at the change count matters as much as the object count: a drop that fails must not
    // leave the lesson marked as edited.
    EXPECT_EQ(f.document.changes, 0);
}

TEST_F(PasteAndDrop, DroppedRichTextWithoutAUriListAddsNothing)
{
    // The plain string is there too, but the rich type beside it keeps the drop from making a box.
    // The next test drops a string alone and gets one.
    f.layer->concludeDragOperation(
        *board({{platform::kPasteboardTypeRTFD, "<b>x</b>"}, {platform::kPasteboardTypeString, "x"}}), QPointF(10, 10), false);
    EXPECT_EQ(f.layer->countObjects(), 0);
}

TEST_F(PasteAndDrop, DroppedTextOnAnEmptyPageIsABoxFittedToIt)
{
    f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeString, "Hello"}}), QPointF(100, 120), false);
    auto* box = dynamic_cast<QLTextShape*>(f.layer->topObject().get());
    ASSERT_NE(box, nullptr);
    // Dropped text defaults to Helvetica 20, not the Arial 24 of pasted text. The expected size is
    // measured with the same font, plus 12 in width and 10 in height, so the test holds whichever
    // font the system substitutes.
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(20);
    const QSizeF text = QFontMetricsF(font).size(0, QStringLiteral("Hello"));
    // The drop point is the box's top left corner.
    EXPECT_EQ(box->logicalBounds().topLeft(), QPointF(100, 120));
    EXPECT_DOUBLE_EQ(box->size().width(), text.width() + 12);
    EXPECT_DOUBLE_EQ(box->size().height(), text.height() + 10);
    EXPECT_EQ(box->currentFontName(), QStringLiteral("Helvetica"));
    EXPECT_EQ(box->currentFontSize(), 20);
    EXPECT_GT(f.document.changes, 0);
}

TEST_F(PasteAndDrop, DroppedTextColoursFallBackToThePreviousThenBlack)
{
    const Color red(1, 0, 0), green(0, 1, 0);
    struct Case {
        std::optional<Color> current, previous;
        Color expected;
    };
    // A missing colour and a fully transparent one are both passed over. Clear with green before
    // it gives green, clear with nothing before it gives black, and a visible red is used although
    // green is there.
    const Case cases[] = {
        {std::nullopt, std::nullopt, Color::blackColor()},
        {Color::clearColor(), std::nullopt, Color::blackColor()},
        {Color::clearColor(), green, green},
        {red, green, red},
    };
    f.document.opacityValue = 0.5;
    for (const Case& c : cases) {
        f.document.textFill = c.current;
        f.document.previousTextFill = c.previous;
        f.document.textStroke = c.current;
        f.document.previousTextStroke = c.previous;
        // Empties the page so that the next drop at the same point makes a new box and does not
        // meet the last one.
        f.layer->removeAllObjects();
        f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeString, "w"}}), QPointF(10, 10), false);
        // The colour's own alpha is replaced by the document's opacity of 0.5.
        const Color expected(c.expected.red(), c.expected.green(), c.expected.blue(), 0.5f);
        EXPECT_EQ(f.layer->topObject()->fillColor(), expected);
        EXPECT_EQ(f.layer->topObject()->strokeColor(), expected);
    }
}

// One table for what a drag of text offers over text boxes and what its drop does.
class ClozeDrops : public PasteAndDrop {
protected:
    void SetUp() override
    {
        // The base must run first, since it resets the document's font settings. The holder is
        // declared in this class, so it is destroyed before the base's fixture and its page.
        PasteAndDrop::SetUp();
        holder.resize(1024, 768);
        view = new QLCanvasView(f.page.get(), &holder);
        view->zoomViewToAbsoluteScale(1.0);
        f.page->setDocument(&f.document);
    }
    std::shared_ptr<QLTextShape> box(const QString& text, bool cloze)
    {
        auto shape = QLTextShape::textShapeWithString(text, QRectF(100, 100, 400, 60));
        // Decides whether words may fill gaps in this box. The table below runs the same text with
        // both settings.
        shape->setIsValidToClozeDrop(cloze);
        f.layer->addObject(shape);
        return shape;
    }
    // A page point over the character at the index.
    QPointF over(const QLTextShape& shape, int index) const
    {
        const QRectF box = shape.logicalBounds();
        // Steps through the box until both lookups agree on the index. One takes the page point
        // and the other the point transformed into the shape, and near a glyph's edge they may
        // name different characters.
        for (double y = box.top(); y < box.bottom(); y += 1)
            for (double x = box.left(); x < box.right(); x += 0.5)
                if (shape.characterAtPoint(QPointF(x, y)) == index && shape.glyphIndexAtPoint(shape.transformedPointForPoint(QPointF(x, y))) == index)
                    return QPointF(x, y);
        // ADD_FAILURE marks the test as failed but does not stop it, so a point still has to be
        // returned.
        ADD_FAILURE() << "no point over character " << index;
        return box.center();
    }
    // The view's hover check takes view coordinates while the layer's drop takes page coordinates.
    // Tests that do both convert just for the first.
    QPointF viewPoint(QPointF page) const { return view->mapFromBounds(QRectF(page, QSizeF())).topLeft(); }

    QWidget holder;
    QLCanvasView* view = nullptr;
};

TEST_F(ClozeDrops, WordsLandOnGapsAndPunctuationOnSpaces)
{
    struct Case {
        const char* text;
        bool cloze;
        int index;
        const char* dragged;
        int operation;
        const char* after;
    };
    // In "the ____ sat" index 5 lies in the gap, and the word replaces the whole run of
    // underscores, not one character. In "the dog sat" index 3 is a space, which a comma replaces
    // whether or not the box takes words. The third row offers operation 1 over a box that takes
    // no words, yet the drop changes nothing.
    const Case cases[] = {
        {"the ____ sat", true, 5, "cat", 1, "the cat sat"},
        {"the dog sat", true, 5, "cat", 0, "the dog sat"},
        {"the dog sat", false, 5, "cat", 1, "the dog sat"},
        {"the dog sat", true, 3, ",", 1, "the,dog sat"},
        {"the dog sat", false, 3, ",", 1, "the,dog sat"},
        {"the dog sat", true, 5, "_a", 0, "the dog sat"},
        {"the ____ sat", true, 5, ".", 1, "the . sat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" <- ") + c.dragged);
        const auto shape = box(QString::fromLatin1(c.text), c.cloze);
        // Found before the drop, because the new text moves the characters.
        const QPointF at = over(*shape, c.index);
        const auto pasteboard = board({{platform::kPasteboardTypeString, c.dragged}});
        EXPECT_EQ(view->dragOperationForPasteboard(*pasteboard, viewPoint(at)), c.operation);
        f.layer->concludeDragOperation(*pasteboard, at, false);
        EXPECT_EQ(shape->string(), QString::fromLatin1(c.after));
        // The count shows that a drop over a box does not put a new box on the page, even where
        // the text stayed as it was.
        EXPECT_EQ(f.layer->countObjects(), 1);
        f.layer->removeAllObjects();
    }
}

TEST_F(ClozeDrops, TheGeneralRuleOnEmptyPagesStoryboardsAndInactivePages)
{
    const auto text = board({{platform::kPasteboardTypeString, "word"}});
    const auto symbol = board({{QLDragPropertyLists::kSymbolBankDataType, "+"}});
    EXPECT_EQ(view->dragOperationForPasteboard(*text, viewPoint(QPointF(50, 50))), 1);
    f.document.storyBoard = true;
    EXPECT_EQ(view->dragOperationForPasteboard(*text, viewPoint(QPointF(50, 50))), 0);
    EXPECT_EQ(view->dragOperationForPasteboard(*symbol, viewPoint(QPointF(50, 50))), 1);
    // Switched off again so that the refusals below can come from the inactive page alone. There
    // the symbol is refused too, which the storyboard had let through.
    f.document.storyBoard = false;
    view->setIsPageActive(false);
    EXPECT_EQ(view->dragOperationForPasteboard(*text, viewPoint(QPointF(50, 50))), 0);
    EXPECT_EQ(view->dragOperationForPasteboard(*symbol, viewPoint(QPointF(50, 50))), 0);
}

TEST_F(ClozeDrops, SymbolsGoIntoTheBoxesUnderThePointWithASpaceOnEachSide)
{
    const auto shape = box(QStringLiteral("ab"), false);
    // The two bytes are the UTF-8 form of the one character expected below, so reading them as
    // Latin-1 would fail the check.
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kSymbolBankDataType, QByteArray("\xcf\x80")}}),
                                   over(*shape, 1), false);
    EXPECT_TRUE(shape->string().contains(QStringLiteral(" \u03c0 "))) << qPrintable(shape->string());
    // This point lies outside the box, which spans x 100 to 500 and y 100 to 160. The symbol gets
    // a box of its own, without the added spaces.
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kSymbolBankDataType, "x"}}), QPointF(700, 500), false);
    ASSERT_EQ(f.layer->countObjects(), 2);
    EXPECT_EQ(static_cast<QLTextShape&>(*f.layer->topObject()).string(), QStringLiteral("x"));
}

TEST_F(PasteAndDrop, ADroppedWordLeavesTheWalletOnlyWhenTheWalletDraggedIt)
{
    struct Wallet : FakeWallet {
        // An index of -1 means that the wallet is not the source of the drag. The word dropped
        // first must then leave the page's list alone.
        int index = -1;
        int draggedWordIndex() const override { return index; }
    } wallet;
    QLWordWalletService::setShared(&wallet);
    f.page->setClozeToolItems(std::make_shared<QStringList>(QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeString, "other"}}), QPointF(10, 10), false);
    EXPECT_EQ(f.page->clozeToolItems()->size(), 2);
    wallet.index = 1;
    // A stale index: the page's word there is another one.
    f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeString, "one"}}), QPointF(10, 150), false);
    EXPECT_EQ(f.page->clozeToolItems()->size(), 2);
    f.endEvent();
    // Index 1 holds "two", which matches the dropped word, so it is taken from the list. The index
    // and the word both have to agree.
    f.layer->concludeDragOperation(*board({{platform::kPasteboardTypeString, "two"}}), QPointF(10, 300), false);
    EXPECT_EQ(*f.page->clozeToolItems(), QStringList{QStringLiteral("one")});
    f.endEvent();
    f.undo->undo();
    EXPECT_TRUE(f.page->clozeToolItems()->contains(QStringLiteral("two")));
    // The service keeps a pointer to the local wallet, so it must be cleared before the test
    // returns. The checks above are of the EXPECT kind, which carry on after a failure, so this
    // line is still reached; an ASSERT would skip it.
    QLWordWalletService::setShared(nullptr);
}

TEST_F(PasteAndDrop, DroppedObjectsKeepTheirArrangementAroundTheSnappedPoint)
{
    const QList<QLDrawableRef> dragged = {shape(QRectF(100, 100, 20, 20)), shape(QRectF(200, 150, 20, 20)),
                                          shape(QRectF(150, 300, 20, 20))};
    QList<QPointF> before;
    for (const auto& object : dragged)
        before.append(object->location());
    f.layer->concludeDragOperation(*board({{kQLDrawableObjectPasteboardType, objectArchive(dragged)}}), QPointF(500, 400), false);
    f.endEvent();
    ASSERT_EQ(f.layer->countObjects(), 3);
    // The first object lands on the point and the others keep their distance from it. The second
    // starts (100, 50) away from the first and ends at (600, 450), the third (50, 200) away and
    // ends at (550, 600).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.layer->objectAtIndex(i)->location(), before[i] - before[0] + QPointF(500, 400));
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Drop Objects"));
    // One undo has to take back all three objects together.
    f.undo->undo();
    EXPECT_EQ(f.layer->countObjects(), 0);
}

TEST_F(PasteAndDrop, ADropFromTheSameLayerMovesTheSelection)
{
    const auto object = shape(QRectF(100, 100, 20, 20));
    f.layer->addObject(object);
    // The drop below moves what is selected, so the object must be selected first. The last
    // argument says that the drag began in this layer; with false the archived object would be
    // added as a copy.
    f.layer->replaceSelection(object);
    f.layer->concludeDragOperation(*board({{kQLDrawableObjectPasteboardType, objectArchive({object})}}), QPointF(500, 400), true);
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->topObject()->location(), QPointF(500, 400));
}

TEST_F(PasteAndDrop, ABankCardHasItsTopLeftCornerAtThePointAndIsNotSelected)
{
    const QByteArray card = QLDragPropertyLists::bankCardData({1, 2, QStringLiteral("ing")});
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kBankBoardType, card}}), QPointF(300, 200), false);
    ASSERT_EQ(f.cards.made.size(), 1);
    // The maker gets the text first and then the two numbers, in another order than they have in
    // the card's data.
    EXPECT_EQ(f.cards.made.first(), std::make_tuple(QStringLiteral("ing"), 1, 2));
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->topObject()->logicalBounds().topLeft(), QPointF(300, 200));
    EXPECT_FALSE(f.layer->selectionNotEmpty());
}

TEST_F(PasteAndDrop, AMediaItemIsFetchedFromTheLessonsBank)
{
    // The drag carries just the item's identifier, as a CBOR string. Path and type are looked up
    // in the document's media under that key.
    f.document.media.insert(QStringLiteral("item-7"), {{QStringLiteral("MediaPath"), f.outsideFile(QStringLiteral("a.mp3"), "x")},
                                                       {QStringLiteral("MediaTypeValue"), 3}});
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kMediaDragType, QCborValue(QStringLiteral("item-7")).toCbor()}}),
                                   QPointF(200, 200), false);
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->topObject()->size(), QSizeF(100, 100));
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kMediaDragType, QCborValue(QStringLiteral("other")).toCbor()}}),
                                   QPointF(200, 200), false);
    // An identifier the lesson does not know raises one alert. The successful drop before it must
    // not have raised any.
    EXPECT_EQ(f.alerts.shown, QStringList{platform::localizedString(QStringLiteral("ERROR_OCCURRED_IN_QUILLORA_ALERT"))});
}

TEST_F(PasteAndDrop, MalformedDragValuesAreIgnored)
{
    // The length is given because the second byte is zero, and without it the array would end
    // after the first.
    const QByteArray garbage("\xff\x00\x9f\x12", 4);
    for (const QString& type : {QLDragPropertyLists::kMediaDragType, QLDragPropertyLists::kBankBoardType,
                                QLDragPropertyLists::kSymbolBankDataType}) {
        f.layer->concludeDragOperation(*board({{type, garbage}}), QPointF(10, 10), false);
    }
    // Well-formed CBOR of the wrong kind: a number where an identifier string is expected. The map
    // below is likewise readable but lacks the card's text.
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kMediaDragType, QCborValue(42).toCbor()}}), QPointF(), false);
    QCborMap noData;
    noData.insert(QStringLiteral("BankType"), 1);
    f.layer->concludeDragOperation(*board({{QLDragPropertyLists::kBankBoardType, noData.toCborValue().toCbor()}}), QPointF(), false);
    EXPECT_EQ(f.layer->countObjects(), 0);
    // Unreadable data is dropped silently, unlike a readable identifier that is not in the lesson,
    // which does alert.
    EXPECT_TRUE(f.alerts.shown.isEmpty());
    EXPECT_TRUE(f.cards.made.isEmpty());
}

}  // namespace
