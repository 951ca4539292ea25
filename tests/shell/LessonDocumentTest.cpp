/*
 * Checks the life of a lesson from creation to close: the settings it starts from, its ID and
 * temporary folder, opening from a file, failed opens and the window's flags. The settings are
 * read before a lesson is made, because a lesson takes its page size and colours from them at
 * creation. Failed opens are judged by the alerts a script records and by the document
 * controller's list. Effects that arrive later, such as the end of the progress bar, are waited
 * for.
 */
#include "LessonTestFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLPreferences.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "support/ZipBuilder.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "uicontrols/QLMainWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using platform::DocumentController;

class LessonDocument : public LessonTestFixture {
protected:
    static QString documentFolder(const QLUDocument& document)
    {
        return platform::privateTemporaryRoot() + QStringLiteral("/Halvern/Quillora/") + document.documentID();
    }
};

TEST_F(LessonDocument, ANewLessonHasOnePageOfTheSettingsSizeAndOrientation)
{
    // Both settings are stored as text: "{724, 1024}" has to arrive as a size of 724 by 1024 and
    // "1" as the number 1.
    readSettings({{kPageSize, QStringLiteral("{724, 1024}")}, {kPageOrientation, QStringLiteral("1")}});
    QLUDocument* document = QLUDocument::newDocument();
    ASSERT_EQ(document->pagesInDocument(), 1);
    QLCanvasDrawing* page = document->canvasRenderer()->activeCanvasPage().get();
    EXPECT_EQ(page->drawingSize(), QSizeF(724, 1024));
    EXPECT_EQ(page->pageOrientation(), 1);
    // The page knows its lesson as a QLCanvasDocument, so the lesson is converted to that base
    // before the pointers are compared.
    EXPECT_EQ(page->document(), static_cast<QLCanvasDocument*>(document));
    EXPECT_EQ(document->activeTool(), 50u);
    EXPECT_FALSE(document->isDrawingState());
    EXPECT_FALSE(document->isDocumentEdited());
    EXPECT_TRUE(document->filePath().isEmpty());
    // The lesson and its page have an undo manager each, and the limit of 32 steps has to be set
    // on both.
    EXPECT_EQ(document->docUndoManager()->levelsOfUndo(), 32);
    ASSERT_NE(page->undoManager(), nullptr);
    EXPECT_EQ(page->undoManager()->levelsOfUndo(), 32);
}

TEST_F(LessonDocument, TakesItsAttributesFromTheGeneralSettings)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    // Current and previous colour start out equal, so going back to the previous one before a
    // first change alters nothing. What the settings call a border is the stroke of the lesson.
    EXPECT_EQ(document->fillColor(), settings.fillColor());
    EXPECT_EQ(document->previousFillColor(), settings.fillColor());
    EXPECT_EQ(document->strokeColor(), settings.borderColor());
    EXPECT_EQ(document->textFillColor(), settings.textFillColor());
    EXPECT_EQ(document->previousTextStrokeColor(), settings.textBorderColor());
    EXPECT_EQ(document->currentFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(document->currentFontSize(), 24);
    EXPECT_EQ(document->strokeWidth(), 1);
    EXPECT_EQ(document->previousStrokeWidth(), 1);
}

TEST_F(LessonDocument, TheDocumentIDIsALowerCaseUUIDThatNamesItsTemporaryFolder)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    const QString id = document->documentID();
    EXPECT_EQ(id, id.toLower());
    // 32 hexadecimal digits and 4 hyphens make 36 characters; braces around the ID would make 38.
    EXPECT_EQ(id.size(), 36);
    const QString folder = document->documentFactory()->pathForCurrentDocument();
    EXPECT_EQ(QFileInfo(folder).fileName(), id);
    // The folder is there as soon as the lesson is, before anything is saved.
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(LessonDocument, TheSameIDDoesNothingANewOneRemovesOnlyTheOldFolder)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    QLUDocument* other = QLUDocument::newDocument();
    const QString oldFolder = document->documentFactory()->pathForCurrentDocument();
    const QString otherFolder = other->documentFactory()->pathForCurrentDocument();
    // Taken as a change, the same ID would remove the folder the lesson is still using.
    document->setDocumentID(document->documentID());
    EXPECT_TRUE(QFileInfo(oldFolder).isDir());
    document->setDocumentID(QStringLiteral("0f0e0d0c-0000-4000-8000-000000000001"));
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    // The folders are told apart by ID, so a change in one lesson must not reach the folder of
    // another that is open.
    EXPECT_TRUE(QFileInfo(otherFolder).isDir());
}

