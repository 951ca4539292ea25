// Texts that the file format escapes, or that are long, come back unchanged after a lesson
// was saved and opened twice.

#include "PackageFixture.h"
#include "ReaderTestSupport.h"

#include "fileformat/QLXMLManager.h"

#include "model/QLActionModels.h"
#include "model/QLActionSettings.h"
#include "model/QLBehaviors.h"
#include "model/QLCard.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLLabel.h"
#include "model/QLPage.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLShapes.h"
#include "model/QLSource.h"
#include "model/QLText.h"
#include "model/QLWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace fileformattest;

// Holds the five characters that XML has entities for, and a carriage return, which an XML parser
// turns into a line feed unless it is written as a character reference.
const std::string kMarkup = "1 < 2 > 0 & \"quoted\" 'single'\r\nnext";

// A long text made of repeats of the markup characters and plain words.
std::string longText(std::size_t size)
{
    // The loop may overshoot by less than one repeat, and substr then cuts to the exact size. For
    // 10240, 488 repeats of 21 characters give 10248, and the cut leaves a text that ends in a
    // space, so trimming would show as well.
    std::string text;
    while (text.size() < size)
        text += "word & <tag> \"q\" ]]> ";
    return text.substr(0, size);
}

// What the lesson holds, in file order on its one page.
struct Texts {
    std::string runs[2];
    std::string fontFamily;
    std::string label;
    std::string state;
    std::string link;
    std::string card;
};

// Serves twice: the lesson is built from these values, and each reopened lesson is compared with
// them.
const Texts kWritten{{kMarkup, longText(10 * 1024)}, "Fancy ]]> Sans", kMarkup, longText(10 * 1024),
                     "http://x/?a=1&b=2", "&&"};

QLText* textBox(const Texts& texts)
{
    auto* text = new QLText;
    auto* paragraph = new QLParagraph;
    QLFontFamily family(texts.fontFamily);
    paragraph->setFontFamily(&family);
    // Each text gets a run of its own, which gives the paragraph the two entries that textsOf asks
    // for.
    for (const std::string& characters : texts.runs) {
        auto* run = new QLRun;
        run->setCharacters(characters);
        paragraph->addElement(run);
    }
    text->content()->flowDocument()->addElement(paragraph);
    return text;
}

QLLabel* label(const Texts& texts)
{
    auto* label = new QLLabel;
    auto* text = new QLText;
    text->setIsInsideLabelState(true);
    text->setCharacters(texts.label);
    label->setTextElement(text);
    return label;
}

QLWidget* widget(const Texts& texts)
{
    auto* widget = new QLWidget;
    widget->source()->setPath("clock.wdgt");
    widget->source()->setPathIsID(true);
    auto* state = new QLState;
    state->setState(texts.state);
    widget->setState(state);
    return widget;
}

QLCircle* linkedCircle(const Texts& texts)
{
    auto* circle = new QLCircle;
    auto* link = new QLLinkBehaviorModel;
    auto* url = new QLURLLinkModel;
    url->setURL(texts.link);
    link->setURL(url);
    auto* behaviors = new QLBehaviors;
    behaviors->setAction(link);
    circle->setBehaviors(behaviors);
    return circle;
}

template <typename T>
T* elementOf(const QLDocument& document, int index)
{
    // A missing element and one of another type both end up as null here. EXPECT lets the caller
    // go on, so one run reports every index that is wrong.
    auto* element = dynamic_cast<T*>(elementAt(pageAt(document, 0), index));
    EXPECT_NE(element, nullptr) << index;
    return element;
}

Texts textsOf(const QLDocument& document)
{
    Texts texts;
    auto* text = elementOf<QLText>(document, 0);
    auto* label = elementOf<QLLabel>(document, 1);
    auto* widget = elementOf<QLWidget>(document, 2);
    auto* circle = elementOf<QLCircle>(document, 3);
    auto* card = elementOf<QLBeginCard>(document, 4);
    // One missing element leaves all texts empty. The comparison then fails, and nothing below
    // follows a null pointer.
    if (!text || !label || !widget || !circle || !card)
        return texts;
    auto* paragraph = dynamic_cast<QLParagraph*>(text->content()->flowDocument()->elementContainer()->ElementAtIndex(0));
    // The count is checked before the runs are read. If reading had split or merged them, runs and
    // font family would stay empty and the comparison would fail.
    if (paragraph && paragraph->elementContainer()->Count() == 2) {
        for (int index = 0; index < 2; ++index)
            texts.runs[index] = paragraph->elementContainer()->ElementAtIndex(index)->characters();
        texts.fontFamily = paragraph->fontFamily()->fontFamily();
    }
    texts.label = label->textElement()->characters();
    texts.state = widget->state()->state();
    // A cast from null gives null, so a lost action and one of another kind both read as an empty
    // link.
    auto* link = dynamic_cast<QLLinkBehaviorModel*>(circle->behaviors()->action());
    texts.link = link ? link->url()->url() : "";
    texts.card = card->cardTextElement()->cardText();
    return texts;
}

void expectTexts(const Texts& read, int cycle)
{
    // Comparing inside EXPECT_TRUE keeps a failure message short, where EXPECT_EQ would print both
    // long texts.
    for (int index = 0; index < 2; ++index)
        EXPECT_TRUE(read.runs[index] == kWritten.runs[index]) << "run " << index << " after cycle " << cycle;
    EXPECT_EQ(read.fontFamily, kWritten.fontFamily) << cycle;
    EXPECT_EQ(read.label, kWritten.label) << cycle;
    EXPECT_TRUE(read.state == kWritten.state) << "state after cycle " << cycle;
    EXPECT_EQ(read.link, kWritten.link) << cycle;
    EXPECT_EQ(read.card, kWritten.card) << cycle;
}

TEST(TextSurvival, KeepsEscapedAndLongTextsThroughTwoSavesAndOpens)
{
    PackageFixture files;
    auto document = std::make_unique<QLDocument>();
    // The order of adding fixes the indexes that textsOf reads: text box 0, label 1, widget 2,
    // circle 3, card 4.
    QLPage* page = files.addPage(*document, "p1");
    page->addElement(textBox(kWritten));
    page->addElement(label(kWritten));
    page->addElement(widget(kWritten));
    page->addElement(linkedCircle(kWritten));
    auto* card = new QLBeginCard;
    card->setText(kWritten.card);
    page->addElement(card);

    std::string package = files.packagePath();
    std::string workFolder = files.workFolder();
    // The second pass saves what the first one read, so a text that changes a little with each
    // save is caught too. Pass 1 writes the fixture's package and opens it in opened-1; pass 2
    // saves from opened-1 to saved-1.qlbk and opens that in opened-2.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        ASSERT_TRUE(QLXMLManager::saveQLNXFile(document.get(), package, workFolder)) << cycle;
        workFolder = files.folder() + "/opened-" + std::to_string(cycle);
        fileformattest::CapturedLog log;
        // The assignment destroys the document that was just saved, so the texts compared below
        // come from the package alone.
        document = QLXMLManager::readQLNXFileCreateDocument(package, workFolder).document;
        ASSERT_NE(document, nullptr) << cycle;
        expectTexts(textsOf(*document), cycle);
        package = files.folder() + "/out/saved-" + std::to_string(cycle) + ".qlbk";
    }
}

}  // namespace
