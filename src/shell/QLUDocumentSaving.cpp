// Saving a lesson (Save, Save As, the save of the save question, closing and quitting) and
// closing its window.

#include "shell/QLUDocument.h"

#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLDocumentFileType.h"
#include "platform/DistributedCenter.h"
#include "platform/LocalizedString.h"
#include "platform/UserDefaults.h"
#include "platform/gui/MenuBar.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLFileJobs.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLPermissionDeniedAlert.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLUserDefaultsAppend.h"

#include <QFileInfo>

namespace {

// Dock and menu bar back, as they are when no lesson is in full screen.
void showDockAndMenuBar()
{
    platform::DistributedCenter::defaultCenter().post(kShowDock);
    writeToUserDefaults(platform::UserDefaults::standard(), {{kDockVisibleKey, true}});
}

}  // namespace

// Tests the folder that will hold the file, not a file already there under that name. The user is
// told here, so callers simply stop on false.
bool QLUDocument::isSaveLocationWritable(const QString& path) const
{
    if (QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return true;
    QLPermissionDeniedAlert alert;
    alert.setErrorHeading(platform::localizedString(
        QStringLiteral("PERMISSION_DENIED_HEADER"), QStringLiteral("Localizable"),
        QStringLiteral("You do not have permission to save the document in this location.")));
    alert.setErrorDescription(QString());
    runModalAlert(alert);
    return false;
}

// The type comes from the path's extension and decides the route. JPEG and PDF are exports and
// return early; the rest is saved as a lesson, and only that route changes the file path and
// clears the edited state.
bool QLUDocument::saveDocumentAtPath(const QString& path)
{
    int type = GetFileTypeFromFilePath(path.toStdString());
    // Exports leave the lesson's file, edited state and the recent documents alone.
    if (type == kDocumentFileJPEG)
        return saveActivePageAsJPEG(path);
    if (type == kDocumentFilePDF) {
        if (saveAllPagesAsPDF(path))
            return true;
        QLFileJobs::showFailure(mFileJobs->lastResult());
        return false;
    }
    // A type other than template or IWB is written in the ordinary lesson format, whatever the
    // extension says.
    if (type != kDocumentFileLessonTemplate && type != kDocumentFileIWB)
        type = kDocumentFileLesson;
    // The new path is set before the save runs, so each failing branch below has to put the
    // previous one back. Otherwise a failed Save As would leave the lesson tied to a file that was
    // not written.
    const QString previous = filePath();
    setFilePath(path);
    if (mCanvasRenderer == nullptr) {
        setFilePath(previous);
        showGeneralAlert(QString::fromLatin1(kOpenFailedMessageKey));
        return false;
    }
    mFileJobs->setOwnerWindow(documentWindow());
    const platform::JobResult saved = mFileJobs->save(*mDocumentFactory, *mCanvasRenderer, path, type);
    // Covers every result other than done, so a stopped save keeps the edited state as well.
    if (!saved.done()) {
        setFilePath(previous);
        QLFileJobs::showFailure(saved);
        return false;
    }
    updateChangeCount(platform::Document::kChangeCleared);
    if (QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate())
        delegate->addObjectsToRecentDocuments(path);
    return true;
}

// Used by the save question, where false becomes NotSaved: no file was chosen, the folder is not
// writable, or the save failed.
bool QLUDocument::saveToOwnOrChosenFile()
{
    QString path = filePath();
    const bool isTemplate = QFileInfo(path).suffix() == QLatin1String("qlbt");
    if (path.isEmpty() || isTemplate) {
        // A template is never overwritten here, and an export is no save.
        mFilePanels->setActiveOpenPanel(isTemplate ? QLDocumentFilePanels::kSaveAs : QLDocumentFilePanels::kSaveUntitled);
        // An export returns true without clearing the edited state, and the save question would
        // take that for a saved lesson. The limit is lifted right after the panel closes because
        // the other save commands use the same panels.
        mFilePanels->setLessonTypesOnly(true);
        path = mFilePanels->runCustomSavePanel(path);
        mFilePanels->setLessonTypesOnly(false);
        if (path.isEmpty())
            return false;
    }
    return isSaveLocationWritable(path) && saveDocumentAtPath(path);
}

// A lesson with a file of its own is written straight back to it, with no panel and no folder
// check. An untitled lesson or a .qlbt template needs a chosen file first, and here the panel is
// not limited to lesson types.
void QLUDocument::saveDocument()
{
    QString path = filePath();
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveUntitled);
    if (path.isEmpty() || QFileInfo(path).suffix() == QLatin1String("qlbt")) {
        if (!path.isEmpty())
            mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
        path = mFilePanels->runCustomSavePanel(path);
        if (path.isEmpty() || !isSaveLocationWritable(path))
            return;
    }
    saveDocumentAtPath(path);
}

void QLUDocument::saveDocumentAs()
{
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
    const QString path = mFilePanels->runCustomSavePanel(filePath());
    if (path.isEmpty() || !isSaveLocationWritable(path))
        return;
    saveDocumentAtPath(path);
}

void QLUDocument::exportDocumentAs(const QString& extension)
{
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
    mFilePanels->setChosenSaveExtension(extension);
    const QString path = mFilePanels->runCustomSavePanel(filePath());
    // Cleared before the path is examined, so the extension does not carry over to a later panel
    // even when the user cancels.
    mFilePanels->setChosenSaveExtension(QString());
    if (path.isEmpty() || !isSaveLocationWritable(path))
        return;
    saveDocumentAtPath(path);
}

bool QLUDocument::saveAndExitDocument()
{
    return askToSaveChanges() == SaveQuestion::GoOn;
}

void QLUDocument::mainWindowDidClosedNotification(QLMainWindowController*)
{
    // A cancelled question or a save that did not happen leaves the window open, with the dock and
    // menu bar untouched.
    if (!saveAndExitDocument())
        return;
    showDockAndMenuBar();
    if (!platform::menuBarVisible())
        platform::setMenuBarVisible(true);
    close();
}

void QLUDocument::exitQuillora()
{
    showDockAndMenuBar();
    QLApplication::sharedApplication()->terminate();
}
