#pragma once

#include <QString>
#include <QStringList>

// The list marker formats of text boxes and the marker text of their items. Text boxes and
// the lesson converters share this one table.
namespace QLTextMarkers {

inline const QString kDecimal = QStringLiteral("{decimal}");
inline const QString kDisc = QStringLiteral("{disc}");
inline const QString kCircle = QStringLiteral("{circle}");
inline const QString kSquare = QStringLiteral("{square}");
inline const QString kBox = QStringLiteral("{box}");

// Every format the table knows.
QStringList formats();
// The marker of item n (from 1): the number alone for "{decimal}", the format's sign
// otherwise; null for a format the table does not know.
QString markerForItem(const QString& format, int item);
// The marker as a list paragraph begins with it: tab, marker, tab.
QString markerString(const QString& format, int item);

}  // namespace QLTextMarkers
