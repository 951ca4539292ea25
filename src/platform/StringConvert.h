#pragma once

#include <QString>

#include <string>

namespace platform {

// A new UUID as lower-case text without braces.
QString uuidString();

// UTF-8 to QString; invalid UTF-8 gives the empty string.
QString toQString(const std::string& utf8);
std::string toStdString(const QString& text);

// Path text helpers (no file system access), with the usual rules: trailing slashes are
// ignored, the root stays "/", an empty path stays empty.
QString lastPathComponent(const QString& path);
QString stringByDeletingLastPathComponent(const QString& path);
// The extension after the last '.' of the last component; none for ".hidden" or "a.".
QString pathExtension(const QString& path);
QString stringByDeletingPathExtension(const QString& path);
QString stringByAppendingPathComponent(const QString& path, const QString& component);

}  // namespace platform
