/*
 * Builds lessons directly in the model, saves them as IWB, opens the result and checks what is
 * kept, changed or lost on the way. roundTrip does the saving and opening, so a lesson must be
 * complete before that call, and the original stays available for comparison. Text is the most
 * delicate part: paragraphs, runs and lists carry positions into one shared flow text, and these
 * must agree with the characters. Losses are tested as firmly as what survives, so a change in
 * either direction shows up. One test stops after saving and reads the file through the library
 * instead.
 */
#include "CFFLessonFixture.h"

#include "cff/QLCFFUtility.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBPage.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLSource.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"
#include "model/QLWidget.h"

#include <gmock/gmock.h>

using testsupport::readFile;

namespace {

// The attribute class is deduced from the setter, so setFontWeight and setForeground both work
// without naming their types. The attribute lives on the stack until this function returns, so the
// setter must not hold on to its address.
template <typename Attribute>
void setAttribute(void (QLRun::*setter)(const Attribute*), QLRun* run, const std::string& value)
{
    Attribute attribute(value);
    (run->*setter)(&attribute);
}

// Start and end count characters of the whole flow text, not of the paragraph, and the end is
// exclusive. The run is already part of the paragraph when it is returned, so the caller can go on
// to style it.
QLRun* run(QLParagraph* paragraph, int start, int end, const std::string& characters)
{
    auto* made = new QLRun;
    made->setRunStartPosition(start);
    made->setRunEndPosition(end);
    made->setCharacters(characters);
    paragraph->addElement(made);
    return made;
}

// The paragraph is returned unattached; the caller must add it to the flow document or to a list
// item.
QLParagraph* paragraph(int start, int end)
{
    auto* made = new QLParagraph;
    made->setParagraphStartPosition(start);
    made->setParagraphEndPosition(end);
    return made;
}

std::string text(const QLAttribute* attribute)
{
    return attribute ? attribute->text() : "<none>";
}

}  // namespace

class LessonRoundTripTest : public CFFLessonTest {};

