#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Which files the multimedia toolbar's open panel lets the teacher choose.
namespace mediafilepanel {

// The extensions of the accessory's entry: 0 all supported files, k the (k - 1)th type in
// the order the accessory lists the table (type name -> extensions); none otherwise.
QStringList allowedExtensions(const QVariantMap& fileTypes, int entry);
// Nothing without allowed extensions; else any folder (so that it can be opened) and the
// files whose lower-cased extension is allowed.
bool enables(const QStringList& allowed, const QString& path, bool isFolder);

}  // namespace mediafilepanel