TEST_F(LessonDocument, ADifferentRendererPostsActiveLayerChangedOnceTheSameNone)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    int posts = 0;
    const void* sender = nullptr;
    // No sender is named here, so the callback notes who posted and the test checks it afterwards.
    platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLActiveLayerChanged, nullptr, [&](const platform::Notification& notification) {
            ++posts;
            sender = notification.sender;
        });
    auto renderer = std::make_shared<QLDocumentRenderer>();
    document->setCanvasRenderer(renderer);
    EXPECT_EQ(posts, 1);
    // The new renderer is the sender, not the lesson it was given to.
    EXPECT_EQ(sender, renderer.get());
    // The very same pointer again is no change, so the count stays at 1.
    document->setCanvasRenderer(renderer);
    EXPECT_EQ(posts, 1);
}

TEST_F(LessonDocument, CreateNewDocumentGivesAnUntitledCleanOnePageLessonWithANewID)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    const QString oldID = document->documentID();
    // Gives the lesson something to lose: a path, an edited mark and another tool. The ID noted
    // above has to change as well.
    document->setFilePath(QStringLiteral("/lessons/old.qlbk"));
    document->updateChangeCount(platform::Document::kChangeDone);
    document->setActiveTool(quint32(2002));
    document->files().createNewDocument();
    EXPECT_NE(document->documentID(), oldID);
    EXPECT_EQ(document->pagesInDocument(), 1);
    EXPECT_TRUE(document->filePath().isEmpty());
    EXPECT_FALSE(document->isDocumentEdited());
    // Back to the tool a freshly made lesson starts with.
    EXPECT_EQ(document->activeTool(), 50u);
    EXPECT_EQ(document->documentSettings().documentImageStretchOptions(), 1);
    EXPECT_EQ(document->documentSettings().documentBackgroundImagePosition(), 4);
}

TEST_F(LessonDocument, OpenAtCreationShowsTheFilesPagesTheFirstActive)
{
    readSettings({});
    const QString path = writeLesson(3);
    QLUDocument* opened = QLUDocument::openDocumentWithContentsOfFile(path);
    EXPECT_EQ(DocumentController::sharedDocumentController().documents().size(), 2);
    EXPECT_FALSE(opened->files().isNewDocument());
    ASSERT_EQ(opened->pagesInDocument(), 3);
    EXPECT_EQ(opened->canvasRenderer()->indexOfActivePage(), 0);
    ASSERT_NE(opened->lessonWindow().canvasView(), nullptr);
    // The view has to show the page object that the renderer holds as active; a right index in the
    // renderer alone would not prove that.
    EXPECT_EQ(opened->lessonWindow().canvasView()->drawing(), opened->canvasRenderer()->activeCanvasPage().get());
    EXPECT_EQ(opened->filePath(), path);
    EXPECT_FALSE(opened->isDocumentEdited());
    // Pages read from a file need the same undo limit as the page of a new lesson.
    EXPECT_EQ(opened->canvasRenderer()->activeCanvasPage()->undoManager()->levelsOfUndo(), 32);
    EXPECT_TRUE(opened->lessonWindow().isProgressBarShown());
    // The bar is still up when the open returns and goes away later, so the test has to wait for
    // it.
    EXPECT_TRUE(waitFor([opened] { return !opened->lessonWindow().isProgressBarShown(); }));
}

