// Text boxes into the lesson: a text box's text becomes a "Text" element's flow document, a
// paragraph per plain line and a list per group of list lines, every run with its own
// formatting and its position in the concatenated text of all runs.

#include "factory/QLPageFactory.h"

#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextParagraphs.h"
#include "drawables/QLTextShape.h"
#include "factory/QLStrokeConversion.h"
#include "factory/QLTextConversionState.h"
#include "factory/QLTextFonts.h"
#include "factory/QLTextHeldCharacters.h"
#include "factory/QLTextParserMaker.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLStringConversion.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Text leaves Qt as UTF-8 here, while run and paragraph positions are counted on the QString, in
// UTF-16 units.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The setter gets the address of a local attribute that ends with this call, so it fits only
// setters that do not hold on to the pointer.
template <class Attribute>
void setAttribute(void (QLRun::*setter)(const Attribute*), QLRun& run, const std::string& value)
{
    const Attribute attribute(value);
    (run.*setter)(&attribute);
}

std::string colourText(const QColor& colour)
{
    // A fully transparent colour is written as no colour at all; one with any other alpha goes
    // through platform::Color.
    if (colour.alpha() == 0)
        return QLPageFactory::modelTextForColor(std::nullopt);
    return QLPageFactory::modelTextForColor(platform::Color::fromQColor(colour));
}

// A run without its text, from the attributes of a stretch of the text.
QLRun* runElementForFormat(const QTextCharFormat& format, double defaultSize)
{
    // The run comes back without characters and positions; paragraphForLine adds both and hands
    // the run to its paragraph.
    auto* run = new QLRun();
    setAttribute<QLFontFamily>(&QLRun::setFontFamily, *run, utf8(QLTextFonts::familyToWrite(format)));
    if (QLTextAttributes::isBold(format))
        setAttribute<QLFontWeight>(&QLRun::setFontWeight, *run, "Bold");
    if (format.fontItalic())
        setAttribute<QLFontStyle>(&QLRun::setFontStyle, *run, "Italic");
    setAttribute<QLFontSize>(&QLRun::setFontSize, *run, toString(QLTextFonts::sizeToWrite(format, defaultSize)));
    const int superscript = QLTextAttributes::superscript(format);
    // Only 2 and above count as superscript, so a value of 1 is written without a baseline, while
    // any negative value is subscript. Reading gives back 2 and -2.
    if (superscript >= 2)
        setAttribute<QLBaselineAlignment>(&QLRun::setBaselineAlignment, *run, "Superscript");
    else if (superscript < 0)
        setAttribute<QLBaselineAlignment>(&QLRun::setBaselineAlignment, *run, "Subscript");
    // The property is asked for first because foreground() of a format without one still yields a
    // default brush, whose black would be written as if it had been chosen.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        setAttribute<QLForeground>(&QLRun::setForeground, *run, colourText(format.foreground().color()));
    // Reading takes the mere presence of a decoration as an underline, so a run that is not
    // underlined must get no decoration element.
    if (format.fontUnderline()) {
        QLRunTextDecoration decoration;
        const QLTextDecoration underline("Underline");
        decoration.setTextDecoration(&underline);
        run->setRunTextDecoration(&decoration);
    }
    return run;
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x85) || c == QChar(0x2028)
           || c == QChar(0x2029);
}

// The format of a line's terminator: the paragraph's own at a paragraph end.
QTextCharFormat terminatorFormat(const QTextDocument& text, int position)
{
    const QTextBlock block = text.findBlock(position);
    // Fragments cover a block's characters but not its end. In a block at 10 holding "abc" the
    // fragments span 10 to 12, so position 13 matches none and takes the block's character format,
    // while a line separator within the block has the format of its fragment.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() <= position && position < fragment.position() + fragment.length())
            return fragment.charFormat();
    }
    return block.charFormat();
}

// "Left", "Right", "Center", "Justify"; the natural alignment is "Left".
std::string alignmentText(Qt::Alignment alignment)
{
    // The order has to match the codes of QLTextAttributes, 0 to 3, and the equal table in
    // alignmentOf, which reads these words back.
    static const char* const names[] = {"Left", "Right", "Center", "Justify"};
    return names[QLTextAttributes::alignmentCode(alignment)];
}

