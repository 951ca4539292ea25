// Lesson text onto the canvas: a "Text" element's flow document becomes the text of a text
// box, one line per paragraph and per list item; a list item's line begins with its marker
// (tab, marker, tab) and its paragraph carries the list's marker format.

#include "factory/QLPageFactory.h"

#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "factory/QLTextConversionState.h"
#include "factory/QLTextFonts.h"
#include "factory/QLTextHeldCharacters.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// The size a text is drawn at when no level of it names one.
constexpr double kUnnamedFontSize = 12.0;

const std::string* valueOf(const QLAttribute* attribute)
{
    return attribute != nullptr ? &attribute->text() : nullptr;
}

// The nearest level's value: the first present one.
const std::string* nearest(std::initializer_list<const QLAttribute*> levels)
{
    for (const QLAttribute* level : levels)
        if (level != nullptr)
            return &level->text();
    return nullptr;
}

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

double sizeOf(const std::string& text)
{
    const double size = fromString<double>(text);
    return std::isfinite(size) ? size : 0.0;
}

// What a piece of text is formatted from; null members are unknown.
struct PieceAttributes {
    const std::string* family = nullptr;
    std::optional<double> size;
    const std::string* weight = nullptr;
    const std::string* style = nullptr;
    const std::string* colour = nullptr;
    bool underline = false;
    int superscript = 0;
};

bool isStated(const std::string* value)
{
    return value != nullptr && *value != "Normal";
}

QTextCharFormat formatOf(const PieceAttributes& piece)
{
    QTextCharFormat format;
    QLTextFonts::applyFont(format, piece.family != nullptr ? qText(*piece.family) : QString(),
                           piece.size.value_or(kUnnamedFontSize), isStated(piece.weight), isStated(piece.style));
    if (piece.colour != nullptr)
        format.setForeground(QLPageFactory::colorFromModelText(*piece.colour).toQColor());
    return format;
}

// The marker piece of a list line: font and colour only.
QTextCharFormat markerFormatOf(const QTextCharFormat& piece)
{
    QTextCharFormat marker = piece;
    marker.clearProperty(QTextFormat::TextUnderlineStyle);
    marker.clearProperty(QTextFormat::FontUnderline);
    QLTextAttributes::setSuperscript(marker, 0);
    return marker;
}

QTextCharFormat textFormatOf(const PieceAttributes& piece)
{
    QTextCharFormat format = formatOf(piece);
    format.setFontUnderline(piece.underline);
    QLTextAttributes::setSuperscript(format, piece.superscript);
    return format;
}

int baselineOffset(const QLRun& run)
{
    const std::string* baseline = valueOf(run.baselineAlignment());
    if (baseline == nullptr)
        return 0;
    if (*baseline == "Superscript")
        return 2;
    if (*baseline == "Subscript")
        return -2;
    return 0;
}

struct Piece {
    QString text;
    QTextCharFormat format;
};

// The pieces of a paragraph with runs: each run formatted from itself, its paragraph and
// the document; a family, size or colour that no level names is the previous run's.
QList<Piece> runPieces(QLParagraph& paragraph, const QLFlowDocument& flow)
{
    QList<Piece> pieces;
    PieceAttributes previous;
    QLList<QLRun*>& runs = *paragraph.elementContainer();
    for (int i = 0; i < runs.Count(); ++i) {
        const QLRun& run = *runs.ElementAtIndex(i);
        PieceAttributes piece;
        piece.family = nearest({run.fontFamily(), paragraph.fontFamily(), flow.fontFamily()});
        if (piece.family == nullptr)
            piece.family = previous.family;
        if (const std::string* size = nearest({run.fontSize(), paragraph.fontSize(), flow.fontSize()}))
            piece.size = sizeOf(*size);
        else
            piece.size = previous.size;
        piece.weight = nearest({run.fontWeight(), paragraph.fontWeight(), flow.fontWeight()});
        piece.colour = nearest({run.foreground(), paragraph.foreground(), flow.foreground()});
        if (piece.colour == nullptr)
            piece.colour = previous.colour;
        piece.style = valueOf(run.fontStyle());
        piece.underline = run.runtextdecoration() != nullptr;
        piece.superscript = baselineOffset(run);
        pieces.append({qText(run.characters()), textFormatOf(piece)});
        previous = piece;
    }
    return pieces;
}

// A paragraph without runs is one piece of its own text, formatted by the paragraph alone
// (its colour also by the document).
Piece ownPiece(const QLParagraph& paragraph, const QLFlowDocument& flow)
{
    PieceAttributes piece;
    piece.family = valueOf(paragraph.fontFamily());
    if (const std::string* size = valueOf(paragraph.fontSize()))
        piece.size = sizeOf(*size);
    piece.weight = valueOf(paragraph.fontWeight());
    piece.style = valueOf(paragraph.fontStyle());
    piece.colour = nearest({paragraph.foreground(), flow.foreground()});
    piece.underline = paragraph.textDecoration() != nullptr;
    return {qText(paragraph.characters()), textFormatOf(piece)};
}

