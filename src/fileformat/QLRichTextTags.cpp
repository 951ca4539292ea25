// Text boxes with their read-only flag and content, and the flow document inside the content:
// paragraphs with their runs and run decorations, and lists of items.

#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLContent.h"
#include "model/QLElementNameSpace.h"
#include "model/QLFlowDocument.h"
#include "model/QLLabel.h"
#include "model/QLParagraph.h"
#include "model/QLReadOnly.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

namespace {

namespace names = QLElementNameSpace;

// A text box on a page or in a group, or the text of the label whose element encloses it.
void startText(QLDocument& document, const QLStartTag& tag)
{
    auto text = std::make_unique<QLText>(tag.localName, tag.attributes, tag.attributeCount);
    if (document.openElementName(1) != names::label) {
        keepPageObject(document, std::move(text));
        return;
    }
    if (auto* label = openObjectAs<QLLabel>(document, 1)) {
        text->setIsInsideLabelState(true);
        document.setOpenObject(text.get());
        label->setTextElement(text.release());
    }
}

void textText(QLDocument& document, const std::string& characters)
{
    if (auto* text = openObjectAs<QLText>(document, 0))
        text->setCharacters(characters);
}

void startReadOnly(QLDocument& document, const QLStartTag&)
{
    auto* text = openObjectAs<QLText>(document, 1);
    if (!text)
        return;
    auto* readOnly = new QLReadOnly;
    text->setReadOnly(readOnly);
    text->setCurrentElement(readOnly);
    document.setOpenObject(readOnly);
}

void readOnlyText(QLDocument& document, const std::string& characters)
{
    if (auto* readOnly = openObjectAs<QLReadOnly>(document, 0))
        readOnly->setCharacters(characters);
}

// The holder of the flow document, which arrives in a CDATA section parsed in its place.
void startContent(QLDocument& document, const QLStartTag&)
{
    auto* text = openObjectAs<QLText>(document, 1);
    if (!text)
        return;
    auto* content = new QLContent;
    text->setContent(content);
    text->setCurrentElement(content);
    document.setOpenObject(content);
}

void startFlowDocument(QLDocument& document, const QLStartTag& tag)
{
    auto* content = openObjectAs<QLContent>(document, 1);
    if (!content)
        return;
    auto* flowDocument = new QLFlowDocument(tag.localName, tag.namespaces, tag.namespaceCount,
                                            tag.attributes, tag.attributeCount);
    content->setFlowDocument(flowDocument);
    content->setCurrentElement(flowDocument);
    document.setOpenObject(flowDocument);
}

// A block of the flow document, or the paragraph of a list item.
void startParagraph(QLDocument& document, const QLStartTag& tag)
{
    auto paragraph = std::make_unique<QLParagraph>(tag.localName, tag.attributes, tag.attributeCount);
    if (auto* item = openObjectAs<QLListItem>(document, 1)) {
        document.setOpenObject(paragraph.get());
        item->setParagraph(paragraph.release());
    } else if (auto* flowDocument = openObjectAs<QLFlowDocument>(document, 1)) {
        document.setOpenObject(paragraph.get());
        flowDocument->addElement(paragraph.release());
    }
}

// Text directly in a paragraph goes to its current run, or to a new run when it has none.
// A stretch that begins with a line feed, or white space that spans a line (blanks at a
// line's end included), lies between the runs to lay them out; a blank between two runs on
// one line is text. A run gets its text once; text that the merging of run texts would drop
// as already contained starts a run of its own.
bool laysOutRuns(const std::string& stretch)
{
    return stretch.front() == '\n' || (isWhiteSpace(stretch) && stretch.find('\n') != std::string::npos);
}

void paragraphText(QLDocument& document, const std::string& stretch)
{
    auto* paragraph = openObjectAs<QLParagraph>(document, 0);
    if (!paragraph || laysOutRuns(stretch))
        return;
    QLRun* run = paragraph->currentRun();
    if (!run || run->characters().find(stretch) != std::string::npos) {
        run = new QLRun;
        paragraph->addElement(run);
        paragraph->setCurrentRun(run);
    }
    run->setCharacters(stretch);
}

void startRun(QLDocument& document, const QLStartTag& tag)
{
    auto* paragraph = openObjectAs<QLParagraph>(document, 1);
    if (!paragraph)
        return;
    auto* run = new QLRun(tag.localName, tag.attributes, tag.attributeCount);
    paragraph->addElement(run);
    paragraph->setCurrentRun(run);
    document.setOpenObject(run);
}

void runText(QLDocument& document, const std::string& characters)
{
    if (auto* run = openObjectAs<QLRun>(document, 0))
        run->setCharacters(characters);
}

// The run copies the decoration; the document keeps it for the "TextDecoration" inside.
void startRunTextDecorations(QLDocument& document, const QLStartTag&)
{
    auto* run = openObjectAs<QLRun>(document, 1);
    if (!run)
        return;
    auto* decoration = new QLRunTextDecoration;
    document.setCurrentRunTextDecoration(decoration);
    run->setRunTextDecoration(decoration);
    document.setOpenObject(decoration);
}

// The location of the line reaches the run through the decoration it copied.
void startTextDecoration(QLDocument& document, const QLStartTag& tag)
{
    auto* decoration = openObjectAs<QLRunTextDecoration>(document, 1);
    auto* run = openObjectAs<QLRun>(document, 2);
    if (!decoration || !run)
        return;
    QLTextDecoration read(tag.localName, tag.attributes, tag.attributeCount);
    decoration->setTextDecoration(&read);
    run->setRunTextDecoration(decoration);
}

void startList(QLDocument& document, const QLStartTag& tag)
{
    auto* flowDocument = openObjectAs<QLFlowDocument>(document, 1);
    if (!flowDocument)
        return;
    auto* list = new QLTextList(tag.localName, tag.attributes, tag.attributeCount);
    flowDocument->addElement(list);
    document.setOpenObject(list);
}

void startListItem(QLDocument& document, const QLStartTag&)
{
    auto* list = openObjectAs<QLTextList>(document, 1);
    if (!list)
        return;
    auto* item = new QLListItem;
    list->addElement(item);
    document.setOpenObject(item);
}

}  // namespace

void addRichTextHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(names::text, startText);
    handlers.addText(names::text, textText);
    handlers.addStartTag(names::readonly, startReadOnly);
    handlers.addText(names::readonly, readOnlyText);
    handlers.addStartTag(names::content, startContent);
    handlers.addStartTag(names::flowdocument, startFlowDocument);
    handlers.addStartTag(names::paragraph, startParagraph);
    handlers.addTextBetweenTags(names::paragraph, paragraphText);
    handlers.addStartTag(names::run, startRun);
    handlers.addText(names::run, runText);
    handlers.addStartTag(names::runtextdecorations, startRunTextDecorations);
    handlers.addStartTag(names::textdecoration, startTextDecoration);
    handlers.addStartTag(names::textList, startList);
    handlers.addStartTag(names::listItem, startListItem);
}