// The length of a list line's marker: through the second tab of a line that begins with a
// tab and holds a second one; nothing of any other line.
int markerLength(const QString& line)
{
    if (!line.startsWith(QLatin1Char('\t')))
        return 0;
    // The search starts at 1 to pass over the leading tab. A tab, "1." and a tab before "Milk" put
    // the second tab at index 3 and give 4; a tab followed by "Milk" alone gives 0, so an indented
    // plain line keeps its text.
    const qsizetype second = line.indexOf(QLatin1Char('\t'), 1);
    return second < 0 ? 0 : int(second + 1);
}

// "{disc}" gives "Disc".
std::string markerStyleForFormat(const QString& markerFormat)
{
    // Only the first letter is raised: "{lower-alpha}" gives "Lower-alpha". Reading lowers the
    // whole word and puts the braces back, which restores the format. An empty format stays empty,
    // and the check keeps style[0] within bounds.
    QString style = markerFormat;
    style.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    style = style.toLower();
    if (!style.isEmpty())
        style[0] = style[0].toUpper();
    return utf8(style);
}

// Fills one flow document from groups of lines. Groups must arrive in text order, because mState
// carries the running position and the concatenated text from each paragraph to the next. The text
// and the flow document are held by reference and must outlive the writer.
class ContentWriter {
public:
    ContentWriter(const QTextDocument& text, QLFlowDocument& flow)
        : mText(text), mFlow(flow), mCharacters(QLTextParagraphs::characters(text)),
          mDefaultSize(text.defaultFont().pointSizeF())
    {
    }

    void writeGroup(QLTextGroupWalk& walk, const QList<QLTextRange>& group)
    {
        if (group.isEmpty())
            return;
        // The first line decides for the whole group. Unless it lies in a text list and begins
        // with a marker, every line becomes a plain paragraph with nothing skipped, so tabs and
        // marker-like text stay in it.
        if (QLTextParagraphs::isTextList(mText, group.first()) && markerLength(lineText(group.first())) > 0) {
            writeList(walk.listItems(group));
            return;
        }
        for (const QLTextRange& line : group)
            mFlow.addElement(paragraphForLine(line, 0));
    }

    // Complete only after the last group has been written.
    const std::string& textContent() const { return mState.textContent; }

private:
    QString lineText(QLTextRange line) const { return mCharacters.mid(line.location, line.length); }

    // Makes the paragraph of one line, leaving out the first skipped characters and the
    // terminator, and moves mState on by what was written. The line's range is in document
    // positions; the positions stored in the model count only written text.
    QLParagraph* paragraphForLine(QLTextRange line, int skipped)
    {
        auto* paragraph = new QLParagraph();
        // These values are the same for every line. Each run states its own family and size, which
        // win on reading, so these matter only for a paragraph without runs.
        const QLFontFamily family("Arial");
        const QLFontSize size("24");
        QLTextAlignment alignment("Left");
        paragraph->setFontFamily(&family);
        paragraph->setFontSize(&size);
        int end = line.end();
        // The length is tested first, since an empty line has no character before its end. One
        // terminator is cut off, and it enters neither the runs nor the positions.
        const bool terminated = end > line.location && isLineEnd(mCharacters.at(end - 1));
        if (terminated)
            --end;
        // Capped at the end so that the range below cannot get a negative length when the skipped
        // part reaches past the line's text.
        const int start = std::min(line.location + skipped, end);
        QList<QLTextHeldCharacters::HeldRun> runs = QLTextHeldCharacters::runs(mText, {start, end - start});
        // A blank line still gets one empty run, so that the font and size of its terminator
        // survive. An empty last line has no terminator, stays without runs and keeps the
        // alignment "Left".
        if (runs.isEmpty() && terminated)
            runs.append({{start, 0}, QString(), terminatorFormat(mText, end)});
        const int location = mState.prevLength;
        int paragraphEnd = location;
        if (!runs.isEmpty())
            alignment.setTextAlignment(alignmentText(mText.findBlock(line.location).blockFormat().alignment()));
        for (const QLTextHeldCharacters::HeldRun& stretch : runs) {
            QLRun* run = runElementForFormat(stretch.format, mDefaultSize);
            const std::string characters = utf8(stretch.text);
            run->setCharacters(characters);
            // Moves the stretch from the document to the concatenated text. With 10 units written
            // before, a line starting at 25 and a stretch of 4 characters at 28, the run goes from
            // 13 to 17, the end being exclusive.
            run->setRunStartPosition(location + stretch.range.location - start);
            run->setRunEndPosition(run->runStartPosition() + int(stretch.text.size()));
            paragraphEnd = run->runEndPosition();
            mState.textContent += characters;
            paragraph->addElement(run);
        }
        paragraph->setTextAlignment(&alignment);
        paragraph->setParagraphStartPosition(location);
        paragraph->setParagraphEndPosition(paragraphEnd);
        // The next paragraph starts exactly where this one ends: the lines "ab" and "cd" become 0
        // to 2 and 2 to 4 of the text "abcd", with no place for the line break.
        mState.prevLength = paragraphEnd;
        return paragraph;
    }

