#pragma once

#include <QString>

// The paths of file links, kept in a lesson relative to the lesson's own folder where they
// can be. An empty document path (a lesson never saved) leaves every path as it is.

// The folder of `documentPath` joined with `fileName`.
QString generateAbsolutePathFromSourcePath(const QString& documentPath, const QString& fileName);

// The path to store for `target` (absolute, or relative to the document's folder): the bare
// file name in the document's folder, the path from that folder down for a file below it,
// the absolute path for any other place.
QString compareWithTargetPath(const QString& target, const QString& documentPath);
