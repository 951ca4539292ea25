/*
 * Checks the file commands of a lesson: open, insert, revert, new, save and save as, including how
 * each behaves when the user cancels or the file is damaged or gone. Answers for the file panels
 * and alerts are queued in mPanels and mAlerts before the command that will ask, and what was
 * shown is read afterwards. Tests set the edited state through updateChangeCount, because it
 * decides whether a command asks first. An unchanged renderer pointer shows that the lesson was
 * kept, and saved packages are checked by reading their zip entries.
 */
#include "LessonPackages.h"
#include "LessonTestFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentFactory.h"
#include "platform/LocalizedString.h"
#include "support/XmlCompare.h"
#include "support/ZipReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

// Expected alert texts go through the same localisation as the program's, so the tests do not
// depend on the wording or the language.
QString text(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

// The ids come in page order, so slices of the list tell where pages were put.
QStringList pageIDs(const QLUDocument& lesson)
{
    QStringList ids;
    for (const QLCanvasPageRef& page : lesson.canvasRenderer()->canvasList())
        ids << page->pageID();
    return ids;
}

// Lists the files at every depth with their paths. QDirIterator promises no order, so the list is
// sorted to make two snapshots comparable. It compares names only, not contents.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    return files;
}

class DocumentOpening : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        readSettings({});
    }

    // Makes an unedited lesson with the given number of pages. A new lesson already has one, so
    // the loop starts at 1: for 5 pages it inserts at 1, 2, 3 and 4.
    QLUDocument* lessonOfPages(int pages)
    {
        QLUDocument* lesson = QLUDocument::newDocument();
        // The lesson answers as the current document only while its pages are made. The provider
        // holds a bare pointer to it, so it is cleared right after the loop.
        QLFactoryDocument::setCurrentDocumentProvider([lesson]() -> QLFactoryDocument* { return lesson; });
        for (int index = 1; index < pages; ++index)
            lesson->canvasRenderer()->insertPageAtIndex(index);
        QLFactoryDocument::setCurrentDocumentProvider({});
        // Inserting pages may count as an edit, and an edited lesson would make later commands ask
        // about saving.
        lesson->updateChangeCount(platform::Document::kChangeCleared);
        return lesson;
    }

    // The file begins with the signature of a zip entry but no archive follows, so a check of the
    // first bytes alone would not turn it away.
    QString damagedFile()
    {
        testsupport::writeFile(mFolder / "damaged.qlbk", "PK\x03\x04 not a lesson");
        return path("damaged.qlbk");
    }
};

