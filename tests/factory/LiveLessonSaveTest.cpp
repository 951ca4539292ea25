// A lesson's pages are converted as they stand, a page with a multiple selection from a copy;
// what is saved is what one thread saves, in page order, the pages keep their objects, and
// nothing off the main thread reaches the observers of objects and selections.

#include "FakeFactoryDocument.h"
#include "LessonPackages.h"
#include "canvas/QLCanvasDrawing.h"
#include "drawables/QLDrawableNotifications.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableElement.h"
#include "factory/QLDocumentFactory.h"
#include "model/QLConcurrentIndices.h"
#include "platform/NotificationCenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using factorytest::corpusFixture;
using factorytest::lessonXml;
using factorytest::packagedContent;
using factorytest::packagedEntries;
using factorytest::pageXml;

// Two top-level objects, a polygon and a group that holds a circle and a further group, so a page
// made of them also exercises nesting. Members are placed from their group's corner: "inner" at
// 100, 50 with a size of 100 by 50 just fills the rest of the 200 by 100 "outer".
const std::string kPlainObjects = R"(      <CyclicPolygon Id="square" RotateAngle="0" Left="10" Top="10" Width="40" Height="40" Opacity="1" IsLocked="false" LockStateValue="None" Fill="#FFFF0000" Points="0.000,0.000,40.000,0.000,40.000,40.000,0.000,40.000" Sides="4"><Behaviors/><Stroke Color="#FF000000" Width="1"/></CyclicPolygon>
      <Group Id="outer" RotateAngle="0" Left="100" Top="100" Width="200" Height="100" Opacity="1" IsLocked="false" LockStateValue="None"><Behaviors/>
        <Circle Id="c1" RotateAngle="0" Left="0" Top="0" Width="50" Height="50" Opacity="1" IsLocked="false" LockStateValue="None" Fill="#FF00FF00"><Behaviors/><Stroke Color="#FF000000" Width="1"/></Circle>
        <Group Id="inner" RotateAngle="0" Left="100" Top="50" Width="100" Height="50" Opacity="1" IsLocked="false" LockStateValue="None"><Behaviors/>
          <Circle Id="c2" RotateAngle="0" Left="0" Top="0" Width="50" Height="50" Opacity="1" IsLocked="false" LockStateValue="None" Fill="#FF0000FF"><Behaviors/><Stroke Color="#FF000000" Width="1"/></Circle>
        </Group>
      </Group>
)";

// Each page of the corpus lesson, with its line break.
std::vector<std::string> corpusPages(const std::string& fixture)
{
    const std::string lesson = corpusFixture(fixture);
    const std::string start = "    <Page ";
    const std::string end = "</Page>\n";
    std::vector<std::string> pages;
    // Each search starts where the last page ended, so pages come out in file order and none is
    // taken twice. The fixture has to close every page with the end tag and a line break, as the
    // end is not checked for being found.
    for (std::size_t at = lesson.find(start); at != std::string::npos; at = lesson.find(start, at)) {
        const std::size_t after = lesson.find(end, at) + end.size();
        pages.push_back(lesson.substr(at, after - at));
        at = after;
    }
    return pages;
}

// The page with the Id of its start tag made `id`.
std::string withPageId(std::string page, const std::string& id)
{
    // The 4 skips the characters of Id=" and lands on the first one of the value. The first Id in
    // the text is the one replaced, which has to be that of the start tag and not of an object on
    // the page.
    const std::size_t value = page.find("Id=\"") + 4;
    page.replace(value, page.find('"', value) - value, id);
    return page;
}

// Plain pages, among them every page of the corpus' lessons of lines and groups, and the
// pages of the lesson of every kind.
std::string mixedLesson(int count)
{
    std::vector<std::string> sources;
    for (const char* fixture : {"lines-and-drawings.xml", "groups.xml", "every-kind.xml"})
        for (const std::string& page : corpusPages(fixture))
            sources.push_back(page);
    std::string pages;
    // Even places get the plain objects and odd places a corpus page. Halving the index walks the
    // sources one by one: 1 takes source 0, 3 takes source 1, 5 takes source 2, and the remainder
    // starts again at the first source when they run out. The new ids keep pages from the same
    // source apart.
    for (int index = 0; index < count; ++index) {
        const std::string id = "page-" + std::to_string(index);
        const std::size_t source = std::size_t(index / 2) % sources.size();
        pages += index % 2 == 0 ? pageXml(id, 1024, 768, kPlainObjects) : withPageId(sources[source], id);
    }
    return lessonXml(pages);
}

