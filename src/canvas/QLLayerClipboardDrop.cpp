// The end of a drop on the page: objects, text, symbols, media-bank items, bank cards and
// files; and the text boxes of recognised handwriting, which take the same text colours.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLClozeDropRules.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLLayerTextEditing.h"
#include "canvas/QLLessonServices.h"
#include "canvas/QLWordWalletService.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextShape.h"
#include "geometry/ColorAdditions.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"

#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace {

// Room around the text of a box made for dropped text.
constexpr double kDroppedTextWidthPadding = 12.0;
constexpr double kDroppedTextHeightPadding = 10.0;
// Room around the text of a box made for recognised handwriting, both ways.
constexpr double kInkTextPadding = 10.0;

// The given alpha replaces that of the colour and is not multiplied with it: a colour at 0.5 with
// an opacity of 0.8 comes out at 0.8.
platform::Color withAlpha(const platform::Color& colour, double alpha)
{
    return platform::Color(colour.red(), colour.green(), colour.blue(), float(alpha));
}

Qt::Alignment qtAlignment(int alignment)
{
    // Codes outside 1 to 3 end up on the left, which includes the 0 passed when there is no
    // lesson.
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

// The size of the text set in the family at the point size.
QSizeF sizeOfText(const QString& text, const QString& fontName, int fontSize)
{
    QFont font(fontName);
    font.setPointSizeF(fontSize);
    // With no flags set, line breaks in the text count, so text of several lines is measured as
    // the width of its widest line and the height of them all.
    return QFontMetricsF(font).size(0, text);
}

// A media item dropped in play mode: from the multimedia strip the lesson goes back to
// authoring with the select tool (the tool too, so that the toolbar's polling keeps the
// select button pressed); from the widget strip the play tool takes over.
void leavePlayModeForMediaDrop(QLCanvasDocument* document)
{
    // Outside play mode a media drop changes neither the mode nor the tool.
    if (document == nullptr || document->currentDocumentMode() != QLCanvasDocument::kPlayMode)
        return;
    switch (document->currentToolbarIdentifier()) {
    case QLCanvasDocument::kMultimediaToolbar:
        document->setCurrentDocumentMode(QLCanvasDocument::kAuthoringMode);
        document->setActiveTool(QLCanvasDocument::kSelectTool);
        // The notification goes out after the mode and the tool are set, so an observer that reads
        // the document finds the new state.
        platform::NotificationCenter::defaultCenter().post(kActiveToolDidChangedToSelectToolNotification, nullptr);
        break;
    case QLCanvasDocument::kWidgetToolbar:
        document->setActiveTool(QLCanvasDocument::kPlayTool);
        break;
    default:
        break;
    }
}

}  // namespace

// One type is chosen from those the layer accepts, and it decides which helper handles the drop.
// The helpers for text, symbols and media can end the drop early with false, which also skips
// marking the document as changed.
bool QLLayerClipboard::concludeDragOperation(const platform::Pasteboard& pasteboard, QPointF point,
                                                  bool fromThisLayer)
{
    const QString type = pasteboard.availableTypeFromArray(mLayer.pasteboardTypes());
    if (type.isNull())
        return false;
    if (type == kQLDrawableObjectPasteboardType) {
        // A move is a deletion followed by adding the archived copies. The pasteboard was filled
        // when the drag began, so removing the originals does not take away what is about to be
        // dropped.
        if (fromThisLayer)
            deleteSelection();
        addObjectsFromPasteboardAtDropLocation(pasteboard, point);
    } else if (type == platform::kPasteboardTypeString) {
        if (!dropString(QString::fromUtf8(pasteboard.dataForType(type)), point))
            return false;
    } else if (type == QLDragPropertyLists::kSymbolBankDataType) {
        const QString symbol = QLDragPropertyLists::symbol(pasteboard.dataForType(type));
        if (symbol.isNull())
            return false;
        dropSymbol(symbol, point);
    } else if (type == QLDragPropertyLists::kMediaDragType) {
        const QString identifier = QLDragPropertyLists::mediaIdentifier(pasteboard.dataForType(type));
        if (identifier.isNull())
            return false;
        leavePlayModeForMediaDrop(mLayer.document());
        QLLessonServices* lesson = mLayer.lessonServices();
        // Without lesson services the media item is still handed to the layer, with an empty map
        // as its information.
        mLayer.addWidgetMedia(lesson != nullptr ? lesson->mediaInfoForDraggedItem(identifier) : QVariantMap(), point);
    } else if (type == QLDragPropertyLists::kBankBoardType) {
        addBankObjectFromPasteBoard(pasteboard, point);
    } else if (pasteboard.types().contains(platform::kPasteboardTypeFileNames)) {
        // Each file that makes an object marks the lesson; one that makes none leaves it as it was.
        for (const QString& file : localFilesOfPasteboard(pasteboard))
            mLayer.addFile(file, point);
        return true;
    }
    mLayer.markDocumentChanged();
    return true;
}

