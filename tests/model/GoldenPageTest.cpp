// One page holding every kind of element built here, saved the way the lesson package
// saves content.xml and compared with a checked-in file byte for byte.
// QL_UPDATE_GOLDEN=1 rewrites the checked-in file instead.

#include "ElementTestSupport.h"

#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLCard.h"
#include "model/QLChildren.h"
#include "model/QLColor.h"
#include "model/QLContent.h"
#include "model/QLData.h"
#include "model/QLEffectModels.h"
#include "model/QLFlowDocument.h"
#include "model/QLFont.h"
#include "model/QLFraction.h"
#include "model/QLGraph.h"
#include "model/QLLabel.h"
#include "model/QLMediaElements.h"
#include "model/QLNumberGrid.h"
#include "model/QLNumberLine.h"
#include "model/QLPage.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLSize.h"
#include "model/QLSource.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"
#include "model/QLWidget.h"
#include "support/TempDir.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using modeltest::firstCData;

namespace {

// The folder is fixed at compile time by a macro. The same path is read for the comparison and
// written in update mode.
const std::filesystem::path kGoldenFile =
    std::filesystem::path(QL_TEST_DATA_DIR) / "golden-page.xml";

// Media paths and the fixed folder ids that stand for their run-time ones in the golden file.
const std::pair<const char*, const char*> kMediaPaths[] = {
    {"/lessons/media/harbour.png", "00000000-0000-4000-8000-000000000001"},
    {"/lessons/media/worksheet.pdf", "00000000-0000-4000-8000-000000000002"},
    {"/lessons/media/gull.mp3", "00000000-0000-4000-8000-000000000003"},
};

// Replaces the id an element gets when it is built, which differs from run to run and would spoil
// a byte-for-byte comparison. It returns the pointer with its own type, so the call can wrap a new
// expression.
template <typename T>
T* withId(T* element, const std::string& id)
{
    element->idElement()->setValue(id);
    return element;
}

void place(QLElement* element, const char* left, const char* top, const char* width,
           const char* height)
{
    element->leftElement()->setLeft(left);
    element->topElement()->setTop(top);
    element->widthElement()->setWidth(width);
    element->heightElement()->setHeight(height);
}

// A run as the document factory makes one: font name and size, then the styles given.
QLRun* run(const std::string& text, bool boldItalic, bool underlinedSuperscript)
{
    auto* run = new QLRun;
    // These two objects end with this function while the run lives on, so passing their addresses
    // is right only as long as the setters do not keep the pointers. The style objects below end
    // even sooner, with their if block.
    QLFontFamily family("Arial");
    QLFontSize size("24");
    run->setFontFamily(&family);
    run->setFontSize(&size);
    if (boldItalic) {
        QLFontWeight bold("Bold");
        QLFontStyle italic("Italic");
        run->setFontWeight(&bold);
        run->setFontStyle(&italic);
    }
    if (underlinedSuperscript) {
        QLBaselineAlignment superscript("Superscript");
        QLRunTextDecoration underline;
        run->setBaselineAlignment(&superscript);
        run->setRunTextDecoration(&underline);
    }
    run->setCharacters(text);
    return run;
}

QLParagraph* paragraph(std::initializer_list<QLRun*> runs)
{
    // The empty strings leave those settings without a value; font and size repeat what run()
    // gives its runs.
    auto* paragraph = new QLParagraph("Left", "Arial", "", "", "24", "", "", "", "");
    for (QLRun* r : runs)
        paragraph->addElement(r);
    return paragraph;
}

// Builds two paragraphs and a list of three items. Their texts contain an ampersand, angle
// brackets and double quotes, so the golden file also records how such characters come out inside
// the flow document.
QLText* textBox()
{
    auto* text = withId(new QLText, "text-1");
    place(text, "40.0", "30.0", "400.0", "220.0");
    text->resize()->setAutoResize(true);
    QLFlowDocument* document = text->content()->flowDocument();
    QLList<QLElement*>* blocks = document->elementContainer();
    blocks->AddElement(paragraph({run("Tides & ", true, false), run("2", false, true)}));
    blocks->AddElement(paragraph({run("x < y > z", true, false), run("n", false, true)}));
    auto* list = new QLTextList;
    QLFontSize listSize("24");
    list->setFontSize(&listSize);
    for (const char* item : {"sand", "shells", "\"rock pools\""}) {
        auto* listItem = new QLListItem;
        // Each item gets a paragraph of its own with a single unstyled run.
        listItem->setParagraph(paragraph({run(item, false, false)}));
        list->addElement(listItem);
    }
    blocks->AddElement(list);
    return text;
}

// The flag marks the path as an id; of the elements built here only the widget sets it.
QLSource* source(const std::string& path, bool isID = false)
{
    auto* source = new QLSource;
    source->setPath(path);
    source->setPathIsID(isID);
    return source;
}

// Carries both an effect and a link behaviour, so the golden file covers these nested parts on one
// element.
QLImage* image()
{
    auto* image = withId(new QLImage, "image-1");
    place(image, "460.0", "30.0", "320.0", "240.0");
    image->reflectionElement()->setReflection("YAxis");
    auto* swirl = new QLSwirlEffectModel;
    auto* strength = new QLStrength;
    // Differs from the default of "0.0", so a strength lost on saving would be noticed.
    strength->setStrengthValue("0.75");
    swirl->setStrength(strength);
    image->setEffect(swirl);
    auto* link = new QLLinkBehaviorModel;
    auto* url = new QLURLLinkModel;
    // The ampersand in the address has to be escaped when the page is written.
    url->setURL("http://example.org/tides?a=1&b=2");
    auto* type = new QLLinkTypeModel;
    type->setLinkType("External");
    link->setURL(url);
    link->setLinkType(type);
    auto* behaviors = new QLBehaviors;
    behaviors->setAction(link);
    image->setBehaviors(behaviors);
    image->setSource(source(kMediaPaths[0].first));
    return image;
}

QLDocumentFile* documentFile()
{
    auto* document = withId(new QLDocumentFile, "document-1");
    place(document, "40.0", "300.0", "64.0", "64.0");
    // This effect has no parameters, in contrast to the swirl on the image.
    document->setEffect(new QLMonochromeColorEffectModel);
    document->setSource(source(kMediaPaths[1].first));
    return document;
}

QLAudio* audio()
{
    auto* audio = withId(new QLAudio, "audio-1");
    place(audio, "120.0", "300.0", "64.0", "64.0");
    audio->reflectionElement()->setReflection("XAxis");
    audio->setSource(source(kMediaPaths[2].first));
    return audio;
}

QLWidget* widget()
{
    auto* widget = withId(new QLWidget, "widget-1");
    place(widget, "200.0", "300.0", "300.0", "200.0");
    // This path is not in kMediaPaths, so whatever is saved for it is compared without any
    // replacement.
    widget->setSource(source("/banks/widgets/clock.wdgt", true));
    // The state is JSON text with quotes and angle brackets, which has to get through XML escaping
    // unchanged in meaning.
    widget->state()->setState("{\"hours\":9,\"label\":\"<start>\"}");
    return widget;
}

// One builder for the five card classes, which differ here only in type, id, text and left edge.
// The cards are 60 wide and the callers step by 70, from 40 to 110 and so on, which leaves a gap
// of 10.
template <typename Card>
Card* card(const std::string& id, const std::string& text, const char* left)
{
    auto* card = withId(new Card, id);
    place(card, left, "520.0", "60.0", "80.0");
    card->setText(text);
    return card;
}

QLLabel* label(const std::string& id, QLElement* widget, const std::string& text,
               const char* left)
{
    auto* label = withId(new QLLabel, id);
    place(label, left, "650.0", "14.0", "18.0");
    label->fillElement()->setColor("#FF000000");
    // Locals again, passed by address to a font that outlives them, so the font must not hold on
    // to these pointers.
    QLLabelFontSize size("14.0");
    QLLabelFontStyle style("Normal");
    QLLabelFontName name("Arial");
    label->setFontElement(new QLFont(&size, &style, &name));
    // The inner text is an element with an id of its own and needs a fixed one too: "line-label-1"
    // gives "line-label-1-text".
    withId(label->textElement(), id + "-text")->setCharacters(text);
    label->setParentElement(widget);
    return label;
}

QLGraph* graph()
{
    auto* graph = withId(new QLGraph, "graph-1");
    place(graph, "520.0", "300.0", "360.0", "360.0");
    // The graph lists its labels by id only. The labels themselves are put on the page by
    // goldenPage, and the ids there must match these.
    for (const char* id : {"graph-label-1", "graph-label-2"})
        graph->childrenElement()->elementContainer()->AddElement(new QLGuid(id));
    graph->dataElement()->endValueXElement()->setEndValueX("5");
    graph->dataElement()->hideLabelsElement()->setHideLabels("true");
    return graph;
}

QLNumberGrid* numberGrid()
{
    auto* grid = withId(new QLNumberGrid, "grid-1");
    place(grid, "900.0", "30.0", "350.0", "350.0");
    // The four number objects last only until this function returns, while the grid goes on to the
    // page.
    QLStartNumber start("1");
    QLStepNumber step("1");
    QLRowNumbers rows("10");
    QLColumnNumbers columns("10");
    grid->setStartNumber(&start);
    grid->setStepNumber(&step);
    grid->setRowNumbers(&rows);
    grid->setColumnNumbers(&columns);
    return grid;
}

QLFraction* fraction()
{
    auto* fraction = withId(new QLFraction, "fraction-1");
    place(fraction, "900.0", "400.0", "80.0", "120.0");
    fraction->numeratorElement()->setNumerator("3");
    fraction->denominatorElement()->setDenominator("4");
    return fraction;
}

// Assembles the page in a fixed order with fixed ids. Changing a value, an id or the order here
// can change the saved text, and the checked-in file then has to be rewritten.
std::unique_ptr<QLPage> goldenPage()
{
    auto page = std::make_unique<QLPage>();
    page->idElement()->setValue("page-1");
    page->setPageSize(new QLSize("1024", "1024", "768", "768"));
    page->addElement(textBox());
    page->addElement(image());
    page->addElement(documentFile());
    page->addElement(audio());
    page->addElement(widget());
    page->addElement(card<QLBeginCard>("card-begin", "sh", "40.0"));
    page->addElement(card<QLMiddleCard>("card-middle", "e", "110.0"));
    page->addElement(card<QLEndCard>("card-end", "ll", "180.0"));
    page->addElement(card<QLAlphabetCard>("card-alphabet", "&", "250.0"));
    page->addElement(card<QLPlaceValueCard>("card-place-value", "300", "320.0"));

    auto* line = withId(new QLNumberLine, "line-1");
    place(line, "40.0", "600.0", "480.0", "80.0");
    line->setEndElement(new QLEnd("10"));
    // Refers to the label added a few lines below by its id, so both strings must stay equal.
    line->childrenContainer()->AddElement(new QLChildren("line-label-1"));
    // The raw pointer stays good after the return, because returning the unique_ptr moves only the
    // ownership and not the page.
    line->setParentElement(page.get());
    page->addElement(line);
    page->addElement(label("line-label-1", line, "0", "73.0"));

    // Kept in a variable because both labels need the graph as their parent.
    QLGraph* coordinates = graph();
    page->addElement(coordinates);
    page->addElement(label("graph-label-1", coordinates, "0", "540.0"));
    page->addElement(label("graph-label-2", coordinates, "1", "570.0"));
    page->addElement(numberGrid());
    page->addElement(fraction());
    return page;
}

// The saved text with each media folder id replaced by its fixed stand-in.
std::string withFixedFolderIds(std::string text)
{
    for (const auto& [path, fixed] : kMediaPaths) {
        // Asks for the id again after the page has been saved, which works only if the same path
        // yields the same id throughout the run.
        const std::string id = QLSource::getResourceFolderIDForPath(path);
        for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id, at))
            text.replace(at, id.size(), fixed);
    }
    return text;
}

