#include "factory/QLLinkPaths.h"

#include "platform/StringConvert.h"

#include <QDir>

using platform::stringByAppendingPathComponent;
using platform::stringByDeletingLastPathComponent;

QString generateAbsolutePathFromSourcePath(const QString& documentPath, const QString& fileName)
{
    return stringByAppendingPathComponent(stringByDeletingLastPathComponent(documentPath), fileName);
}

QString compareWithTargetPath(const QString& target, const QString& documentPath)
{
    const QString folder = stringByDeletingLastPathComponent(documentPath);
    if (folder.isEmpty() || target.isEmpty())
        return target;
    const QString absolute = QDir::isAbsolutePath(target) ? target : stringByAppendingPathComponent(folder, target);
    if (stringByDeletingLastPathComponent(absolute) == folder)
        return platform::lastPathComponent(absolute);
    // Only a folder prefix ending at a separator makes the path relative: "/Lessons2/a" is
    // not inside "/Lessons", and a folder named again further down stays in the path.
    if (folder == QStringLiteral("/") || !absolute.startsWith(folder + QLatin1Char('/')))
        return absolute;
    return absolute.mid(folder.size() + 1);
}