void QLLayerClipboard::addObjectsFromPasteboardAtDropLocation(const platform::Pasteboard& pasteboard, QPointF point)
{
    QLCanvasDrawing* page = mLayer.drawing();
    if (mLayer.lockedOrHidden() || page == nullptr)
        return;
    const auto dropped = platform::KeyedUnarchiver::unarchiveObjects<QLDrawableElement>(
        mLayer.objectRegistry(), pasteboard.dataForType(kQLDrawableObjectPasteboardType));
    // Unreadable or empty data leaves here, before the undo group is opened, so no empty group is
    // left on the undo stack.
    if (!dropped || dropped->isEmpty())
        return;
    // Only the drop point is snapped to the grid. The other objects keep their exact distance from
    // the first and may lie off the grid.
    const QPointF snapped = page->snapToGrid(point);
    platform::UndoManager* undo = mLayer.undoManager();
    if (undo != nullptr)
        undo->beginUndoGrouping();
    QPointF firstLocation;
    bool first = true;
    for (const QLDrawableRef& object : *dropped) {
        const QLDrawableRef copy = object->copy();
        if (first) {
            // The location is read before the move, because the others are placed relative to
            // where the first one stood in the archive.
            firstLocation = copy->location();
            copy->moveToPoint(snapped);
            first = false;
        } else {
            // With the first object at (100, 50), this one at (130, 90) and a snapped point of
            // (200, 200), the target is (230, 240), so the spacing of (30, 40) is kept.
            copy->moveToPoint(copy->location() - firstLocation + snapped);
        }
        mLayer.addObject(copy);
    }
    // The undo manager is optional: without one the objects are added all the same, and only the
    // grouping and the name are left out.
    if (undo != nullptr) {
        undo->endUndoGrouping();
        undo->setActionName(platform::localizedString(QStringLiteral("Drop Objects")));
    }
}

// What happens depends on the text box under the point: none gives a new box, an ordinary one
// accepts only punctuation on a space, and one valid for cloze drops can have a gap filled. False
// tells the caller to end the drop without marking the document.
bool QLLayerClipboard::dropString(const QString& word, QPointF point)
{
    QLTextShape* shape = QLClozeDropRules::textShapeAtPoint(mLayer.availableObjects(), point);
    if (shape == nullptr) {
        addDroppedTextBox(word, point);
        takeDraggedWordFromWallet(word);
        return true;
    }
    const bool punctuation = QLClozeDropRules::beginsWithPunctuation(word);
    if (!shape->isValidToClozeDrop()) {
        // Here only punctuation that lands on a space changes the text, and any other word leaves
        // the box as it was. The drop counts as finished either way.
        if (punctuation && QLClozeDropRules::isSpaceAtPoint(*shape, point)) {
            shape->replaceStringInRange({shape->characterAtPoint(point), 1}, QLRichText::fromPlainText(word));
            shape->refresh();
        }
        return true;
    }
    if (punctuation && QLClozeDropRules::isSpaceAtPoint(*shape, point)) {
        // The range is one character long, so the space is replaced and not kept: a comma dropped
        // on the space of "one two", at index 3, gives "one,two".
        shape->replaceStringInRange({shape->characterAtPoint(point), 1}, QLRichText::fromPlainText(word));
        takeDraggedWordFromWallet(word);
        shape->refresh();
        return false;
    }
    const QLTextRange gap = QLClozeDropRules::wordAtPoint(*shape, point);
    // An empty range at the start is the sign that no word lies under the point.
    if (gap == QLTextRange{0, 0})
        return false;
    if (QLClozeDropRules::isGap(*shape, gap)) {
        shape->replaceStringForClozeToolInRange(gap, word);
        shape->refresh();
    }
    // A word finishes the drop normally whether or not it landed on a gap, while punctuation that
    // reaches this line ends it early.
    return !punctuation;
}

void QLLayerClipboard::takeDraggedWordFromWallet(const QString& word)
{
    QLWordWalletService* wallet = QLWordWalletService::shared();
    QLCanvasDrawing* page = mLayer.drawing();
    // Without a wallet the index is -1, which the test below turns away. That test checks the
    // bounds before it reads the item, so an index left from a longer list cannot read past the
    // end.
    const qsizetype index = wallet != nullptr ? wallet->draggedWordIndex() : -1;
    // Only the wallet's own drag of that very word takes it off the list.
    if (page == nullptr || index < 0 || index >= page->clozeToolItems()->size()
        || page->clozeToolItems()->at(index) != word)
        return;
    page->removeStringFromClozeToolAtIndex(index);
    // The word is captured by value because the undo runs long after this call. The page is looked
    // up again at that time, and nothing is put back if the layer has none. Only the word is
    // handed over, not its former index.
    mLayer.registerUndo<QLElementDrawingLayer>([word](QLElementDrawingLayer& self) {
        if (QLCanvasDrawing* owner = self.drawing())
            owner->addToClozeList(word);
    });
}

