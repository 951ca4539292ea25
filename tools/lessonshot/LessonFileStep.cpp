/*
 * Opens a lesson from a path and sets the page zoom from a step's text. A bare XML file is wrapped
 * in a package first, so both kinds of file go through the same document opening.
 */
#include "LessonFileStep.h"

#include "canvas/QLCanvasView.h"
#include "fileformat/QLPackageWriter.h"
#include "shell/QLUDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

bool openLessonFile(QLUDocument& lesson, const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    if (file.suffix() != QLatin1String("xml"))
        return lesson.files().openDocumentAtPath(file.absoluteFilePath());
    // Static, so the package stays on disk after this returns; QTemporaryDir deletes its folder
    // when it is destroyed.
    static QTemporaryDir folder;
    const QString package = QDir(folder.path()).filePath(file.completeBaseName() + QStringLiteral(".qlbk"));
    QLPackageWriter writer(package.toStdString());
    // The entry is named content.xml whatever the source file is called.
    writer.addFile(file.absoluteFilePath().toStdString(), "content.xml");
    return writer.finish() == QLPackageOutcome::complete && lesson.files().openDocumentAtPath(package);
}

bool zoomLesson(QLUDocument& lesson, const QString& step)
{
    bool number = false;
    const int percent = step.mid(4).toInt(&number);
    if (!step.startsWith(QLatin1String("zoom")) || !number || percent <= 0)
        return false;
    QLCanvasView* view = lesson.lessonWindow().canvasView();
    // The view takes a factor relative to its present scale: "zoom200" at scale 1.5 passes 2 /
    // 1.5, about 1.33. Dividing by 100.0 keeps the fraction.
    view->zoomViewByFactor(percent / 100.0 / view->zoomScale());
    return true;
}
