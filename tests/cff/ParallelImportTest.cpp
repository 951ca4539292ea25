/*
 * Checks that a CFF lesson opened on several threads gives the same model document as one opened
 * on a single thread, with the same names for the copied media. Each test builds a lesson of
 * kPages pages, saves it to output(), and only then opens it, as openWith reads the saved file.
 * The first test compares the whole content of two openings, the second replays the placing of the
 * copies through a QLCFFResourceFolder of its own, and the third starts a library session straight
 * after each import.
 */
#include "CFFLessonFixture.h"

#include "cff/QLCFFImport.h"
#include "cff/QLCFFPageImport.h"
#include "cff/QLCFFResourceFolder.h"
#include "cff/QLIWBSession.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBString.h"
#include "model/QLBackgroundImage.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"
#include "model/QLSource.h"
#include "model/QLStringConversion.h"
#include "model/QLText.h"

#include <regex>

using testsupport::writeFile;

namespace {

// Five pages on average for each of the 8 workers, so pages finished out of turn have room to show
// up as wrong order or wrong names.
constexpr int kPages = 40;

// The lesson's content with its folder and the identifiers made afresh (groups') left out.
std::string comparable(QLDocument& document, const std::string& folder)
{
    std::string content = lessonContent(document);
    // Every search starts from the beginning again, and the loop ends because the replacement does
    // not contain the path. An empty folder text would be found forever.
    for (std::size_t at; (at = content.find(folder)) != std::string::npos;)
        content.replace(at, folder.size(), "$LESSON");
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    // In a replacement format "$$" stands for one dollar sign, so each identifier becomes "$UUID".
    return std::regex_replace(content, uuid, "$$UUID");
}

}  // namespace

class ParallelImportTest : public CFFLessonTest {
protected:
    // Opens the saved lesson into `folder`, whose resources already hold a "picture.png" of
    // other bytes, so that the names of the copies depend on the order they were placed in.
    std::unique_ptr<QLDocument> openWith(unsigned workers, const testsupport::TempDir& folder)
    {
        std::filesystem::create_directories(folder / "IWB");
        writeFile(folder / "resources" / "picture.png", "bytes already there");
        // The raw pointer gets its owner here; a null from the import becomes an empty pointer,
        // which the callers' ASSERT_TRUE catches.
        return std::unique_ptr<QLDocument>(
            QLCFFImport(workers).openCFFFile((folder / "IWB").string(), folder.str(), output().string()));
    }

    // Kept apart from mOpened, because an opening into a folder that already holds another's
    // copies would start from other taken names.
    testsupport::TempDir mTogether;
};

TEST_F(ParallelImportTest, PagesMadeOnSeveralThreadsEqualThoseMadeOnOneInTheFilesOrder)
{
    QLDocument lesson;
    // Three files with one name and different bytes: their copies cannot share a name, so the
    // numbering reveals the order of placing.
    const std::string pictures[] = {mediaFile("first/picture.png", "first bytes"),
                                    mediaFile("second/picture.png", "second bytes"),
                                    mediaFile("third/picture.png", "third bytes")};
    for (const std::string& picture : pictures)
        mPictures.sizes[picture] = QLRect(0, 0, 200, 100);
    for (int index = 0; index < kPages; ++index) {
        QLPage* page = addPage(lesson);
        // The left edge carries the page's index, which is read back below to prove the order of
        // the pages.
        add(page, new QLCircle, index, 10, 40, 30);
        auto* line = add(page, new QLLine, 10, 10, 50, 30);
        line->setLineType(index % 2 ? "Callout" : "RightAngle");
        line->setPointsInString(index % 2 ? "10,10,50,10,60,40" : "10,10,50,10,50,40");
        auto* text = add(page, new QLText, 50, 50, 200, 100);
        text->content()->flowDocument()->setFlowDocumentText("page " + toString<int>(index));
        auto* image = add(page, new QLImage, 100, 100, 50, 50);
        // Pages go through the pictures in twos: 0 and 1 take the first, 2 and 3 the second, 4 and
        // 5 the third, 6 the first again. So one source is met on neighbouring pages and on
        // distant ones.
        image->source()->setPath(pictures[(index / 2) % 3]);
        auto* group = add(page, new QLGroup, 300, 300, 100, 50);
        group->groupedElements()->AddElement(new QLCircle);
        group->groupedElements()->AddElement(new QLCircle);
        // Pages 1, 5, 9 and so on also get a background. Page 1 takes pictures[1], so the second
        // picture is met as a background before page 2 has it as an object.
        if (index % 4 == 1) {
            QLBackgroundImage background;
            background.pathElement()->setPath(pictures[index % 3]);
            background.styleElement()->setStyle("Fill");
            page->setBackgroundImage(&background);
        }
    }
    ASSERT_TRUE(save(lesson));

    std::unique_ptr<QLDocument> alone = openWith(1, mOpened);
    std::unique_ptr<QLDocument> together = openWith(8, mTogether);
    ASSERT_TRUE(alone);
    ASSERT_TRUE(together);
    EXPECT_EQ(comparable(*together, mTogether.str()), comparable(*alone, mOpened.str()));
    for (int index = 0; index < kPages; ++index)
        EXPECT_EQ(fromString<double>(elementAt(pageAt(*together, index), 0)->leftElement()->left()), index);
    // The first page's picture was placed first: the first free name is its own.
    std::filesystem::path firstPicture = elementAt(pageAt(*together, 0), 3)->source()->path();
    // openWith has already taken "picture.png", so the numbering of copies starts at 2.
    EXPECT_EQ(firstPicture.filename(), "picture-2.png");
    EXPECT_EQ(testsupport::readFile(firstPicture), "first bytes");
}