platform::Color QLLayerClipboard::shownTextFillColour() const
{
    const QLCanvasDocument* lesson = mLayer.document();
    return lesson != nullptr ? shownColorOrBlack(lesson->textFillColor(), lesson->previousTextFillColor())
                             : platform::Color::blackColor();
}

// The box is only built here. The callers add it to the layer and colour it, since text and
// symbols are coloured differently.
std::shared_ptr<QLTextShape> QLLayerClipboard::droppedTextBox(const QString& text, QPointF point) const
{
    const auto [fontName, fontSize] = documentFontOr(QStringLiteral("Helvetica"), 20);
    const QSizeF measured = sizeOfText(text, fontName, fontSize);
    // The point becomes the top-left corner, and the padding is added once to each dimension: text
    // measured as 40 by 24 gets a box of 52 by 34.
    const std::shared_ptr<QLTextShape> box = QLTextShape::textShapeWithString(
        text, QRectF(point, QSizeF(measured.width() + kDroppedTextWidthPadding, measured.height() + kDroppedTextHeightPadding)));
    box->setElementType(kQLElementTypeTextShape);
    box->setCurrentFontName(fontName);
    box->setCurrentFontSize(fontSize);
    return box;
}

void QLLayerClipboard::addDroppedTextBox(const QString& text, QPointF point)
{
    const std::shared_ptr<QLTextShape> box = droppedTextBox(text, point);
    // The box is added before the lesson is looked at, so dropped text appears without a lesson
    // too and keeps the colours it was made with.
    mLayer.addObject(box);
    const QLCanvasDocument* lesson = mLayer.document();
    if (lesson == nullptr)
        return;
    box->setStrokeColor(withAlpha(shownColorOrBlack(lesson->textStrokeColor(), lesson->previousTextStrokeColor()),
                                  lesson->opacity()));
    box->setFillColor(withAlpha(shownTextFillColour(), lesson->opacity()));
}

void QLLayerClipboard::createTextShapeAtPoint(QPointF point, const QVariantMap& info)
{
    const QString text = info.value(QLElementDrawingLayer::kTextShapeStringValueKey).toString();
    // A selected text box takes the text at its end, and the point, the font and the colour below
    // are then not used.
    if (QLTextShape* selected = mLayer.textEditing().selectedTextBox()) {
        selected->appendString(text);
        return;
    }
    const auto [fontName, fontSize] = documentFontOr(QStringLiteral("Helvetica"), 20);
    const QSizeF measured = sizeOfText(text, fontName, fontSize);
    auto box = std::make_shared<QLAutoResizableTextShape>();
    // The padding is the total for each direction, not for each side: text measured as 60 by 22
    // starts in a box of 70 by 32.
    box->initWithRect(QRectF(point, measured + QSizeF(kInkTextPadding, kInkTextPadding)));
    box->setElementType(kQLElementTypeTextShape);
    const QLCanvasDocument* lesson = mLayer.document();
    // Without a lesson the text is opaque black.
    const platform::Color colour = withAlpha(shownTextFillColour(), lesson != nullptr ? lesson->opacity() : 1.0);
    // The conversion above turns a missing value into an empty string. Testing the stored type
    // tells the two apart, so text is set only when a string was really given.
    if (info.value(QLElementDrawingLayer::kTextShapeStringValueKey).typeId() == QMetaType::QString)
        box->setText(text);
    box->setCurrentFontName(fontName);
    box->setCurrentFontSize(fontSize);
    mLayer.addObject(box);
    box->setFillColor(colour);
}

void QLLayerClipboard::dropSymbol(const QString& symbol, QPointF point)
{
    // The spaces keep the symbol apart from the characters on either side. All three parts are
    // filled in by one call, so a percent sign followed by a digit in the symbol is not taken for
    // a placeholder.
    const QString spaced = QStringLiteral("%1%2%3").arg(QStringLiteral(" "), symbol, QStringLiteral(" "));
    bool taken = false;
    for (const QLDrawableRef& object : mLayer.availableObjects()) {
        auto* shape = dynamic_cast<QLTextShape*>(object.get());
        // Only text boxes for which the hit test gives a negative part at the point are offered
        // the symbol.
        if (shape == nullptr || shape->hitPart(point) >= 0)
            continue;
        // The insertion stands on the left of the "or" so that it runs for each matching box. The
        // other way round, it would be skipped once one box had taken the symbol.
        taken = insertSymbolIntoShape(*shape, spaced, point) || taken;
    }
    if (taken)
        return;
    // The new box gets the bare symbol, as there is no neighbouring text to keep it apart from.
    const std::shared_ptr<QLTextShape> box = droppedTextBox(symbol, point);
    mLayer.addObject(box);
    box->setStrokeColor(std::nullopt);
    // The colour keeps its own alpha here, whereas a box made for dropped text takes the opacity
    // of the lesson.
    box->setFillColor(shownTextFillColour());
}