    // Makes one list of the items, which must not be empty, as the marker style is that of the
    // first item's position.
    void writeList(const QList<QLTextRange>& items)
    {
        auto* list = new QLTextList();
        const QLFontSize size("24");
        const QLMarkerStyle style(markerStyleForFormat(QLTextParagraphs::markerFormatAt(mText, items.first().location)));
        list->setFontSize(&size);
        list->setMarkerStyle(&style);
        int listEnd = mState.prevLength;
        for (const QLTextRange& line : items) {
            // -1 means that no list is open. The start has to be noted before paragraphForLine
            // moves prevLength, and the reset after the loop lets the next list find its own
            // start.
            if (mState.listStartLoc == -1)
                mState.listStartLoc = mState.prevLength;
            // The marker is measured for each line because its length varies: with its two tabs
            // "9." takes 4 characters and "10." takes 5.
            QLParagraph* paragraph = paragraphForLine(line, markerLength(lineText(line)));
            listEnd = paragraph->paragraphEndPosition();
            auto* item = new QLListItem();
            item->setParagraph(paragraph);
            list->addElement(item);
        }
        list->setTextListStartPosition(mState.listStartLoc);
        list->setTextListEndPosition(listEnd);
        mFlow.addElement(list);
        mState.listStartLoc = -1;
    }

    const QTextDocument& mText;
    QLFlowDocument& mFlow;
    // Taken once at construction and indexed with the same positions as mText, so the document
    // must not change while the writer is in use.
    const QString mCharacters;
    const double mDefaultSize;
    QLTextConversionState mState;
};

// Without the text tools' parser: the text's own groups.
class TextGroups : public QLTextGroupWalk {
public:
    // All groups are computed here; the walk then only hands them out in order.
    explicit TextGroups(const QTextDocument& text)
        : mGroups(QLTextParagraphs::groups(text, QLTextAttributes::wholeRange(text)))
    {
    }
    bool hasMoreData() const override { return mNext < mGroups.size(); }
    // Past the end value() gives an empty group, which writeGroup ignores.
    QList<QLTextRange> nextRangeGroup() override { return mGroups.value(mNext++); }

private:
    QList<QList<QLTextRange>> mGroups;
    qsizetype mNext = 0;
};

}  // namespace

void QLPageFactory::writeTextContent(const QTextDocument& text, QLText& element)
{
    auto* flow = new QLFlowDocument();
    ContentWriter writer(text, *flow);
    const QLTextParserMaker* maker = QLTextParserMaker::shared();
    // The text tools' parser is preferred when a maker is registered; otherwise TextGroups does
    // the walk.
    std::unique_ptr<QLTextGroupWalk> parser =
        maker != nullptr ? maker->parserForText(text) : std::make_unique<TextGroups>(text);
    // The walk goes along with each group because writeGroup asks it to split a list group into
    // its items.
    while (parser->hasMoreData())
        writer.writeGroup(*parser, parser->nextRangeGroup());
    // Set after the loop, since the writer gathers the text while it writes the runs.
    flow->setFlowDocumentText(writer.textContent());
    element.content()->setFlowDocument(flow);
}

std::unique_ptr<QLElement> QLPageFactory::textFromShapeText(const QLDrawableElement& object, int)
{
    auto element = std::make_unique<QLText>();
    setPropertiesToElement(*element, object, nullptr);
    writeBehaviors(object, *element);
    element->resize()->setAutoResize(object.isAutoResizableText());
    element->setStroke(newStrokeOf(object));
    writeEffect(object, *element);
    // An object that is not a QLTextShape still gives a "Text" element with its properties, stroke
    // and effect, but no text is written into it.
    if (const auto* shape = dynamic_cast<const QLTextShape*>(&object))
        writeTextContent(shape->text(), *element);
    return element;
}
