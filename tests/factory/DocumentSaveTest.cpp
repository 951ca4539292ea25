/*
 * Checks what QLDocumentFactory writes when it saves lessons, templates, IWB files and selections,
 * and that saving leaves the open pages as they were. Most tests write a package from XML, open it
 * as a renderer, save it under another name, and then search the saved content or read it back.
 * Reading back uses a second factory with its own document, so the result has to come from the
 * file. The factory works on its current document, so that must be set before anything is opened
 * or saved. Refused and failed saves are checked by the returned value and by what is left on
 * disk.
 */
#include "FakeFactoryDocument.h"
#include "LessonPackages.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLShapeGroup.h"
#include "factory/QLDocumentFactory.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "support/TempDir.h"
#include "support/ZipReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using factorytest::lessonXml;
using factorytest::packagedContent;
using factorytest::packagedEntries;
using factorytest::pageXml;

// A 40 by 40 red polygon whose top is at 10; only the ID and the left edge vary. Points are
// relative to the element's own box, so they stay the same wherever the square is placed.
std::string square(const std::string& id, int left)
{
    return "      <CyclicPolygon Id=\"" + id + "\" RotateAngle=\"0\" Left=\"" + std::to_string(left) +
           "\" Top=\"10\" Width=\"40\" Height=\"40\" Opacity=\"1\" IsLocked=\"false\" LockStateValue=\"None\" "
           "Fill=\"#FFFF0000\" Points=\"0.000,0.000,40.000,0.000,40.000,40.000,0.000,40.000\" Sides=\"4\">"
           "<Behaviors/><Stroke Color=\"#FF000000\" Width=\"1\"/></CyclicPolygon>\n";
}

// Three circles on two levels: c1 lies directly in the outer group, c2 and c3 in the inner one.
// Flattening must therefore give one group with three members and no subgroup.
const std::string kNestedGroup = R"(      <Group Id="outer" RotateAngle="0" Left="100" Top="100" Width="200" Height="100" Opacity="1" IsLocked="false" LockStateValue="None"><Behaviors/>
        <Circle Id="c1" RotateAngle="0" Left="0" Top="0" Width="50" Height="50" Opacity="1" IsLocked="false" LockStateValue="None" Fill="#FF00FF00"><Behaviors/><Stroke Color="#FF000000" Width="1"/></Circle>
        <Group Id="inner" RotateAngle="0" Left="100" Top="50" Width="100" Height="50" Opacity="1" IsLocked="false" LockStateValue="None"><Behaviors/>
          <Circle Id="c2" RotateAngle="0" Left="0" Top="0" Width="50" Height="50" Opacity="1" IsLocked="false" LockStateValue="None" Fill="#FF0000FF"><Behaviors/><Stroke Color="#FF000000" Width="1"/></Circle>
          <Circle Id="c3" RotateAngle="0" Left="50" Top="0" Width="50" Height="50" Opacity="1" IsLocked="false" LockStateValue="None" Fill="#FFFF0000"><Behaviors/><Stroke Color="#FF000000" Width="1"/></Circle>
        </Group>
      </Group>
)";

// The factory gets a plain pointer to the document. Declaring the factory after the document and
// the folder makes it the first of the three to be destroyed.
struct Save : ::testing::Test {
    testsupport::TempDir folder;
    FakeFactoryDocument document;
    QLDocumentFactory factory;

    void SetUp() override { factory.setCurrentDocument(&document); }

    // Writes the content as a package and opens it with the fixture's factory. The package path is
    // the same on each call. The check does not stop the test, because GoogleTest's fatal
    // assertions need a function returning void, so callers assert that the renderer is not null.
    std::unique_ptr<QLDocumentRenderer> open(const std::string& content, int type = QLDocumentFactory::kLesson)
    {
        const std::string package = (folder / "source.qlbk").string();
        EXPECT_FALSE(factorytest::writeModelPackage(content, package).empty());
        return factory.rendererForFileAtFilepath(QString::fromStdString(package), type);
    }
    QString path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }

    // The page must exist and its active layer must be of this class, since the result is
    // dereferenced at once.
    static QLElementDrawingToolLayer& layerOf(const QLDocumentRenderer& renderer, qsizetype page = 0)
    {
        return *renderer.pageAtIndex(page)->activeLayerOfClass<QLElementDrawingToolLayer>();
    }
};

