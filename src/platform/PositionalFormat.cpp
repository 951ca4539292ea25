/*
 * Expands a format in one pass from left to right, copying whatever is not a conversion.
 * Unnumbered conversions draw on a counter that numbered ones leave alone, so in "%2$@ %d" the
 * "%d" takes the first argument.
 */
#include "platform/PositionalFormat.h"

namespace platform {

QString formatPositional(const QString& format, const QVariantList& arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('%') || i + 1 >= format.size()) {
            result += format[i];
            continue;
        }
        if (format[i + 1] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype at = i + 1;
        qsizetype index = -1;
        while (at < format.size() && format[at].isDigit())
            ++at;
        if (at > i + 1 && at < format.size() && format[at] == QLatin1Char('$')) {
            index = format.mid(i + 1, at - i - 1).toLongLong() - 1;
            ++at;
        } else {
            // Digits without a "$" are no position. Going back to them fails the test of kind, so
            // "%5d" is copied unchanged, one character at a time.
            at = i + 1;
        }
        const QChar kind = at < format.size() ? format[at] : QChar();
        if (kind != QLatin1Char('d') && kind != QLatin1Char('@')) {
            result += format[i];
            continue;
        }
        if (index < 0)
            index = next++;
        if (index >= arguments.size()) {
            // Copies the conversion whole: for "%3$d" at i = 0, at is 3, which gives four
            // characters.
            result += format.mid(i, at - i + 1);
        } else if (kind == QLatin1Char('d')) {
            result += QString::number(arguments[index].toLongLong());
        } else {
            result += arguments[index].toString();
        }
        i = at;
    }
    return result;
}

}  // namespace platform