// The copies take their names as they are placed: page by page, each page's objects in
// order and then its background image, as a walk over the library's pages names them.
TEST_F(ParallelImportTest, MediaCopiesAreNamedPageByPageObjectsFirstThenTheBackground)
{
    QLDocument lesson;
    for (int index = 0; index < kPages; ++index) {
        QLPage* page = addPage(lesson);
        // Three folders with an object picture and a background picture each: six different files
        // compete for the name "picture.png".
        const std::string folder = toString<int>(index % 3);
        auto* image = add(page, new QLImage, 100, 100, 50, 50);
        image->source()->setPath(mediaFile(folder + "/object/picture.png", "object " + folder));
        std::string backdrop = mediaFile(folder + "/background/picture.png", "background " + folder);
        mPictures.sizes[backdrop] = QLRect(0, 0, 200, 100);
        QLBackgroundImage background;
        background.pathElement()->setPath(backdrop);
        page->setBackgroundImage(&background);
    }
    ASSERT_TRUE(save(lesson));
    std::unique_ptr<QLDocument> opened = openWith(8, mOpened);
    ASSERT_TRUE(opened);

    // The same starting state as openWith makes, so the replayed names meet the same taken name.
    std::filesystem::create_directories(mTogether / "IWB");
    writeFile(mTogether / "resources" / "picture.png", "bytes already there");
    QLCFFResourceFolder expected;
    expected.setFolder((mTogether / "resources").string());
    QLIWBSession session((mTogether / "IWB").string());
    ASSERT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(output().c_str())), 0);
    IWBHandle pages = IWB_GetPages();
    ASSERT_EQ(IWB_ArrayGetCount(pages), kPages);
    for (int index = 0; index < kPages; ++index) {
        IWBHandle page = IWB_ArrayGetAtIndex(pages, index);
        IWBHandle image = IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(page), 0);
        // The order of this call and the next is the rule under test: on page 0 the object's
        // picture takes the first free name and the background's a later one.
        const std::string object = expected.place(QLCFFPageImport::mediaPath(image));
        const std::string background = expected.place(QLCFFPageImport::mediaPath(QLCFFPageImport::backgroundMedia(page)));
        QLPage* made = pageAt(*opened, index);
        // Only file names are compared, since the two sets of copies lie in different folders.
        EXPECT_EQ(std::filesystem::path(elementAt(made, 0)->source()->path()).filename(),
                  std::filesystem::path(object).filename()) << index;
        ASSERT_TRUE(made->backgroundImage());
        EXPECT_EQ(std::filesystem::path(made->backgroundImage()->pathElement()->path()).filename(),
                  std::filesystem::path(background).filename()) << index;
    }
}

// The import leaves the freeing of the library document to another thread: the next session
// waits for it, and then keeps what it loads.
TEST_F(ParallelImportTest, ASessionRightAfterAnImportKeepsWhatItLoads)
{
    QLDocument lesson;
    for (int index = 0; index < kPages; ++index)
        add(addPage(lesson), new QLCircle, index, 10, 40, 30);
    ASSERT_TRUE(save(lesson));
    for (int round = 0; round < 3; ++round) {
        // The returned document is a temporary, gone at the end of this statement, so the session
        // below starts directly after the import.
        ASSERT_TRUE(openWith(8, mOpened));
        QLIWBSession session(mChecking.str());
        ASSERT_EQ(session.status(), 0);
        ASSERT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(output().c_str())), 0);
        EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), kPages);
    }
}