TEST_F(DocumentOpening, OpenReplacesThePagesOfTheSameLessonAndBindsIt)
{
    const QString file = writeLesson(3);
    QLUDocument* lesson = QLUDocument::newDocument();
    QWidget* window = lesson->documentWindow();
    mPanels.answerWith({file});
    lesson->files().openDocument();
    // The number tells which command showed the panel: openDocument gives 0 here, insert 1,
    // activites 2 and saveDocumentAs 4.
    EXPECT_EQ(lesson->files().filePanels().activeOpenPanel(), 0);
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_EQ(mPanels.shown()[0].popupItems.size(), 3);
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_EQ(lesson->filePath(), file);
    EXPECT_FALSE(lesson->isDocumentEdited());
    // Opening swaps the content inside the same document, so its window must be the very same
    // object.
    EXPECT_EQ(lesson->documentWindow(), window);
    // The canvas has to show a page of the new renderer. Left on the old drawing, it would display
    // a page the lesson no longer has.
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

// The save question comes before anything is replaced. Cancel leaves both the pages and the edited
// state, while the No button lets the new file in and the lesson ends unedited.
TEST_F(DocumentOpening, AnEditedLessonIsAskedFirstAndCancelKeepsIt)
{
    const QString file = writeLesson(3);
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->updateChangeCount(platform::Document::kChangeDone);
    const QLDocumentRenderer* before = lesson->canvasRenderer();
    mAlerts.answerWith({"saveCancelButtonClicked:"});
    lesson->files().openDocuments({file});
    EXPECT_EQ(lesson->canvasRenderer(), before);
    EXPECT_TRUE(lesson->isDocumentEdited());
    mAlerts.answerWith({"saveNoButtonClicked:"});
    lesson->files().openDocuments({file});
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_FALSE(lesson->isDocumentEdited());
    // Two questions in all, one for each attempt.
    EXPECT_EQ(mAlerts.layoutsShown(), (QStringList{"QLDialogSaveView", "QLDialogSaveView"}));
}

// A load that fails must leave no trace: pages, file binding, edited state and working folder are
// all compared with what they were before.
TEST_F(DocumentOpening, ADamagedPackageTellsItsNameAndLeavesTheLessonAsItWas)
{
    const QString own = writeLesson(2, "Own.qlbk");
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(own);
    lesson->updateChangeCount(platform::Document::kChangeDone);
    const QLDocumentRenderer* before = lesson->canvasRenderer();
    const QString folder = lesson->documentFactory()->pathForCurrentDocument();
    // A snapshot of the working folder, so that files left there by the failed load would show up.
    const QStringList files = filesUnder(folder);
    mAlerts.answerWith({"saveNoButtonClicked:"});
    lesson->files().openDocumentWithPath(damagedFile());
    // The first alert is the save question and the second reports the failure.
    ASSERT_EQ(mAlerts.shown().size(), 2);
    // The message names the file without its folder, followed by the reason.
    EXPECT_EQ(mAlerts.shown()[1].texts,
              QStringList{text("ERROR_OCCURRED_IN_QUILLORA_ALERT") + "\n" +
                          text("OPEN_FAILED_FILE").arg("damaged.qlbk", text("OPEN_FAILED_DAMAGED"))});
    EXPECT_EQ(lesson->canvasRenderer(), before);
    EXPECT_EQ(lesson->pagesInDocument(), 2);
    EXPECT_EQ(lesson->filePath(), own);
    // The user chose not to save, yet the changes are still there because the load failed, so the
    // lesson must still count as edited.
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_EQ(lesson->documentFactory()->pathForCurrentDocument(), folder);
    EXPECT_EQ(filesUnder(folder), files);
}

TEST_F(DocumentOpening, AMissingRecentPathTellsAndKeepsTheLesson)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->updateChangeCount(platform::Document::kChangeDone);
    const QLDocumentRenderer* before = lesson->canvasRenderer();
    lesson->files().openRecentDocumnetWithDocName(path("gone.qlbk"));
    // The lesson is edited, but the only alert is the one about the missing file. The path is
    // therefore checked before the user is asked about saving.
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown()[0].layout, "QLGeneralAlertView");
    EXPECT_EQ(mAlerts.shown()[0].texts, QStringList{text("FILE_NOT_FOUND_ALERT")});
    EXPECT_EQ(lesson->canvasRenderer(), before);
    EXPECT_TRUE(lesson->isDocumentEdited());
}

TEST_F(DocumentOpening, ActivitiesStartInTheSamplesFolder)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->files().activites();
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_EQ(lesson->files().filePanels().activeOpenPanel(), 2);
    EXPECT_EQ(mPanels.shown()[0].directory, QLDocumentFilePanels::samplesFolder());
}

// Five pages with index 1 active take in three more: the new ones stand at 2 to 4, and the old
// pages 2 to 4 move to 5 to 7.
TEST_F(DocumentOpening, InsertPutsTheNewPagesAfterTheActiveOneWithFreshIDs)
{
    const QString file = writeLesson(3);
    // The file is opened as a lesson of its own only to learn the ids stored in it.
    const QStringList sourceIDs = pageIDs(*QLUDocument::openDocumentWithContentsOfFile(file));
    QLUDocument* lesson = lessonOfPages(5);
    QLDocumentRenderer* pages = lesson->canvasRenderer();
    pages->setActiveCanvasPage(pages->pageAtIndex(1));
    const QLCanvasPageRef active = pages->activeCanvasPage();
    const QStringList before = pageIDs(*lesson);
    const QSizeF pageSize = lesson->documentSettings().documentPageSize();
    const QStringList ownFiles = filesUnder(lesson->documentFactory()->pathForCurrentDocumentResource());

    mPanels.answerWith({file});
    lesson->files().insert();

    EXPECT_EQ(lesson->files().filePanels().activeOpenPanel(), 1);
    ASSERT_EQ(lesson->pagesInDocument(), 8);
    const QStringList after = pageIDs(*lesson);
    EXPECT_EQ(after.mid(0, 2), before.mid(0, 2));
    EXPECT_EQ(after.mid(5), before.mid(2));
    QSet<QString> seen(before.begin(), before.end());
    // A new id must differ from those of the receiving lesson and also from those in the file.
    // Otherwise inserting a file could bring in pages with ids already used elsewhere.
    seen.unite(QSet<QString>(sourceIDs.begin(), sourceIDs.end()));
    for (const QString& id : after.mid(2, 3)) {
        EXPECT_FALSE(seen.contains(id)) << id.toStdString();
        EXPECT_EQ(id, id.toLower());
    }
    // The active page stays active and on the canvas; inserting does not jump to the new pages.
    EXPECT_EQ(pages->activeCanvasPage(), active);
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), active.get());
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_EQ(lesson->documentSettings().documentPageSize(), pageSize);
    // The inserted pages bring no resources here, so the lesson's resource folder must hold the
    // same files as before.
    EXPECT_EQ(filesUnder(lesson->documentFactory()->pathForCurrentDocumentResource()), ownFiles);
    // Inserted pages have to be given an undo manager like the lesson's own pages, so every page
    // is checked.
    for (const QLCanvasPageRef& page : pages->canvasList())
        EXPECT_NE(page->undoManager(), nullptr);
}

