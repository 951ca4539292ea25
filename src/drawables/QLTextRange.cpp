/*
 * Reads a range back from its text form with a pattern that allows spaces but no signs, so "{ 3, 5
 * }" gives location 3 and length 5.
 */
#include "drawables/QLTextRange.h"

#include <QRegularExpression>

QLTextRange QLTextRange::fromString(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*\\{\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\}\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    bool locationRead = false;
    bool lengthRead = false;
    const int location = match.captured(1).toInt(&locationRead);
    const int length = match.captured(2).toInt(&lengthRead);
    // Refuses numbers too big for an int, and pairs whose end() would overflow.
    if (!locationRead || !lengthRead || length > INT_MAX - location)
        return {};
    return {location, length};
}
