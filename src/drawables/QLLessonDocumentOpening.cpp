/*
 * Resolves both the lesson folder and the document to canonical paths, links and dot segments
 * removed, before comparing them, then refuses in turn what is missing, outside the folder or
 * runnable.
 */
#include "drawables/QLLessonDocumentOpening.h"

#include "platform/gui/DesktopOpener.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool refused(const QString& path, const char* reason)
{
    qWarning("Not opening %s: %s", qUtf8Printable(path), reason);
    return false;
}

}  // namespace

bool openLessonDocument(const QString& path, const QString& lessonFolder)
{
    const QString folder = lessonFolder.isEmpty() ? QString() : QFileInfo(lessonFolder).canonicalFilePath();
    if (folder.isEmpty())
        return refused(path, "no lesson folder");
    // The canonical path of a missing file is empty, so a dangling link also ends at the test
    // below.
    const QFileInfo target(QFileInfo(path).canonicalFilePath());
    if (!target.exists() || !target.isFile())
        return refused(path, "not a file");
    // The separator keeps sibling folders out: with /a/les as the folder, /a/lesson/x.txt would
    // pass a bare prefix test.
    if (!target.filePath().startsWith(folder + QDir::separator()))
        return refused(path, "outside the lesson's folder");
    if (target.isExecutable() || target.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return refused(path, "the desktop would run it");
    return platform::openFileWithDefaultApplication(target.filePath());
}