TEST_F(DocumentOpening, InsertedPagesTakeTheirPicturesIntoTheSavedLesson)
{
    const std::string source = path("pictures.qlbk").toStdString();
    // The path as a page's Source element names it, relative to the package's resources folder.
    const std::string picture = "00000000-0000-4000-8000-0000000000a1/cat.png";
    ASSERT_FALSE(factorytest::writeModelPackage(
                     factorytest::lessonXml(factorytest::pageXml(
                         "p", 1024, 768,
                         R"(<Image Id="i" RotateAngle="0" Left="0" Top="0" Width="40" Height="30" Opacity="1" IsLocked="false" )"
                         R"(LockStateValue="None" Reflection="None"><Behaviors/><Source>)" + picture + "</Source></Image>")),
                     source)
                     .empty());
    QLUDocument* lesson = lessonOfPages(1);
    lesson->files().insertPagesOfFiles({QString::fromStdString(source)});
    ASSERT_EQ(lesson->pagesInDocument(), 2);
    const QString saved = path("with pictures.qlbk");
    ASSERT_TRUE(lesson->files().saveDocumentAtPath(saved));
    const std::vector<std::string> names = testsupport::zipEntryNames(saved.toStdString());
    // The picture may move to a folder of a new name; the lesson names the one it is in.
    const std::string content = testsupport::zipEntryBytes(saved.toStdString(), "content.xml");
    // Looks for an entry that starts with resources/ and ends with /cat.png, whatever folder lies
    // between. The size test keeps size() - 8 from wrapping around on short names.
    const auto shown = std::find_if(names.begin(), names.end(), [](const std::string& name) {
        return name.rfind("resources/", 0) == 0 && name.size() > 8 && name.compare(name.size() - 8, 8, "/cat.png") == 0;
    });
    ASSERT_NE(shown, names.end());
    // The Source text leaves out the resources/ prefix: the entry resources/X/cat.png must be
    // named as X/cat.png. A picture that was copied without updating the page would fail here.
    EXPECT_NE(content.find("<Source>" + shown->substr(std::string("resources/").size()) + "</Source>"), std::string::npos);
}

// From 198 pages only two of the first file's three fit. The rest of that file and the whole
// second file are left out, and the user is told once, not once per page or file.
TEST_F(DocumentOpening, InsertStopsAtTheTwoHundredPageLimit)
{
    const QString file = writeLesson(3);
    QLUDocument* lesson = lessonOfPages(198);
    lesson->files().insertPagesOfFiles({file, file});
    EXPECT_EQ(lesson->pagesInDocument(), 200);
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown()[0].texts, QStringList{text("PAGE_LIMIT_STR")});
}