// Builds the page, saves it to a temporary file and reads the text back. An empty result means
// that saving failed.
std::string savedPage()
{
    std::unique_ptr<QLPage> page = goldenPage();
    xmlDocPtr document = xmlNewDoc(BAD_CAST "1.0");
    // From here the document owns the node tree, so freeing the document below frees the nodes as
    // well.
    xmlDocSetRootElement(document, page->createNode());
    testsupport::TempDir folder;
    const std::string path = (folder / "content.xml").string();
    // Returns the number of bytes written, or -1 on failure; the last argument asks for indented
    // output.
    int written = xmlSaveFormatFileEnc(path.c_str(), document, "UTF-8", 1);
    xmlFreeDoc(document);
    // The file is read before the temporary folder goes out of scope.
    return written > 0 ? withFixedFolderIds(testsupport::readFile(path)) : std::string();
}

}  // namespace

TEST(GoldenPage, SavesEveryElementKindAsTheCheckedInFile)
{
    const std::string saved = savedPage();
    // Comes before the update step, so a failed save cannot replace the golden file with nothing.
    ASSERT_FALSE(saved.empty());
    // Only the presence of the variable counts, so a value of 0 switches updating on as well.
    if (std::getenv("QL_UPDATE_GOLDEN")) {
        testsupport::writeFile(kGoldenFile, saved);
        // Ends the test here; comparing with the file just written would prove nothing.
        GTEST_SKIP() << "rewrote " << kGoldenFile;
    }
    EXPECT_EQ(saved, testsupport::readFile(kGoldenFile));
}

TEST(GoldenPage, TheFlowDocumentSectionStandsOnItsOwn)
{
    const std::string cdata = firstCData(savedPage());
    // The section must begin with a line break followed directly by the root tag. An XML
    // declaration is allowed only at the very start of a document, so one after that break would
    // make the section malformed.
    EXPECT_EQ(cdata.rfind("\n<FlowDocument ", 0), 0u) << cdata;
    EXPECT_EQ(cdata.find("<?xml"), std::string::npos);
    // Parses the section as a document of its own, without recovery, so the result is null unless
    // the text is well-formed.
    xmlDocPtr parsed = xmlReadMemory(cdata.data(), int(cdata.size()), nullptr, nullptr, 0);
    ASSERT_NE(parsed, nullptr) << cdata;
    xmlFreeDoc(parsed);
}
