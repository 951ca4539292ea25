/*
 * Maps each list marker format to the text that its items begin with, from one table of signs plus
 * a separate case for numbers.
 */
#include "drawables/QLTextMarkers.h"

#include <array>
#include <utility>

namespace QLTextMarkers {

namespace {

// The signs of the formats that draw one sign for every item.
const std::array<std::pair<QString, QChar>, 4>& signs()
{
    static const std::array<std::pair<QString, QChar>, 4> table{{
        {kDisc, QChar(0x2022)},
        {kCircle, QChar(0x25E6)},
        {kSquare, QChar(0x25AA)},
        {kBox, QChar(0x25A1)},
    }};
    return table;
}

}  // namespace

QStringList formats()
{
    // "{decimal}" is added by hand because it has no fixed sign and so no row in the table.
    QStringList result{kDecimal};
    for (const auto& [format, sign] : signs())
        result.append(format);
    return result;
}

QString markerForItem(const QString& format, int item)
{
    if (format == kDecimal)
        return QString::number(item);
    for (const auto& [known, sign] : signs()) {
        if (known == format)
            return QString(sign);
    }
    return {};
}

QString markerString(const QString& format, int item)
{
    // Item 3 of "{decimal}" gives tab, "3", tab. An unknown format gives two tabs with nothing
    // between.
    return QLatin1Char('\t') + markerForItem(format, item) + QLatin1Char('\t');
}

}  // namespace QLTextMarkers
