/*
 * Hands out a list line by line: setListContent fills the document,
 * constructLineByLineRangesForList cuts it, and getNextAttributedListItem copies the line at the
 * cursor and moves on.
 */
#include "teaching/QLTextListParser.h"

#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextParagraphs.h"

// Ranges and cursor stay as they were, so another list needs new ranges and the cursor set back to
// 0.
void QLTextListParser::setListContent(const QLRichText& list)
{
    list.replaceContents(mListContent);
}

QList<QLTextRange> QLTextListParser::getRangeArrayForListLines()
{
    const QList<QLTextRange> lines = QLTextParagraphs::lineRanges(mListContent, QLTextAttributes::wholeRange(mListContent));
    mListTotalLines = int(lines.size());
    return lines;
}

void QLTextListParser::constructLineByLineRangesForList()
{
    mListRanges = getRangeArrayForListLines();
    mListTotalLines = int(mListRanges.size());
}

QLRichText QLTextListParser::getNextAttributedListItem()
{
    // The total can be set from outside, so the ranges' own count is checked too.
    if (!hasMoreListItem() || mListCurProcLine >= mListRanges.size())
        return {};
    return QLRichText::fromRange(mListContent, mListRanges.at(mListCurProcLine++));
}