TEST_F(LessonRoundTripTest, RichTextComesBackWithItsRunsParagraphsAndListPlusOneEmptyParagraph)
{
    QLDocument lesson;
    auto* textBox = add(addPage(lesson), new QLText, 20, 30, 400, 200);
    QLFlowDocument* flow = textBox->content()->flowDocument();
    // The text has 36 characters with no separators. Positions alone divide it: 0 to 18 the styled
    // paragraph, 18 to 25 the centred one, 25 to 36 the list. Changing a word shifts the numbers
    // after it.
    flow->setFlowDocumentText("BoldItalicUnderRedCentredonetwothree");

    QLParagraph* styled = paragraph(0, 18);
    QLRun* bold = run(styled, 0, 4, "Bold");
    setAttribute(&QLRun::setFontWeight, bold, "Bold");
    setAttribute(&QLRun::setFontStyle, run(styled, 4, 10, "Italic"), "Italic");
    // Left as constructed, this decoration is expected back as an underline.
    QLRunTextDecoration underline;
    run(styled, 10, 15, "Under")->setRunTextDecoration(&underline);
    setAttribute(&QLRun::setForeground, run(styled, 15, 18, "Red"), "#FFFF0000");
    // The size is set on the runs and not on the paragraph, and the check further down reads it
    // from a run as well.
    for (QLRun* each : *styled->elementContainer())
        setAttribute(&QLRun::setFontSize, each, "24");
    flow->addElement(styled);

    QLParagraph* centred = paragraph(18, 25);
    QLTextAlignment centre("Center");
    centred->setTextAlignment(&centre);
    run(centred, 18, 25, "Centred");
    flow->addElement(centred);

    auto* list = new QLTextList;
    QLMarkerStyle disc("Disc");
    list->setMarkerStyle(&disc);
    // The list's range must span its items: 25 to 28 for "one", 28 to 31 for "two" and 31 to 36
    // for "three".
    list->setTextListStartPosition(25);
    list->setTextListEndPosition(36);
    int start = 25;
    for (std::string word : {"one", "two", "three"}) {
        auto* item = new QLListItem;
        QLParagraph* itemParagraph = paragraph(start, start + int(word.size()));
        run(itemParagraph, start, start + int(word.size()), word);
        item->setParagraph(itemParagraph);
        list->addElement(item);
        start += int(word.size());
    }
    flow->addElement(list);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLText*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->leftElement()->left(), "20");
    EXPECT_EQ(back->widthElement()->width(), "400");
    QLList<QLElement*>& blocks = *back->content()->flowDocument()->elementContainer();
    // Three blocks went out and four come back: the two paragraphs, the list and an empty
    // paragraph at the end.
    ASSERT_EQ(blocks.Count(), 4);

    auto* first = dynamic_cast<QLParagraph*>(blocks.ElementAtIndex(0));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->elementContainer()->Count(), 4);
    QLList<QLRun*>& runs = *first->elementContainer();
    EXPECT_EQ(runs.ElementAtIndex(0)->characters(), "Bold");
    EXPECT_EQ(text(runs.ElementAtIndex(0)->fontWeight()), "Bold");
    EXPECT_EQ(text(runs.ElementAtIndex(0)->fontSize()), "24");
    EXPECT_EQ(runs.ElementAtIndex(1)->characters(), "Italic");
    EXPECT_EQ(text(runs.ElementAtIndex(1)->fontStyle()), "Italic");
    EXPECT_EQ(runs.ElementAtIndex(2)->characters(), "Under");
    // The decoration is a nested object, so it is asserted before its location is read.
    ASSERT_TRUE(runs.ElementAtIndex(2)->runtextdecoration());
    EXPECT_EQ(text(runs.ElementAtIndex(2)->runtextdecoration()->textDecoration()->location()), "Underline");
    EXPECT_EQ(runs.ElementAtIndex(3)->characters(), "Red");
    EXPECT_EQ(text(runs.ElementAtIndex(3)->foreground()), "#FFFF0000");

    auto* second = dynamic_cast<QLParagraph*>(blocks.ElementAtIndex(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(text(second->textAlignment()), "Center");
    // The words are gathered from the whole paragraph, so the check does not depend on how it is
    // divided into runs.
    EXPECT_EQ(QLCFFUtility::GetParagraphString(second), "Centred");

    auto* backList = dynamic_cast<QLTextList*>(blocks.ElementAtIndex(2));
    ASSERT_TRUE(backList);
    EXPECT_EQ(text(backList->markerStyle()), "Disc");
    ASSERT_EQ(backList->elementContainer()->Count(), 3);
    EXPECT_EQ(QLCFFUtility::GetParagraphString(backList->elementContainer()->ElementAtIndex(2)->paragraph()), "three");

    // The extra paragraph must be the last block and hold no characters, so it does not disturb
    // the positions of the real text.
    auto* trailing = dynamic_cast<QLParagraph*>(blocks.ElementAtIndex(3));
    ASSERT_TRUE(trailing);
    EXPECT_EQ(QLCFFUtility::GetParagraphString(trailing), "");
}

// Positions count whole characters. The face outside the basic plane takes four bytes in UTF-8 and
// two units in UTF-16 but advances the position by one, so the text is 3 long and "b" starts at 2.
TEST_F(LessonRoundTripTest, TextOutsideTheBasicPlaneKeepsItsPositions)
{
    QLDocument lesson;
    auto* textBox = add(addPage(lesson), new QLText, 0, 0, 100, 50);
    QLFlowDocument* flow = textBox->content()->flowDocument();
    // The literal is split before b because b is a hexadecimal digit and would otherwise be read
    // as part of the escape \x80.
    flow->setFlowDocumentText("a\xF0\x9F\x98\x80" "b");
    QLParagraph* only = paragraph(0, 3);
    run(only, 0, 2, "a\xF0\x9F\x98\x80");
    run(only, 2, 3, "b");
    flow->addElement(only);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLText*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    auto* first = dynamic_cast<QLParagraph*>(back->content()->flowDocument()->elementContainer()->ElementAtIndex(0));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->elementContainer()->Count(), 2);
    EXPECT_EQ(first->elementContainer()->ElementAtIndex(0)->characters(), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(first->elementContainer()->ElementAtIndex(1)->characters(), "b");
}

TEST_F(LessonRoundTripTest, MediaComeBackInTheNewResourcesWithTheSameBytes)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    struct {
        QLElement* element;
        const char* file;
    } media[] = {{new QLImage, "photo.png"}, {new QLVideo, "clip.mpg"}, {new QLFlash, "movie.swf"}};
    // The contents are derived from the file name, so media swapped with one another would be
    // noticed.
    for (auto& [element, file] : media) {
        element->source()->setPath(mediaFile(file, std::string("bytes of ") + file));
        add(page, element, 40, 50, 320, 240);
    }

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(back), 3);
    for (int index = 0; index < 3; ++index) {
        QLElement* element = elementAt(back, index);
        // The lesson is still alive here, so the original elements can supply the expected kind by
        // name.
        EXPECT_EQ(element->name(), media[index].element->name());
        std::filesystem::path source = element->source()->path();
        // The path must point into the opened lesson's resources and not back to the original
        // file, which still exists and would hold the same bytes.
        EXPECT_EQ(source, openedResources() / media[index].file);
        EXPECT_EQ(readFile(source), std::string("bytes of ") + media[index].file);
        EXPECT_EQ(element->leftElement()->left(), "40");
        EXPECT_EQ(element->heightElement()->height(), "240");
    }
}

