#pragma once

#include <QtCborCommon>
#include <QString>

// The layout shared by KeyedArchiver and KeyedUnarchiver:
//   { "$archiver": "QLKeyedArchive", "$version": 1,
//     "$objects": [ { "$class": name, key: value, ... }, ... ],
//     "$top": reference | [reference, ...] }
// A reference is an index into "$objects" under kReferenceTag; a value of a named type
// (point, size, rect, date, or one of the registry) is [name, payload] under kValueTag.
namespace platform::archive_format {

inline constexpr QCborTag kReferenceTag = QCborTag(0x514C01);
inline constexpr QCborTag kValueTag = QCborTag(0x514C02);
// Only in an archive that stays in memory (KeyedUnarchiver::archivedCopy): a registry value
// handed over as it is, by its index among the carried values. Never written out.
inline constexpr QCborTag kCarriedTag = QCborTag(0x514C03);
inline constexpr int kVersion = 1;

inline QString archiverKey() { return QStringLiteral("$archiver"); }
inline QString archiverName() { return QStringLiteral("QLKeyedArchive"); }
inline QString versionKey() { return QStringLiteral("$version"); }
inline QString objectsKey() { return QStringLiteral("$objects"); }
inline QString topKey() { return QStringLiteral("$top"); }
inline QString classKey() { return QStringLiteral("$class"); }

inline QString pointType() { return QStringLiteral("point"); }
inline QString sizeType() { return QStringLiteral("size"); }
inline QString rectType() { return QStringLiteral("rect"); }
inline QString dateType() { return QStringLiteral("date"); }

}  // namespace platform::archive_format
