#pragma once

#include "drawables/QLRichText.h"
#include "drawables/QLTextRange.h"

#include <QList>
#include <QTextDocument>

// Cuts one list group into its items, one per line, each with its terminator.
class QLTextListParser {
public:
    void setListContent(const QLRichText& list);
    QLRichText listContent() const { return QLRichText::fromDocument(mListContent); }
    const QList<QLTextRange>& listRanges() const { return mListRanges; }
    int listCurProcLine() const { return mListCurProcLine; }
    void setListCurProcLine(int line) { mListCurProcLine = line; }
    int listTotalLines() const { return mListTotalLines; }
    void setListTotalLines(int total) { mListTotalLines = total; }

    // The list's line ranges in order, found as the text parser finds lines; sets listTotalLines.
    QList<QLTextRange> getRangeArrayForListLines();
    void constructLineByLineRangesForList();
    bool hasMoreListItem() const { return mListCurProcLine < mListTotalLines; }
    // A copy of the current line with its terminator; only while hasMoreListItem.
    QLRichText getNextAttributedListItem();

private:
    QTextDocument mListContent;
    int mListTotalLines = 0;
    int mListCurProcLine = 0;
    QList<QLTextRange> mListRanges;
};