// Lock states survive the trip, an opacity does not, and some kinds of element are not exported at
// all.
TEST_F(LessonRoundTripTest, LockAndCloneAreKeptWhileOpacityActionsAndOtherKindsAreLost)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    add(page, new QLCircle, 0, 0, 10, 10)->lockStateElement()->setLockState("Lock");
    auto* cloned = add(page, new QLCircle, 20, 0, 10, 10);
    cloned->lockStateElement()->setLockState("Clone");
    cloned->opacityElement()->setOpacity("0.3");
    // The list type is spelled out because three different pointer types give the compiler no
    // common element type to deduce.
    for (QLElement* leftOut : std::initializer_list<QLElement*>{new QLAudio, new QLDocumentFile, new QLWidget}) {
        // These elements get a real file, so a missing source cannot be the reason why they are
        // absent later.
        leftOut->source()->setPath(mediaFile("left-out", "never exported"));
        add(page, leftOut, 0, 0, 10, 10);
    }

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(back), 2);
    EXPECT_EQ(elementAt(back, 0)->lockStateElement()->lockState(), "Lock");
    EXPECT_EQ(elementAt(back, 1)->lockStateElement()->lockState(), "Clone");
    // The 0.3 set above is lost, and the element comes back fully opaque.
    EXPECT_EQ(elementAt(back, 1)->opacityElement()->opacity(), "1.0");
}

// The portrait page, saved as 768 by 1024, comes back as 1024 by 768 like the page before it. The
// ids still have to match page by page, so order and identity are kept even though the size is
// not.
TEST_F(LessonRoundTripTest, EveryPageTakesTheFirstPagesSizeAndKeepsItsId)
{
    QLDocument lesson;
    QLPage* landscape = addPage(lesson, 1024, 768);
    QLPage* portrait = addPage(lesson, 768, 1024);
    std::string ids[] = {landscape->idElement()->value(), portrait->idElement()->value()};

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    for (int index = 0; index < 2; ++index) {
        QLPage* back = pageAt(*opened, index);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->pageSize()->width()->characters(), "1024");
        EXPECT_EQ(back->pageSize()->height()->characters(), "768");
        EXPECT_EQ(back->idElement()->value(), ids[index]);
    }
}

// A single page is written without a pageset element, and its id does not survive; compare the
// test above, where two pages keep theirs.
TEST_F(LessonRoundTripTest, TheOnlyPageOfALessonGetsANewId)
{
    QLDocument lesson;
    std::string id = addPage(lesson)->idElement()->value();
    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    EXPECT_NE(pageAt(*opened, 0)->idElement()->value(), id);
    EXPECT_THAT(readFile(mLesson / "IWB" / "content.xml"), testing::Not(testing::HasSubstr("svg:pageset")));
}