TEST_F(LessonDocument, ADamagedOrMissingFileTellsWhyAndLeavesNoLessonBehind)
{
    readSettings({});
    const QString damaged = QString::fromStdString((mFolder / "damaged.qlbk").string());
    // Begins with the ZIP signature, but no archive follows, which gives the reason "damaged" and
    // not "missing".
    testsupport::writeFile(mFolder / "damaged.qlbk", "PK\x03\x04 not a lesson");
    // The whole list is compared later, so a half-opened lesson left in it would show.
    const QList<platform::Document*> before = DocumentController::sharedDocumentController().documents();
    for (const QString& path : {damaged, QString::fromStdString((mFolder / "missing.qlbk").string())})
        EXPECT_EQ(QLUDocument::openDocumentWithContentsOfFile(path), nullptr);
    EXPECT_EQ(DocumentController::sharedDocumentController().documents(), before);
    ASSERT_EQ(mAlerts.shown().size(), 2);
    const QString heading = platform::localizedString("ERROR_OCCURRED_IN_QUILLORA_ALERT");
    const QString line = platform::localizedString("OPEN_FAILED_FILE");
    // The heading comes first, then a line with the file's bare name, without its folder, and the
    // reason.
    EXPECT_EQ(mAlerts.shown()[0].texts,
              QStringList{heading + "\n" + line.arg("damaged.qlbk", platform::localizedString("OPEN_FAILED_DAMAGED"))});
    EXPECT_EQ(mAlerts.shown()[1].texts,
              QStringList{heading + "\n" + line.arg("missing.qlbk", platform::localizedString("OPEN_FAILED_MISSING"))});
}

TEST_F(LessonDocument, APackageWithoutALessonSaysSoFromTheReadersReason)
{
    readSettings({});
    const std::string package = (mFolder / "photos.qlbk").string();
    // A sound ZIP archive without a lesson inside, so the reason has to differ from that of a
    // damaged file.
    ASSERT_TRUE(testsupport::ZipBuilder().add("photo.txt", "not a lesson").write(package));
    EXPECT_EQ(QLUDocument::openDocumentWithContentsOfFile(QString::fromStdString(package)), nullptr);
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown()[0].texts,
              QStringList{platform::localizedString("ERROR_OCCURRED_IN_QUILLORA_ALERT") + "\n"
                          + platform::localizedString("OPEN_FAILED_FILE")
                                .arg("photos.qlbk", platform::localizedString("OPEN_FAILED_NOT_A_LESSON"))});
}

TEST_F(LessonDocument, AWindowThatMayNotCloseStaysOpen)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    document->toolbars().setCanCloseDocument(false);
    // Between the two questions nothing but the toolbars' flag changes, so the flag decides the
    // answer.
    EXPECT_FALSE(document->lessonWindow().windowShouldClose(document->lessonWindow().mainWindowController()));
    document->toolbars().setCanCloseDocument(true);
    EXPECT_TRUE(document->lessonWindow().windowShouldClose(document->lessonWindow().mainWindowController()));
}

TEST_F(LessonDocument, TheFullScreenFlagFollowsTheWindowMode)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    // Mode 0 comes first to set the flag, so that mode 1 has something to clear; modes 2 and 3
    // then have to leave it cleared.
    document->lessonWindow().mainWindowModeChangeNotification(0);
    EXPECT_TRUE(document->viewModes().isInFullScreenMode());
    for (const int mode : {1, 2, 3}) {
        document->lessonWindow().mainWindowModeChangeNotification(mode);
        EXPECT_FALSE(document->viewModes().isInFullScreenMode());
    }
}

TEST_F(LessonDocument, ClosingTheLessonRemovesItsTemporaryFolder)
{
    readSettings({});
    QLUDocument* document = QLUDocument::newDocument();
    // Keeps another lesson open while the first one closes.
    QLUDocument::newDocument();
    // The path is taken before the close, after which the lesson must no longer be asked.
    const QString folder = document->documentFactory()->pathForCurrentDocument();
    document->close();
    // The folder need not be gone when close() returns, so its removal is waited for.
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(folder); }));
}

}  // namespace
