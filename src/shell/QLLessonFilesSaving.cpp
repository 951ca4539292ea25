// Saving a lesson: Save, Save As and the save the save question asks for before the lesson
// is replaced, closed or quit.

#include "shell/QLLessonFiles.h"

#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLDocumentFileType.h"
#include "platform/LocalizedString.h"
#include "shell/QLFileJobs.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLPermissionDeniedAlert.h"

#include <QFileInfo>

bool QLLessonFiles::isSaveLocationWritable(const QString& path) const
{
    // The folder is tested, not the file: for /lessons/a.jpg it is /lessons. So the check works
    // for files that do not exist yet.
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

bool QLLessonFiles::saveDocumentAtPath(const QString& path)
{
    // The extension alone decides between export and save, so every road that ends here can export
    // unless its panel kept to lesson types.
    int type = GetFileTypeFromFilePath(path.toStdString());
    // Exports leave the lesson's file, edited state and the recent documents alone.
    if (type == kDocumentFileJPEG)
        return saveActivePageAsJPEG(path);
    if (type == kDocumentFilePDF) {
        if (saveAllPagesAsPDF(path))
            return true;
        // saveAllPagesAsPDF returns only a bool, so the reason shown is that of the last job.
        QLFileJobs::showFailure(mFileJobs->lastResult());
        return false;
    }
    // Any other extension, known or not, is written as an ordinary lesson.
    if (type != kDocumentFileLessonTemplate && type != kDocumentFileIWB)
        type = kDocumentFileLesson;
    const QString previous = mLesson.filePath();
    // The path is bound before the job runs. Each failing exit below must put the previous one
    // back, or the next Save would go to a file that was never written.
    mLesson.setFilePath(path);
    if (mLesson.canvasRenderer() == nullptr) {
        mLesson.setFilePath(previous);
        showGeneralAlert(QString::fromLatin1(kOpenFailedMessageKey));
        return false;
    }
    mFileJobs->setOwnerWindow(mLesson.documentWindow());
    const platform::JobResult saved = mFileJobs->save(*mLesson.documentFactory(), *mLesson.canvasRenderer(), path, type);
    if (!saved.done()) {
        mLesson.setFilePath(previous);
        QLFileJobs::showFailure(saved);
        return false;
    }
    // Only a finished save clears the edited state and lists the file; after a failed one the save
    // question still protects the work.
    mLesson.updateChangeCount(platform::Document::kChangeCleared);
    addToRecentDocuments(path);
    return true;
}

bool QLLessonFiles::saveToOwnOrChosenFile()
{
    QString path = mLesson.filePath();
    const bool isTemplate = QFileInfo(path).suffix() == QLatin1String("qlbt");
    if (path.isEmpty() || isTemplate) {
        // A template is never overwritten here, and an export is no save.
        mFilePanels->setActiveOpenPanel(isTemplate ? QLDocumentFilePanels::kSaveAs : QLDocumentFilePanels::kSaveUntitled);
        // The restriction is lifted right after the panel has closed, because the same panels
        // object also serves Save As, where exports are allowed.
        mFilePanels->setLessonTypesOnly(true);
        path = mFilePanels->runCustomSavePanel(path);
        mFilePanels->setLessonTypesOnly(false);
        if (path.isEmpty())
            return false;
    }
    // The folder is checked for the lesson's own file as well as for a chosen one. False from
    // either step reaches askToSaveChanges as NotSaved.
    return isSaveLocationWritable(path) && saveDocumentAtPath(path);
}

void QLLessonFiles::saveDocument()
{
    QString path = mLesson.filePath();
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveUntitled);
    // An untitled lesson and a template both need a new place: the template is to stay as it is
    // for the next lesson. Unlike saveToOwnOrChosenFile, this panel is not limited to lesson
    // types, so a jpg or pdf path chosen here exports and the lesson stays edited.
    if (path.isEmpty() || QFileInfo(path).suffix() == QLatin1String("qlbt")) {
        if (!path.isEmpty())
            mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
        path = mFilePanels->runCustomSavePanel(path);
        if (path.isEmpty() || !isSaveLocationWritable(path))
            return;
    }
    saveDocumentAtPath(path);
}

void QLLessonFiles::saveDocumentAs()
{
    // No file type chosen beforehand: the panel's first.
    exportDocumentAs(QString());
}

void QLLessonFiles::exportDocumentAs(const QString& extension)
{
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
    // The choice is set for this one run of the panel and cleared after it, so that the next Save
    // panel does not start with the type of an earlier export.
    mFilePanels->setChosenSaveExtension(extension);
    const QString path = mFilePanels->runCustomSavePanel(mLesson.filePath());
    mFilePanels->setChosenSaveExtension(QString());
    if (path.isEmpty() || !isSaveLocationWritable(path))
        return;
    // What is written follows the extension of the path the panel returned, not the one passed in.
    saveDocumentAtPath(path);
}