// The two bad paths come first in the list, so the good file's three pages arriving shows that a
// failure does not end the loop: 1 + 3 = 4.
TEST_F(DocumentOpening, AnUnreadableFileInsertsNothingTheOthersStillGoIn)
{
    const QString file = writeLesson(3);
    QLUDocument* lesson = lessonOfPages(1);
    lesson->files().insertPagesOfFiles({damagedFile(), path("missing.qlbk"), file});
    EXPECT_EQ(lesson->pagesInDocument(), 4);
    // Cleared so that the next check can tell whether an insert that adds nothing marks the lesson
    // as edited. It must not.
    lesson->updateChangeCount(platform::Document::kChangeCleared);
    lesson->files().insertPagesOfFiles({damagedFile()});
    EXPECT_EQ(lesson->pagesInDocument(), 4);
    EXPECT_FALSE(lesson->isDocumentEdited());
}

TEST_F(DocumentOpening, RevertAsksWithTheFilesNameAndReloadsOnlyWhenAnswered)
{
    const QString file = writeLesson(3, "Maths.qlbk");
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(file);
    // Without edits there is nothing to revert, so no question is asked.
    lesson->files().revertDocumentToSaved();
    EXPECT_TRUE(mAlerts.shown().isEmpty());

    lesson->updateChangeCount(platform::Document::kChangeDone);
    const QLDocumentRenderer* before = lesson->canvasRenderer();
    mAlerts.answerWith({"cancelButtonClicked:"});
    lesson->files().revertDocumentToSaved();
    EXPECT_EQ(lesson->canvasRenderer(), before);
    EXPECT_TRUE(lesson->isDocumentEdited());

    mAlerts.answerWith({"revertButtonClicked:"});
    lesson->files().revertDocumentToSaved();
    // A new renderer shows that the file was really read again. The page count alone would be 3
    // either way.
    EXPECT_NE(lesson->canvasRenderer(), before);
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_EQ(lesson->filePath(), file);
    EXPECT_FALSE(lesson->isDocumentEdited());

    ASSERT_EQ(mAlerts.shown().size(), 2);
    EXPECT_EQ(mAlerts.shown()[0].layout, "QLRevertAlert");
    EXPECT_EQ(mAlerts.shown()[0].texts, QStringList{text("DO_U_WANT_TO_REVERT_ALERT").arg("Maths.qlbk")});
    // Guards the comparison above: if the localised string had no placeholder, both sides would
    // lack the name and still be equal.
    EXPECT_TRUE(mAlerts.shown()[0].texts.first().contains("Maths.qlbk"));
}

// The user is asked first and the missing file is noticed only after the answer, so two alerts
// appear. The lesson in memory may then be the last copy, which is why it must stay as it is and
// remain edited.
TEST_F(DocumentOpening, RevertOfAFileThatIsGoneKeepsTheLesson)
{
    const QString file = writeLesson(3, "Maths.qlbk");
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(file);
    lesson->updateChangeCount(platform::Document::kChangeDone);
    QFile::remove(file);
    const QLDocumentRenderer* before = lesson->canvasRenderer();
    mAlerts.answerWith({"revertButtonClicked:"});
    lesson->files().revertDocumentToSaved();
    EXPECT_EQ(lesson->canvasRenderer(), before);
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_EQ(mAlerts.layoutsShown(), (QStringList{"QLRevertAlert", "QLGeneralAlertView"}));
    EXPECT_EQ(mAlerts.shown()[1].texts, QStringList{text("FILE_NOT_FOUND_ALERT")});
}

// After Cancel the three pages remain. After the No button the same document holds a single page,
// has no path and is unedited.
TEST_F(DocumentOpening, NewAsksFirstThenGivesAnUntitledLesson)
{
    const QString file = writeLesson(3);
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(file);
    lesson->updateChangeCount(platform::Document::kChangeDone);
    mAlerts.answerWith({"saveCancelButtonClicked:"});
    lesson->files().newDocumentCommand();
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    mAlerts.answerWith({"saveNoButtonClicked:"});
    lesson->files().newDocumentCommand();
    EXPECT_EQ(lesson->pagesInDocument(), 1);
    EXPECT_TRUE(lesson->filePath().isEmpty());
    EXPECT_FALSE(lesson->isDocumentEdited());
}

