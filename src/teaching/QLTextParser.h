#pragma once

#include "drawables/QLRichText.h"
#include "drawables/QLTextRange.h"

#include <QList>

class QTextDocument;

// Walks a text box's text group by group: a plain line alone, or a run of consecutive list
// lines of one list. Lines are counted from 0 and include their terminators.
class QLTextParser {
public:
    // The text is shared, not copied; it must outlive the walk.
    void setTextContent(const QTextDocument* text) { mTextContent = text; }
    const QTextDocument* textContent() const { return mTextContent; }
    const QList<QLTextRange>& linesRange() const { return mLinesRange; }
    int curProcLine() const { return mCurProcLine; }
    void setCurProcLine(int line) { mCurProcLine = line; }
    int totalLine() const { return mTotalLine; }
    void setTotalLine(int total) { mTotalLine = total; }

    // The text's line ranges in order; sets totalLine.
    QList<QLTextRange> getRangeArrayForLines();
    // Must come after setTextContent and before the group walk.
    void constructLineByLineRangesForText();
    bool hasMoreData() const { return mCurProcLine < mTotalLine; }
    // The next group's line ranges; only while hasMoreData.
    QList<QLTextRange> getNextRangeGroup();
    // The next group's lines with their attributes and terminators; only while hasMoreData.
    QLRichText getNextAttributedData();
    static bool isFirstDecimalOrderedWithSecond(const QString& first, const QString& second);

private:
    const QTextDocument* mTextContent = nullptr;
    int mTotalLine = 0;
    int mCurProcLine = 0;
    QList<QLTextRange> mLinesRange;
};
