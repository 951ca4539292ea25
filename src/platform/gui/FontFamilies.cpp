/*
 * Lists Qt's font families with a trailing bracketed foundry cut off, so that "Abc [x]" and "Abc
 * [y]" become a single "Abc".
 */
#include "platform/gui/FontFamilies.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace platform {

QStringList fontFamilies()
{
    // Anchored at the end, so brackets elsewhere in a name stay.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        families << family;
    }
    families.removeDuplicates();
    return families;
}

}  // namespace platform
