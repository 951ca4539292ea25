#pragma once

#include "drawables/QLTextRange.h"

#include <QList>
#include <QString>

class QTextDocument;

// Lines and list groups of a text box's text. A line runs to the end of its terminator; a
// list line is one whose paragraph carries a list marker format. A group is a run of
// consecutive list lines of one marker format (with consecutive numbers for "{decimal}"),
// or any other line alone.
namespace QLTextParagraphs {

// The characters of the text, paragraph ends as U+2029, positions as the text's own.
QString characters(const QTextDocument& text);
// The lines inside the range, clipped to it, in text order.
QList<QLTextRange> lineRanges(const QTextDocument& text, QLTextRange range);
// How many lines, from lines[first] on, form one group (1 at least while first is a line).
int groupLength(const QTextDocument& text, const QList<QLTextRange>& lines, int first);
// The groups of the range's lines, in order.
QList<QList<QLTextRange>> groups(const QTextDocument& text, QLTextRange range);
// The marker format of the paragraph holding the position; null outside any list.
QString markerFormatAt(const QTextDocument& text, int position);
bool isListLine(const QTextDocument& text, QLTextRange line);
// A list paragraph begins with a tab.
bool isTextList(const QTextDocument& text, QLTextRange range);
// Leading white space skipped, an optional sign, then digits; 0 when no number starts it.
int integerValue(const QString& string);
bool isFirstDecimalOrderedWithSecond(const QString& first, const QString& second);
// From the first range's location over the sum of all lengths.
QLTextRange spanOfGroup(const QList<QLTextRange>& group);

}  // namespace QLTextParagraphs
