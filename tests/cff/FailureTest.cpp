/*
 * Sets out what saving and opening do with bad or awkward input: a missing thumbnail, an
 * unwritable target, a lost resource, a damaged file, shapes and paragraphs that are refused, and
 * media files that share a name. Two outcomes are told apart. Some faults fail the whole call, and
 * then the target must stay absent or unchanged; others cost one element while the rest of the
 * lesson comes through. Most tests build a lesson in the fixture's first folder, then look at the
 * saved file or at what open() put into the second.
 */
#include "CFFLessonFixture.h"

#include "cff/QLCFFFileHandler.h"
#include "cff/QLCFFUtility.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLShapes.h"
#include "model/QLSource.h"
#include "model/QLStroke.h"
#include "model/QLText.h"
#include "model/QLTextList.h"
#include "support/ZipReader.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testsupport::readFile;
using testsupport::writeFile;

class FailureTest : public CFFLessonTest {
protected:
    // A lesson whose first page shows an image of the given path.
    void addImage(QLDocument& lesson, const std::string& path)
    {
        // Each call adds a page of its own, so calling this three times gives three pages with one
        // image each.
        auto* image = add(addPage(lesson), new QLImage, 0, 0, 10, 10);
        image->source()->setPath(path);
    }
};

TEST_F(FailureTest, WithoutAFirstPageThumbnailNothingIsWritten)
{
    QLDocument lesson;
    // addPage() has just written this thumbnail; removing it leaves a lesson whose single fault is
    // the missing picture.
    std::filesystem::remove(mLesson / "thumbnails" / (addPage(lesson)->idElement()->value() + ".jpg"));
    EXPECT_FALSE(save(lesson));
    EXPECT_FALSE(std::filesystem::exists(output()));
}

TEST_F(FailureTest, AFirstPageIdThatCannotNameAFileGivesNoThumbnail)
{
    QLDocument lesson;
    addPage(lesson)->idElement()->setValue("../../outside");
    writeFile(mLesson / "outside.jpg", "not a thumbnail of this lesson");
    EXPECT_FALSE(save(lesson));
    EXPECT_FALSE(std::filesystem::exists(output()));
}

TEST_F(FailureTest, ALessonWithoutPagesIsNotSaved)
{
    QLDocument lesson;
    EXPECT_FALSE(save(lesson));
    EXPECT_FALSE(std::filesystem::exists(output()));
}

TEST_F(FailureTest, AFileThatCannotBeWrittenIsReportedAsAFailure)
{
    QLDocument lesson;
    addPage(lesson);
    // Nothing creates the folder "missing", so the target cannot be opened for writing. The lesson
    // itself is in order, with a page and its thumbnail.
    EXPECT_FALSE(QLCFFFileHandler::saveCFFFile(&lesson, iwbFolder(), (mOutput / "missing" / "lesson.iwb").string()));
}

// The image's file is never written, so the save fails on a resource. By then it must not have
// touched the target: the bytes there before are the bytes there after.
TEST_F(FailureTest, AMissingResourceLeavesAnEarlierFileAsItWas)
{
    writeFile(output(), "the earlier file");
    QLDocument lesson;
    addImage(lesson, (mMedia / "gone.png").string());
    EXPECT_FALSE(save(lesson));
    EXPECT_EQ(readFile(output()), "the earlier file");
}

TEST_F(FailureTest, ADamagedFileOpensAsNothingAndCopiesNoMedia)
{
    // Starts with the signature of a zip entry but goes on as plain text, so the file looks like a
    // container at first sight and fails on a closer reading.
    writeFile(mOutput / "damaged.iwb", "PK\x03\x04 not really a container");
    EXPECT_FALSE(open(mOutput / "damaged.iwb"));
    // The fixture makes no resources folder on the opened side, so one found here would have come
    // from the failed import.
    EXPECT_FALSE(std::filesystem::exists(openedResources()));
}

TEST_F(FailureTest, ARefusedShapeLeavesOnlyItselfOut)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    add(page, new QLCircle, 0, 0, 10, 10);
    // The width of -5 is what gets the polygon refused. It stands between two good circles, to
    // show that the elements after it are still written.
    add(page, new QLCyclicPolygon, 0, 0, -5, 10)->setSides("4");
    add(page, new QLCircle, 20, 0, 10, 10);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(back), 2);
    EXPECT_EQ(elementAt(back, 0)->name(), "Circle");
    // The circle at 20 was added third. Finding it second shows that the polygon was dropped and
    // not the last element.
    EXPECT_EQ(elementAt(back, 1)->leftElement()->left(), "20");
}

