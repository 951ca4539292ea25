/*
 * Splits a text into line ranges once and then hands them out group by group, with mCurProcLine as
 * the cursor into the stored ranges. The ranges must be built before the walk, since hasMoreData
 * compares the cursor with the line total taken from them.
 */
#include "teaching/QLTextParser.h"

#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextParagraphs.h"

#include <QTextDocument>

QList<QLTextRange> QLTextParser::getRangeArrayForLines()
{
    QList<QLTextRange> lines;
    if (mTextContent != nullptr)
        lines = QLTextParagraphs::lineRanges(*mTextContent, QLTextAttributes::wholeRange(*mTextContent));
    mTotalLine = int(lines.size());
    return lines;
}

void QLTextParser::constructLineByLineRangesForText()
{
    mLinesRange = getRangeArrayForLines();
    mTotalLine = int(mLinesRange.size());
}

QList<QLTextRange> QLTextParser::getNextRangeGroup()
{
    if (mTextContent == nullptr || !hasMoreData())
        return {};
    // A group length of 0 would leave the cursor where it stands, and a loop on hasMoreData would
    // not end; hence at least one line.
    const int count = std::max(1, QLTextParagraphs::groupLength(*mTextContent, mLinesRange, mCurProcLine));
    const QList<QLTextRange> group = mLinesRange.mid(mCurProcLine, count);
    mCurProcLine += count;
    return group;
}

QLRichText QLTextParser::getNextAttributedData()
{
    const QList<QLTextRange> group = getNextRangeGroup();
    if (group.isEmpty())
        return {};
    return QLRichText::fromRange(*mTextContent, QLTextParagraphs::spanOfGroup(group));
}

bool QLTextParser::isFirstDecimalOrderedWithSecond(const QString& first, const QString& second)
{
    return QLTextParagraphs::isFirstDecimalOrderedWithSecond(first, second);
}