// The style has two columns because it can change on the way, while the positions are expected
// back as they were set.
struct BackgroundRow {
    const char* style;
    const char* horizontal;
    const char* vertical;
    const char* importedStyle;
};

void PrintTo(const BackgroundRow& row, std::ostream* out)
{
    *out << row.style << " " << row.horizontal << " " << row.vertical;
}

class BackgroundRoundTripTest : public CFFLessonTest, public testing::WithParamInterface<BackgroundRow> {};

TEST_P(BackgroundRoundTripTest, ComesBackInItsPlace)
{
    const BackgroundRow& row = GetParam();
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    QLBackgroundImage background;
    std::string picture = mediaFile("backdrop.png", "backdrop bytes");
    // The file holds plain text, not a real picture, so its size is supplied here under the exact
    // path. Placing the background needs that size.
    mPictures.sizes[picture] = QLRect(0, 0, 200, 100);
    background.pathElement()->setPath(picture);
    background.styleElement()->setStyle(row.style);
    background.horizontalPositionElement()->setHorizontalPosition(row.horizontal);
    background.verticalPositionElement()->setVerticalPosition(row.vertical);
    page->setBackgroundImage(&background);
    // The colour is set together with the picture to check that one does not replace the other.
    page->pageColor()->setColor("#FF102030");

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    ASSERT_TRUE(back->backgroundImage());
    const QLBackgroundImage& image = *back->backgroundImage();
    EXPECT_EQ(image.styleElement()->style(), row.importedStyle);
    EXPECT_EQ(image.horizontalPositionElement()->horizontalPosition(), row.horizontal);
    EXPECT_EQ(image.verticalPositionElement()->verticalPosition(), row.vertical);
    EXPECT_EQ(readFile(image.pathElement()->path()), "backdrop bytes");
    EXPECT_EQ(back->pageColor()->color(), "#FF102030");
}

// UniformToFill has no counterpart of its own on the way back and arrives as Fill. Positions other
// than Left and Top are tried just with the style None, where the place of the picture matters.
INSTANTIATE_TEST_SUITE_P(Styles, BackgroundRoundTripTest,
                         testing::Values(BackgroundRow{"None", "Center", "Bottom", "None"},
                                         BackgroundRow{"None", "Right", "Top", "None"},
                                         BackgroundRow{"UniformToFill", "Left", "Top", "Fill"},
                                         BackgroundRow{"Fill", "Left", "Top", "Fill"},
                                         BackgroundRow{"Uniform", "Left", "Top", "Uniform"}));

// Looks at the saved file itself, since a round trip alone could hide an export and an import that
// are wrong in matching ways.
TEST_F(LessonRoundTripTest, APositionedBackgroundLiesAtItsOffsetInTheFile)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    QLBackgroundImage background;
    std::string picture = mediaFile("backdrop.png", "backdrop bytes");
    mPictures.sizes[picture] = QLRect(0, 0, 200, 100);
    background.pathElement()->setPath(picture);
    background.horizontalPositionElement()->setHorizontalPosition("Center");
    background.verticalPositionElement()->setVerticalPosition("Bottom");
    page->setBackgroundImage(&background);
    ASSERT_TRUE(save(lesson));
    // The lambda runs with the saved file as the current document, which the library calls inside
    // it rely on.
    inSavedFile([] {
        IWBHandle pageHandle = IWB_ArrayGetAtIndex(IWB_GetPages(), 0);
        EXPECT_EQ(IWB_PageGetBackgroundImagePosture(pageHandle), 4);
        // The page's background is a container, and the picture is its first child.
        IWBHandle image = IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(IWB_PageGetBackgroundImage(pageHandle)), 0);
        // Center leaves (1024 - 200) / 2 = 412 on the left, and Bottom leaves 768 - 100 = 668
        // above the picture.
        EXPECT_FLOAT_EQ(IWB_ElementGetLocationX(image), 412);
        EXPECT_FLOAT_EQ(IWB_ElementGetLocationY(image), 668);
    });
}