TEST_F(FailureTest, ARefusedParagraphStyleLeavesTheRestOfTheText)
{
    QLDocument lesson;
    auto* text = add(addPage(lesson), new QLText, 0, 0, 100, 50);
    QLFlowDocument* flow = text->content()->flowDocument();
    flow->setFlowDocumentText("Hello");
    auto* good = new QLParagraph;
    // The text has five characters, so an end position of 5 covers "Hello" exactly.
    good->setParagraphEndPosition(5);
    auto* inside = new QLRun;
    inside->setRunEndPosition(5);
    inside->setCharacters("Hello");
    QLFontWeight bold("Bold");
    inside->setFontWeight(&bold);
    good->addElement(inside);
    flow->addElement(good);
    auto* outside = new QLParagraph;
    outside->setParagraphStartPosition(5);
    // Runs from 5 to 40 in a text of five characters. This range is refused, while the save as a
    // whole still succeeds.
    outside->setParagraphEndPosition(40);
    outside->setCharacters("beyond the text");
    flow->addElement(outside);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLText*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    auto* first = dynamic_cast<QLParagraph*>(back->content()->flowDocument()->elementContainer()->ElementAtIndex(0));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->elementContainer()->Count(), 1);
    ASSERT_TRUE(first->elementContainer()->ElementAtIndex(0)->fontWeight());
    // The bold run lies in the good paragraph, so its weight shows that one refused style does not
    // cost the others.
    EXPECT_EQ(first->elementContainer()->ElementAtIndex(0)->fontWeight()->fontWeight(), "Bold");
}

TEST_F(FailureTest, OneFileUsedOnManyPagesIsPackedOnce)
{
    QLDocument lesson;
    std::string logo = mediaFile("logo.png", "logo bytes");
    for (int page = 0; page < 3; ++page)
        addImage(lesson, logo);
    ASSERT_TRUE(save(lesson));
    std::vector<std::string> entries = testsupport::zipEntryNames(output().string());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "images/logo.png"), 1);
    // With the logo counted once, two entries are left for the rest of the file. A copy for each
    // page would make five.
    EXPECT_EQ(entries.size(), 3u);
}

// Four files named logo.png meet here: two images, a background, and one already in the folder the
// lesson is opened into. Matching by name alone would show the wrong picture somewhere or
// overwrite the file that was there.
TEST_F(FailureTest, DifferentFilesUnderOneNameKeepTheirOwnBytes)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    for (const char* folder : {"first", "second"}) {
        auto* image = add(page, new QLImage, 0, 0, 10, 10);
        image->source()->setPath(mediaFile(std::string(folder) + "/logo.png", std::string(folder) + " logo"));
    }
    QLBackgroundImage background;
    std::string backdrop = mediaFile("third/logo.png", "third logo");
    // The fake pictures give null for a path without a declared size, so the backdrop's 20 by 10
    // is declared before the save.
    mPictures.sizes[backdrop] = QLRect(0, 0, 20, 10);
    background.pathElement()->setPath(backdrop);
    page->setBackgroundImage(&background);
    writeFile(mOpened / "resources" / "logo.png", "a file the lesson already had");

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(back), 2);
    // Read through the path that the opened element carries, because the name a copy gets on
    // import is not part of the promise; its bytes are.
    EXPECT_EQ(readFile(elementAt(back, 0)->source()->path()), "first logo");
    EXPECT_EQ(readFile(elementAt(back, 1)->source()->path()), "second logo");
    ASSERT_TRUE(back->backgroundImage());
    EXPECT_EQ(readFile(back->backgroundImage()->pathElement()->path()), "third logo");
    EXPECT_EQ(readFile(mOpened / "resources" / "logo.png"), "a file the lesson already had");
}

// The counterpart of the test above: when name and bytes both match, the image points to the file
// already there.
TEST_F(FailureTest, AFileWithTheSameBytesIsReusedOnImport)
{
    QLDocument lesson;
    addImage(lesson, mediaFile("logo.png", "logo bytes"));
    writeFile(mOpened / "resources" / "logo.png", "logo bytes");
    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    EXPECT_EQ(elementAt(pageAt(*opened, 0), 0)->source()->path(), (openedResources() / "logo.png").string());
    // Counts the folder's entries from the first to the end iterator. One means that no second
    // copy was put beside the first under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(openedResources()),
                            std::filesystem::directory_iterator()),
              1);
}