// "Left", "Right", "Center", "Justify"; any other text is the natural alignment.
Qt::Alignment alignmentOf(const std::string& text)
{
    static const char* const names[] = {"Left", "Right", "Center", "Justify"};
    for (int code = 0; code < 4; ++code)
        if (text == names[code])
            return QLTextAttributes::alignmentForCode(code);
    return Qt::AlignLeading;
}

// Builds a text line by line; the first line goes into the text's first paragraph.
class LineWriter {
public:
    LineWriter(const QLFlowDocument& flow, QTextDocument& text, QLTextConversionState& state)
        : mFlow(flow), mCursor(&text), mState(state)
    {
    }

    // The paragraph as one line, a list item of the state's list when it has one.
    void appendLine(QLParagraph& paragraph)
    {
        const std::string* alignment = nearest({paragraph.textAlignment(), mFlow.textAlignment()});
        QTextBlockFormat block;
        block.setAlignment(alignmentOf(alignment != nullptr ? *alignment : "Left"));
        QList<Piece> pieces = runPieces(paragraph, mFlow);
        if (pieces.isEmpty())
            pieces.append(ownPiece(paragraph, mFlow));
        if (!mState.listMarkerFormat.isEmpty()) {
            QLTextAttributes::setListMarkerFormat(block, mState.listMarkerFormat);
            ++mState.listCounter;
            pieces.prepend({QLTextMarkers::markerString(mState.listMarkerFormat, mState.listCounter),
                            markerFormatOf(pieces.first().format)});
        }
        if (mFirstLine) {
            mCursor.setBlockFormat(block);
            mCursor.setBlockCharFormat(pieces.first().format);
            mFirstLine = false;
        } else {
            mCursor.insertBlock(block, pieces.first().format);
        }
        for (const Piece& piece : pieces)
            QLTextHeldCharacters::insertText(mCursor, piece.text, piece.format);
    }

private:
    const QLFlowDocument& mFlow;
    QTextCursor mCursor;
    QLTextConversionState& mState;
    bool mFirstLine = true;
};

// "{" + the style in lower case + "}"; empty for a list without a style.
QString markerFormatForStyle(const QLTextList& list)
{
    const std::string* style = valueOf(list.markerStyle());
    if (style == nullptr || style->empty())
        return {};
    return QLatin1Char('{') + qText(*style).toLower() + QLatin1Char('}');
}

}  // namespace

void QLPageFactory::readTextContent(const QLFlowDocument& flow, QTextDocument& text)
{
    QLTextConversionState state;
    text.clear();
    LineWriter lines(flow, text, state);
    QLList<QLElement*>& blocks = *const_cast<QLFlowDocument&>(flow).elementContainer();
    for (int i = 0; i < blocks.Count(); ++i) {
        QLElement* block = blocks.ElementAtIndex(i);
        if (auto* paragraph = dynamic_cast<QLParagraph*>(block)) {
            lines.appendLine(*paragraph);
        } else if (auto* list = dynamic_cast<QLTextList*>(block)) {
            // Items of a list without a marker style are plain paragraphs.
            state.listMarkerFormat = markerFormatForStyle(*list);
            QLList<QLListItem*>& items = *list->elementContainer();
            for (int item = 0; item < items.Count(); ++item)
                if (QLParagraph* itemParagraph = items.ElementAtIndex(item)->paragraph())
                    lines.appendLine(*itemParagraph);
            state.listMarkerFormat.clear();
            state.listCounter = 0;
        }
    }
}

std::shared_ptr<QLDrawableElement> QLPageFactory::textFromQLText(const QLElement& element, const QRectF& rect)
{
    const auto* model = dynamic_cast<const QLText*>(&element);
    if (model == nullptr)
        return nullptr;
    const bool grows = model->resize() != nullptr && model->resize()->getAutoResize();
    std::shared_ptr<QLTextShape> shape =
        grows ? std::make_shared<QLAutoResizableTextShape>() : std::make_shared<QLTextShape>();
    shape->setElementType(kQLElementTypeTextShape);
    shape->setFillColor(std::nullopt);
    if (const QLStroke* stroke = model->stroke()) {
        shape->setStrokeColor(colorFromModelText(stroke->colorElement()->color()));
        shape->setStrokeWidth(int(fromString<float>(stroke->widthElement()->width())));
    }
    readEffect(element, *shape);
    shape->setCurrentFontName(QLTextFonts::kFallbackFamily);
    shape->setCurrentFontSize(20);
    if (const QLContent* content = model->content(); content != nullptr && content->flowDocument() != nullptr)
        readTextContent(*content->flowDocument(), shape->text());
    else
        shape->text().clear();
    shape->invalidateHitCache();
    setPropertiesFromElement(element, *shape, rect);
    readAction(element, *shape);
    return shape;
}