// The insertion index comes from the character rectangles when the two lookups below disagree, and
// from the glyph index when they agree. An empty box is filled and then formatted. False means
// that no place was found, which lets the caller make a new box.
bool QLLayerClipboard::insertSymbolIntoShape(QLTextShape& shape, const QString& spaced, QPointF point)
{
    const QLRichText inserted = QLRichText::fromPlainText(spaced);
    const int character = shape.characterAtPoint(point);
    // The glyph lookup and the rectangles work on the transformed point, while the character
    // lookup takes the page point as it is.
    const QPointF textPoint = shape.transformedPointForPoint(point);
    const int glyph = shape.glyphIndexAtPoint(textPoint);
    const int length = int(shape.string().size());
    if (character != glyph && length > 0) {
        const QList<QRectF> rects = shape.rectArrayOfChars();
        // The search runs from the last character back and compares x only. With rectangles from 0
        // to 10, 10 to 20 and 20 to 30, an x of 35 lies past the last one and appends, while an x
        // of 14 passes over index 2 and inserts before index 1.
        for (qsizetype n = rects.size() - 1; n >= 0; --n) {
            const QRectF& r = rects.at(n);
            // The right edge loses its fraction: a rectangle at 10.5 with a width of 8.2 ends at
            // 18, so an x of 18.4 already counts as beyond it.
            const int right = int(r.x() + r.width());
            if (right < textPoint.x()) {
                shape.replaceStringInRange({length, 0}, inserted);
                return true;
            }
            if (r.x() <= textPoint.x() && textPoint.x() <= right) {
                shape.replaceStringInRange({int(n), 0}, inserted);
                return true;
            }
        }
        // The point lies to the left of the rectangles, or there were none to compare with.
        return false;
    }
    if (length > 0) {
        // The index is capped at the length of the text, so a glyph index past the end appends.
        shape.replaceStringInRange({std::min(glyph, length), 0}, inserted);
        return true;
    }
    shape.replaceStringInRange({0, 0}, inserted);
    const QLCanvasDocument* lesson = mLayer.document();
    QTextCursor all(&shape.text());
    // The box was empty before the insertion, so selecting the whole document formats just the new
    // text.
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    QFont font(shape.activeFontName());
    font.setPointSizeF(shape.activeFontSize());
    format.setFont(font);
    // Only the lesson's own text colour is used. Without one no foreground is set, and merging
    // leaves the existing one in place.
    if (lesson != nullptr && lesson->textFillColor())
        format.setForeground(withAlpha(*lesson->textFillColor(), lesson->opacity()).toQColor());
    all.mergeCharFormat(format);
    QTextBlockFormat paragraph;
    paragraph.setAlignment(qtAlignment(lesson != nullptr ? lesson->currentTextAlignment() : 0));
    all.mergeBlockFormat(paragraph);
    shape.refresh();
    return true;
}

void QLLayerClipboard::addBankObjectFromPasteBoard(const platform::Pasteboard& pasteboard, QPointF point)
{
    const std::optional<QLDragPropertyLists::BankCard> card =
        QLDragPropertyLists::bankCard(pasteboard.dataForType(QLDragPropertyLists::kBankBoardType));
    QLBankCardMaker* maker = QLBankCardMaker::shared();
    // The data, the card maker and then the card itself are checked before anything changes, so a
    // failed drop keeps the selection and opens no undo group.
    if (!card || maker == nullptr)
        return;
    const QLDrawableRef shape = maker->cardWithString(card->data, card->bankType, card->bankSubType);
    if (shape == nullptr)
        return;
    mLayer.deselectAll();
    platform::UndoManager* undo = mLayer.undoManager();
    if (undo != nullptr)
        undo->beginUndoGrouping();
    // Half the size is added so that the drop point becomes the top-left corner: a card of 120 by
    // 80 dropped at (300, 200) is moved to (360, 240).
    shape->moveToPoint(point + QPointF(shape->size().width() / 2, shape->size().height() / 2));
    mLayer.addObject(shape);
    if (undo != nullptr)
        undo->endUndoGrouping();
}