// Opens a package of 48 mixed pages before each test and keeps the live renderer for saving.
// Members are destroyed in reverse order, so the renderer goes before the factory and the
// document, and the folder with the packages goes last.
struct LiveLessonSave : ::testing::Test {
    testsupport::TempDir folder;
    FakeFactoryDocument document;
    QLDocumentFactory factory;
    std::unique_ptr<QLDocumentRenderer> renderer;

    void SetUp() override
    {
        factory.setCurrentDocument(&document);
        const std::string package = (folder / "source.qlbk").string();
        ASSERT_FALSE(factorytest::writeModelPackage(mixedLesson(48), package).empty());
        renderer = factory.rendererForFileAtFilepath(QString::fromStdString(package), QLDocumentFactory::kLesson);
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(renderer->pageCount(), 48);
    }
    // The limit is not part of the fixture, so it is put back here, or a test that ends early
    // would hand its limit of 1 to the tests after it.
    void TearDown() override { setConcurrentThreadLimit(0); }

    std::string save(const std::string& name)
    {
        const std::string path = (folder / name).string();
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a string. The path comes back even when saving
        // failed.
        EXPECT_TRUE(factory.saveDocument(*renderer, QString::fromStdString(path), QLDocumentFactory::kLesson));
        return path;
    }
};

TEST_F(LiveLessonSave, ALessonSavesWhatOneThreadSavesInPageOrder)
{
    // A multiple selection on a plain page: that page is saved from a copy.
    QLElementDrawingToolLayer& layer = *renderer->pageAtIndex(2)->activeLayerOfClass<QLElementDrawingToolLayer>();
    // Page 2 has an even index, so it holds the square and the group "outer". Both go into one
    // temporary group, which leaves the layer with a single object.
    layer.replaceSelection(layer.createAndAddTempGroupWithObjects(layer.objects()));

    // The save with a limit of 1 is the reference for the one after it. Both use the same live
    // renderer, so they can only match if the first save leaves the pages as it found them.
    setConcurrentThreadLimit(1);
    const std::string alone = save("alone.qlbk");
    setConcurrentThreadLimit(0);
    const std::string together = save("together.qlbk");
    EXPECT_EQ(packagedEntries(together), packagedEntries(alone));

    const std::string content = packagedContent(together);
    std::size_t at = 0;
    for (int index = 0; index < 48; ++index) {
        // The position carries over from page to page, so a page that was saved too early lies
        // behind it and is not found. The closing quote in the search text keeps page-1 from
        // matching page-10.
        at = content.find("<Page Id=\"page-" + std::to_string(index) + "\"", at);
        ASSERT_NE(at, std::string::npos) << index;
    }
    // The temporary group is still the layer's one object after two saves. Had saving worked on
    // the live page and split the selection, the square and "outer" would be counted separately.
    EXPECT_EQ(layer.countObjects(), 1);
}

TEST_F(LiveLessonSave, NoObjectOrSelectionChangeIsPostedOffTheMainThread)
{
    // The test body's own thread counts as the main one, so this has to be taken here and not
    // inside an observer.
    const std::thread::id main = std::this_thread::get_id();
    // Both counters are atomic because an observer may run on whichever thread posts, and a wrong
    // post from a worker is just what has to be counted without a data race.
    std::atomic<int> offMain{0};
    std::atomic<int> fileWillSave{0};
    auto& centre = platform::NotificationCenter::defaultCenter();
    const auto count = [&](const platform::Notification&) {
        if (std::this_thread::get_id() != main)
            ++offMain;
    };
    const platform::ObserverToken changes = centre.addObserver(kQLDrawableDidChangeNotification, nullptr, count);
    const platform::ObserverToken selections = centre.addObserver(kQLLayerSelectionDidChange, nullptr, count);
    const platform::ObserverToken saves = centre.addObserver(
        kFileWillSaveNotification, nullptr, [&](const platform::Notification& note) {
            count(note);
            ++fileWillSave;
        });
    save("lesson.qlbk");
    EXPECT_EQ(offMain, 0);
    // One notification for each of the 48 pages. It also proves that observers were reached during
    // the save, so the zero above does not merely come from silence.
    EXPECT_EQ(fileWillSave, 48);
}

}  // namespace