TEST_F(Save, ALivePagesTemporaryGroupSavesAsSeparateElementsAndStays)
{
    const auto renderer = open(lessonXml(pageXml("p", 1024, 768, square("a", 10) + square("b", 100))));
    ASSERT_NE(renderer, nullptr);
    QLElementDrawingToolLayer& layer = layerOf(*renderer);
    // A temporary group only serves the selection on screen, so it must not reach the file as a
    // Group element.
    const QLDrawableRef group = layer.createAndAddTempGroupWithObjects(layer.objects());
    ASSERT_NE(group, nullptr);
    layer.replaceSelection(group);
    platform::UndoManager& undo = *renderer->pageAtIndex(0)->undoManager();
    // Drops what opening and grouping recorded, so that canUndo() at the end speaks only of the
    // save.
    undo.removeAllActions();

    int posts = 0;
    // Filtered by this layer, so the count shows that the save announces itself once for the
    // page's layer.
    const platform::ObserverToken observer = platform::NotificationCenter::defaultCenter().addObserver(
        kFileWillSaveNotification, &layer, [&posts](const platform::Notification&) { ++posts; });
    ASSERT_TRUE(factory.saveDocument(*renderer, path("saved.qlbk"), QLDocumentFactory::kLesson));
    EXPECT_EQ(posts, 1);
    const std::string content = packagedContent((folder / "saved.qlbk").string());
    EXPECT_EQ(content.find("<Group"), std::string::npos);
    EXPECT_NE(content.find("Id=\"a\""), std::string::npos);
    EXPECT_NE(content.find("Id=\"b\""), std::string::npos);
    // The group has to be the very same object, still temporary and still selected. Splitting it
    // for the save and building another would break the user's selection and could leave undo
    // steps behind.
    ASSERT_EQ(layer.countObjects(), 1);
    EXPECT_EQ(layer.objectAtIndex(0), group);
    EXPECT_TRUE(group->groupedTemporarly());
    EXPECT_EQ(layer.selectionLists().selectedObjects(), QList<QLDrawableRef>{group});
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(Save, ASavedSelectionConvertsCopiesAndLeavesTheGroupAndUndoAlone)
{
    const auto renderer = open(lessonXml(pageXml("p", 1024, 768, square("a", 10) + square("b", 100) + square("c", 200))));
    ASSERT_NE(renderer, nullptr);
    QLElementDrawingToolLayer& layer = layerOf(*renderer);
    // Groups a and c and leaves out b, which lies between them, so the file can show both that b
    // is absent and that a still comes before c.
    const QLDrawableRef group = layer.createAndAddTempGroupWithObjects({layer.objectAtIndex(0), layer.objectAtIndex(2)});
    ASSERT_NE(group, nullptr);
    layer.replaceSelection(group);
    platform::UndoManager& undo = *renderer->pageAtIndex(0)->undoManager();
    undo.removeAllActions();

    const QString selection = path("selection.qle");
    ASSERT_TRUE(factory.saveSelectedObjects({group}, selection));
    const std::string content = packagedContent(selection.toStdString());
    EXPECT_NE(content.find("<QuilloraContent"), std::string::npos);
    // The selection is written under the ID of the page it was taken from.
    EXPECT_NE(content.find("<Elements Id=\"p\""), std::string::npos);
    EXPECT_EQ(content.find("<Group"), std::string::npos);
    EXPECT_LT(content.find("Id=\"a\""), content.find("Id=\"c\""));
    EXPECT_EQ(content.find("Id=\"b\""), std::string::npos);
    // The layer still holds two objects, b and the group, with the group on top. Had the save
    // split the live group, there would be three.
    EXPECT_EQ(layer.countObjects(), 2);
    EXPECT_EQ(layer.topObject(), group);
    EXPECT_TRUE(group->groupedTemporarly());
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(Save, AnEmptySelectionWritesNothing)
{
    EXPECT_FALSE(factory.saveSelectedObjects({}, path("none.qle")));
    // A null entry counts as nothing selected. So does the group below, which has no members and
    // was never added to a layer.
    EXPECT_FALSE(factory.saveSelectedObjects({nullptr}, path("none.qle")));
    auto loose = std::make_shared<QLShapeGroup>();
    EXPECT_FALSE(factory.saveSelectedObjects({loose}, path("none.qle")));
    EXPECT_FALSE(fs::exists(folder / "none.qle"));
}

TEST_F(Save, UnsupportedTypesWriteNothing)
{
    const auto renderer = factory.newRendererWithPageSize(QSizeF(1024, 768));
    // These values are refused before any output is made, so not even an empty file may remain.
    for (int type : {3, 4, -1, 9}) {
        EXPECT_FALSE(factory.saveDocument(*renderer, path("other"), type)) << type;
        EXPECT_FALSE(fs::exists(folder / "other"));
    }
}

TEST_F(Save, AFailedWriteIsReported)
{
    const auto renderer = factory.newRendererWithPageSize(QSizeF(1024, 768));
    // A folder with something in it stands where the file should go. The save must fail without
    // removing it, which the folder's survival shows.
    fs::create_directories(folder / "taken.qlbk" / "inside");
    EXPECT_FALSE(factory.saveDocument(*renderer, path("taken.qlbk"), QLDocumentFactory::kLesson));
    EXPECT_TRUE(fs::is_directory(folder / "taken.qlbk" / "inside"));
    // The parent folder does not exist, and the save reports that as a failure instead of
    // succeeding quietly.
    EXPECT_FALSE(factory.saveDocument(*renderer, path("missing/folder/x.qlbk"), QLDocumentFactory::kLesson));
}

TEST_F(Save, AMissingMediaFileIsReportedAsAFailure)
{
    const auto renderer = open(lessonXml(pageXml("p", 1024, 768, R"(      <Image Id="i" RotateAngle="0" Left="0" Top="0" Width="40" Height="30" Opacity="1" IsLocked="false" LockStateValue="None" Reflection="None"><Behaviors/><Source>00000000-0000-4000-8000-0000000000a1/gone.png</Source></Image>
)")));
    ASSERT_NE(renderer, nullptr);
    // Opening has already succeeded by now. Removing the resource folder leaves the image's Source
    // without a file, so the save can't be complete and must return false.
    fs::remove_all(factory.pathForCurrentDocumentResource().toStdString());
    EXPECT_FALSE(factory.saveDocument(*renderer, path("incomplete.qlbk"), QLDocumentFactory::kLesson));
}

TEST_F(Save, BackgroundsAreWrittenOnlyWhereTheyAreSet)
{
    document.backgroundSet = true;
    document.settings.setDocumentImageStretchOptions(3);
    document.settings.setDocumentBackgroundImagePosition(8);
    const auto renderer = factory.newRendererWithPageSize(QSizeF(1024, 768));
    const QLCanvasPageRef page = renderer->pageAtIndex(0);
    // The page gets a stretch option of its own but is marked as having no background. The option
    // must then stay out of the file, leaving only the document's background.
    page->setImageStretchOptions(2);
    page->setIsPageBackgroundSet(false);
    ASSERT_TRUE(factory.saveDocument(*renderer, path("backgrounds.qlbk"), QLDocumentFactory::kLesson));
    const std::string content = packagedContent((folder / "backgrounds.qlbk").string());
    // The model writes an empty Path for none.
    EXPECT_NE(content.find("<BackgroundImage Path=\"\" Style=\"UniformToFill\" VerticalPosition=\"Bottom\" "
                           "HorizontalPosition=\"Right\"/>"),
              std::string::npos)
        << content;
    // First and last match are the same, so the name occurs exactly once: for the document and not
    // for the page.
    EXPECT_EQ(content.find("BackgroundImage"), content.rfind("BackgroundImage"));
}

TEST_F(Save, TemplatesRoundTripLikeLessons)
{
    const auto renderer = open(lessonXml(pageXml("t", 768, 1024, square("a", 10))), QLDocumentFactory::kTemplate);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(factory.saveDocument(*renderer, path("first.qlbt"), QLDocumentFactory::kTemplate));
    FakeFactoryDocument again;
    again.id = "again";
    QLDocumentFactory reopening;
    reopening.setCurrentDocument(&again);
    const auto reopened = reopening.rendererForFileAtFilepath(path("first.qlbt"), QLDocumentFactory::kTemplate);
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(reopening.saveDocument(*reopened, path("second.qlbt"), QLDocumentFactory::kTemplate));
    // Compares the second save with the first instead of with the source, so what must hold is
    // that a template read from a saved file is saved again with the same entries.
    EXPECT_EQ(packagedEntries(path("second.qlbt").toStdString()), packagedEntries(path("first.qlbt").toStdString()));
    EXPECT_EQ(reopened->pageAtIndex(0)->pageOrientation(), 1);
}

TEST_F(Save, IWBFilesHoldEveryGroupAsOneGroupOfLeavesAndOnlyTheFirstThumbnail)
{
    const auto renderer = open(lessonXml(pageXml("one", 1024, 768, kNestedGroup + square("s", 400)) +
                                         pageXml("two", 1024, 768, square("t", 10))));
    ASSERT_NE(renderer, nullptr);
    const fs::path thumbnails = factory.pathForCurrentDocumentThumbnails().toStdString();
    // Clears thumbnails made earlier, so a file found afterwards was made by this save.
    fs::remove_all(thumbnails);
    ASSERT_TRUE(factory.saveDocument(*renderer, path("lesson.iwb"), QLDocumentFactory::kIWBFile));
    EXPECT_TRUE(fs::exists(thumbnails / "one.jpg"));
    EXPECT_FALSE(fs::exists(thumbnails / "two.jpg"));
    // The live page keeps its nesting.
    const auto* liveGroup = dynamic_cast<QLShapeGroup*>(layerOf(*renderer).objectAtIndex(0).get());
    ASSERT_NE(liveGroup, nullptr);
    EXPECT_EQ(liveGroup->groupSubGroups().size(), 1);

    FakeFactoryDocument iwb;
    iwb.id = "iwb";
    QLDocumentFactory reading;
    reading.setCurrentDocument(&iwb);
    const auto reopened = reading.rendererForFileAtFilepath(path("lesson.iwb"), QLDocumentFactory::kIWBFile);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->pageCount(), 2);
    QLElementDrawingToolLayer& first = layerOf(*reopened);
    // The flat group keeps the stacking place of the group it stands for.
    ASSERT_EQ(first.countObjects(), 2);
    const auto* group = dynamic_cast<QLShapeGroup*>(first.objectAtIndex(0).get());
    ASSERT_NE(group, nullptr);
    // c1 from the outer group and c2 and c3 from the inner one, now side by side.
    ASSERT_EQ(group->groupObjects().size(), 3);
    for (const QLDrawableRef& member : group->groupObjects())
        EXPECT_EQ(member->elementType(), 16);
    EXPECT_TRUE(group->groupSubGroups().isEmpty());
    EXPECT_EQ(first.objectAtIndex(1)->elementType(), 15);
    EXPECT_EQ(first.objectAtIndex(1)->fillColor(), platform::Color(1, 0, 0, 1));
    // location() is taken as the centre here. The square at left 400 and top 10 has its centre at
    // (420, 30), and taking away half of its 40 by 40 size gives the corner back. Half a unit is
    // allowed for rounding in the format.
    const QRectF box(first.objectAtIndex(1)->location() - QPointF(20, 20), first.objectAtIndex(1)->size());
    EXPECT_NEAR(box.left(), 400, 0.5);
    EXPECT_NEAR(box.top(), 10, 0.5);
    EXPECT_NEAR(box.width(), 40, 0.5);

    // A lesson save of the same page keeps the nesting.
    ASSERT_TRUE(factory.saveDocument(*renderer, path("lesson.qlbk"), QLDocumentFactory::kLesson));
    const std::string content = packagedContent((folder / "lesson.qlbk").string());
    EXPECT_NE(content.find("Id=\"inner\""), std::string::npos);
}

TEST_F(Save, TwoHundredPagesKeepTheirIdsSizesAndOrientations)
{
    std::string pages;
    // Even pages are 1024 by 768 with one square, odd pages 768 by 1024 and without one. Page 7,
    // for example, must come back upright with orientation 1. A page that is swapped or dropped
    // shifts this pattern and is noticed.
    for (int index = 0; index < 200; ++index)
        pages += index % 2 == 0 ? pageXml("page-" + std::to_string(index), 1024, 768, square("s", index))
                                : pageXml("page-" + std::to_string(index), 768, 1024);
    const auto renderer = open(lessonXml(pages));
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(factory.saveDocument(*renderer, path("many.qlbk"), QLDocumentFactory::kLesson));
    FakeFactoryDocument again;
    again.id = "again";
    QLDocumentFactory reopening;
    reopening.setCurrentDocument(&again);
    const auto reopened = reopening.rendererForFileAtFilepath(path("many.qlbk"), QLDocumentFactory::kLesson);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->pageCount(), 200);
    for (int index = 0; index < 200; ++index) {
        const QLCanvasPageRef page = reopened->pageAtIndex(index);
        EXPECT_EQ(page->pageID().toStdString(), "page-" + std::to_string(index));
        EXPECT_EQ(page->drawingSize(), index % 2 == 0 ? QSizeF(1024, 768) : QSizeF(768, 1024));
        EXPECT_EQ(page->pageOrientation(), index % 2);
    }
    const std::vector<std::string> entries = testsupport::zipEntryNames((folder / "many.qlbk").string());
    // A match at position 0 means the name starts with the folder. Each page needs a thumbnail of
    // its own, unlike in an IWB save.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& name) { return name.rfind("thumbnails/", 0) == 0; }),
              200);
}

}  // namespace