// Saving under another name binds the lesson to the copy and clears its edited state. The copy
// must match the original in content and in the set of entries.
TEST_F(DocumentOpening, SaveAsKeepsTheContentThePageIDsAndThumbnails)
{
    const QString file = writeLesson(3);
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(file);
    lesson->updateChangeCount(platform::Document::kChangeDone);
    const QString copy = path("copy.qlbk");
    mPanels.answerWith({copy});
    lesson->files().saveDocumentAs();
    EXPECT_EQ(lesson->files().filePanels().activeOpenPanel(), 4);
    EXPECT_EQ(lesson->filePath(), copy);
    EXPECT_FALSE(lesson->isDocumentEdited());
    const std::string original = file.toStdString();
    const std::string saved = copy.toStdString();
    // The content is compared as XML, not byte by byte, so a difference in formatting alone does
    // not fail the test.
    EXPECT_TRUE(testsupport::xmlEquivalent(testsupport::zipEntryBytes(original, "content.xml"),
                                           testsupport::zipEntryBytes(saved, "content.xml")));
    std::vector<std::string> originalNames = testsupport::zipEntryNames(original);
    std::vector<std::string> savedNames = testsupport::zipEntryNames(saved);
    // The order of entries in a zip carries no meaning here, so both lists are sorted before they
    // are compared.
    std::sort(originalNames.begin(), originalNames.end());
    std::sort(savedNames.begin(), savedNames.end());
    EXPECT_EQ(savedNames, originalNames);
    // Thumbnail entries are named after page ids, so a page that got a new id on saving would lose
    // its picture.
    for (const QString& id : pageIDs(*lesson))
        EXPECT_NE(std::find(savedNames.begin(), savedNames.end(), "thumbnails/" + id.toStdString() + ".jpg"),
                  savedNames.end())
            << id.toStdString();
}

// Saves one lesson first as an IWB file and then as a lesson package. Both saves must succeed in
// this order, and the two kinds differ in point placement: onPage for IWB, inBox for the lesson.
TEST_F(DocumentOpening, AnIWBSaveConsidersTopAndLeftTheNextLessonSaveDoesNot)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    EXPECT_TRUE(lesson->files().saveDocumentAtPath(path("board.iwb")));
    EXPECT_EQ(QLDocumentFactory::pointPlacementFor(QLDocumentFactory::kIWBFile), QLPointPlacement::onPage);
    EXPECT_TRUE(lesson->files().saveDocumentAtPath(path("lesson.qlbk")));
    EXPECT_EQ(QLDocumentFactory::pointPlacementFor(QLDocumentFactory::kLesson), QLPointPlacement::inBox);
}

TEST_F(DocumentOpening, AFailedSaveTellsKeepsTheLessonEditedAndBoundToItsOldFile)
{
    const QString file = writeLesson(1, "Maths.qlbk");
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(file);
    lesson->updateChangeCount(platform::Document::kChangeDone);
    // A folder that is not empty stands where the file should go, so the save can neither write
    // there nor replace it.
    QDir().mkpath(path("taken.qlbk/inside"));
    EXPECT_FALSE(lesson->files().saveDocumentAtPath(path("taken.qlbk")));
    // The lesson must stay bound to its old file, or the next plain save would go to the path that
    // just failed.
    EXPECT_EQ(lesson->filePath(), file);
    EXPECT_TRUE(lesson->isDocumentEdited());
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown()[0].texts, QStringList{text("ERROR_OCCURRED_IN_QUILLORA_ALERT")});
}

// The lesson has a file, but because that file is a template saveDocument() shows the save as
// panel instead of writing to it.
TEST_F(DocumentOpening, SaveNeverWritesOverATemplate)
{
    const QString file = writeLesson(1, "Plan.qlbt", QLDocumentFactory::kTemplate);
    const std::string before = testsupport::zipEntryBytes(file.toStdString(), "content.xml");
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(file);
    lesson->updateChangeCount(platform::Document::kChangeDone);
    lesson->files().saveDocument();
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_EQ(lesson->files().filePanels().activeOpenPanel(), 4);
    // No answer was queued for the first panel, so nothing was saved and the edits must still be
    // counted.
    EXPECT_TRUE(lesson->isDocumentEdited());
    mPanels.answerWith({path("Lesson.qlbk")});
    lesson->files().saveDocument();
    EXPECT_EQ(lesson->filePath(), path("Lesson.qlbk"));
    EXPECT_FALSE(lesson->isDocumentEdited());
    // The template's content is compared byte for byte, since it must not have been rewritten at
    // all, not even with equivalent XML.
    EXPECT_EQ(testsupport::zipEntryBytes(file.toStdString(), "content.xml"), before);
}

}  // namespace
