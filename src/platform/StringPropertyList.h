#pragma once
// XML property lists that hold one dictionary of strings: the form in which programs of the
// user hand each other a request through a file.
#include <QMap>
#include <QString>

#include <optional>

namespace platform {

using StringDictionary = QMap<QString, QString>;

// Writes the list beside the path and renames it into place.
bool writeStringPropertyList(const QString& path, const StringDictionary& entries);

// The dictionary, or nothing for a missing file, one larger than maxBytes, one with a document
// type that declares entities, or anything but a dictionary of strings.
std::optional<StringDictionary> readStringPropertyList(const QString& path, qint64 maxBytes = 64 * 1024);

}  // namespace platform
