/*
 * Cuts a document's text into lines and joins neighbouring list lines into groups. lineRanges
 * scans the raw characters for terminators, groupLength decides from marker formats and item
 * numbers how far a group reaches, and groups repeats that until the lines are used up. Nothing is
 * cached: the text is read anew on each call, so ranges obtained before an edit no longer fit
 * after it.
 */
#include "drawables/QLTextParagraphs.h"

#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"

#include <QTextBlock>
#include <QTextDocument>

namespace QLTextParagraphs {

namespace {

bool isTerminator(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x85) || c == QChar(0x2028)
           || c == QChar(0x2029);
}

}  // namespace

QString characters(const QTextDocument& text)
{
    QString result = text.toRawText();
    // characterCount includes the paragraph end that closes every QTextDocument. For "ab" it is 3,
    // so at most 2 characters are kept.
    if (result.size() >= text.characterCount())
        result.truncate(text.characterCount() - 1);
    return result;
}

QList<QLTextRange> lineRanges(const QTextDocument& text, QLTextRange range)
{
    const QString string = characters(text);
    const int end = std::min<int>(range.end(), int(string.size()));
    QList<QLTextRange> result;
    int start = std::max(range.location, 0);
    // Each pass takes at least one character, so the loop ends. "a\r\nb" gives {0, 3} and {3, 1}.
    // A terminator at the very end adds no empty line after it, and a pair split by the end of the
    // range counts as "\r" alone.
    while (start < end) {
        int position = start;
        while (position < end && !isTerminator(string[position]))
            ++position;
        if (position < end) {
            const bool crlf = string[position] == QLatin1Char('\r') && position + 1 < end
                              && string[position + 1] == QLatin1Char('\n');
            position += crlf ? 2 : 1;
        }
        result.append({start, position - start});
        start = position;
    }
    return result;
}

QString markerFormatAt(const QTextDocument& text, int position)
{
    return QLTextAttributes::listMarkerFormat(text.findBlock(position).blockFormat());
}

bool isListLine(const QTextDocument& text, QLTextRange line)
{
    return !markerFormatAt(text, line.location).isEmpty();
}

bool isTextList(const QTextDocument& text, QLTextRange range)
{
    // The marker format alone is not enough: a paragraph whose leading tab has been deleted still
    // carries the format.
    return !range.isEmpty() && isListLine(text, range) && text.characterAt(range.location) == QLatin1Char('\t');
}

int integerValue(const QString& string)
{
    qsizetype i = 0;
    while (i < string.size() && string[i].isSpace())
        ++i;
    bool negative = false;
    if (i < string.size() && (string[i] == QLatin1Char('-') || string[i] == QLatin1Char('+')))
        negative = string[i++] == QLatin1Char('-');
    qint64 value = 0;
    while (i < string.size() && string[i] >= QLatin1Char('0') && string[i] <= QLatin1Char('9')) {
        // Capped at INT_MAX after each digit, so a digit string of any length cannot overflow the
        // 64-bit value. The tab before a marker counts as white space, so "\t12\tMilk" gives 12.
        value = std::min<qint64>(value * 10 + (string[i].unicode() - '0'), INT_MAX);
        ++i;
    }
    return int(negative ? -value : value);
}

bool isFirstDecimalOrderedWithSecond(const QString& first, const QString& second)
{
    // Compared in 64 bits, since adding 1 to INT_MAX would overflow an int.
    return qint64(integerValue(second)) == qint64(integerValue(first)) + 1;
}

int groupLength(const QTextDocument& text, const QList<QLTextRange>& lines, int first)
{
    if (first < 0 || first >= lines.size())
        return 0;
    if (!isListLine(text, lines[first]))
        return 1;
    const QString string = characters(text);
    const QString marker = markerFormatAt(text, lines[first].location);
    int taken = 0;
    for (int i = first; i < lines.size(); ++i) {
        const QLTextRange line = lines[i];
        if (markerFormatAt(text, line.location) != marker)
            break;
        // Numbers must rise by one within a group: lines numbered 1, 2, 4 give a group of two, and
        // 4 starts the next. The taken test keeps the line before first out of the comparison.
        if (marker == QLTextMarkers::kDecimal && taken > 0) {
            const QLTextRange previous = lines[i - 1];
            if (!isFirstDecimalOrderedWithSecond(string.mid(previous.location, previous.length),
                                                 string.mid(line.location, line.length)))
                break;
        }
        ++taken;
    }
    return taken;
}

QList<QList<QLTextRange>> groups(const QTextDocument& text, QLTextRange range)
{
    const QList<QLTextRange> lines = lineRanges(text, range);
    QList<QList<QLTextRange>> result;
    for (int first = 0; first < lines.size();) {
        const int count = groupLength(text, lines, first);
        result.append(lines.mid(first, count));
        // count is at least 1 for a valid index, so this loop moves on each time.
        first += count;
    }
    return result;
}

QLTextRange spanOfGroup(const QList<QLTextRange>& group)
{
    if (group.isEmpty())
        return {};
    int length = 0;
    // Equals the real span only when the ranges lie next to each other, as those from lineRanges
    // do: {4, 3} and {7, 5} give {4, 8}.
    for (const QLTextRange& range : group)
        length += range.length;
    return {group.first().location, length};
}

}  // namespace QLTextParagraphs
