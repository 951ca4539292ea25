/*
 * Raises and lowers words of a text box by changing the baseline offset of their runs. Choosing a
 * box splits its text into ranges once; each step then sinks the range raised before and raises
 * the next, and the reset takes the lifts out of the whole text. The ranges are not renewed in
 * between, so they fit the text as it was when the box was chosen.
 */
#include "teaching/QLReadWithMeController.h"

#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextShape.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// The run's font size, for turning points into Qt's baseline percentage.
double fontSizeOf(const QTextCharFormat& format, const QTextDocument& text)
{
    const double size = format.fontPointSize();
    if (size > 0)
        return size;
    const QFont font = text.defaultFont();
    // A font set in pixels has a point size of -1, so the pixel size stands in, at least 1 because
    // callers divide by the result.
    return font.pointSizeF() > 0 ? font.pointSizeF() : std::max(1, font.pixelSize());
}

// Works on a copy, so that the run in the text keeps its lift.
double ownOffset(const QTextCharFormat& format)
{
    QTextCharFormat own = format;
    QLTextAttributes::putBackOnTheLine(own);
    return own.baselineOffset();
}

}  // namespace

QLReadWithMeController& QLReadWithMeController::sharedController()
{
    static QLReadWithMeController controller;
    return controller;
}

QList<QLTextRange> QLReadWithMeController::wordRangeArrayForText(const QString& text)
{
    QList<QLTextRange> words;
    if (text.isEmpty())
        return words;
    int start = 0;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char(' ')) {
            // "a", two spaces and "b" give {0, 1}, {2, 0} and {3, 1}.
            words.append({start, i - start});
            start = i + 1;
        }
    words.append({start, int(text.size()) - start});
    return words;
}

void QLReadWithMeController::setCurrentTextShape(QLTextShape* shape)
{
    mCurrentShape = shape;
    mWordRanges = shape != nullptr ? wordRangeArrayForText(shape->string()) : QList<QLTextRange>();
    mCurrWordCount = 0;
    mPrevRange = {};
}

void QLReadWithMeController::liftRange(QLTextRange range, double points)
{
    QTextDocument& text = mCurrentShape->text();
    QLTextAttributes::changeRuns(text, range, [&text, points](QTextCharFormat& format) {
        const double own = ownOffset(format);
        format.setProperty(QLTextAttributes::kUnliftedBaselineProperty, own);
        // Counted from the own offset, not the present one, so a word lifted by 4 points sinks to
        // 4 below its line and not just back onto it. At a font size of 12, 4 points are 33.3
        // percent.
        format.setBaselineOffset(own + 100.0 * points / fontSizeOf(format, text));
    });
}

void QLReadWithMeController::moveToNextWord()
{
    if (mCurrentShape == nullptr || mWordRanges.isEmpty())
        return;
    // The word read before sinks.
    if (!mPrevRange.isEmpty() && mCurrWordCount != 0)
        liftRange(mPrevRange, -kLiftPoints);
    if (mCurrWordCount < mWordRanges.size()) {
        const QLTextRange word = mWordRanges[mCurrWordCount];
        liftRange(word, kLiftPoints);
        mPrevRange = word;
        ++mCurrWordCount;
    } else {
        // The click after the last word sinks that word and lifts nothing; the one after it starts
        // again at the first word.
        mCurrWordCount = 0;
        mPrevRange = {};
    }
    mCurrentShape->refresh();
}

void QLReadWithMeController::resetReading()
{
    if (mCurrentShape == nullptr)
        return;
    QTextDocument& text = mCurrentShape->text();
    QLTextAttributes::changeRuns(text, QLTextAttributes::wholeRange(text), QLTextAttributes::putBackOnTheLine);
    mCurrentShape->setIsReadWithMe(false);
    mCurrentShape->refresh();
}

double QLReadWithMeController::liftAt(const QLTextShape& shape, int index)
{
    QTextCursor cursor(&shape.text());
    // charFormat describes the character before the cursor, hence the + 1.
    cursor.setPosition(index + 1);
    const QTextCharFormat format = cursor.charFormat();
    if (!format.hasProperty(QLTextAttributes::kUnliftedBaselineProperty))
        return 0.0;
    return (format.baselineOffset() - ownOffset(format)) * fontSizeOf(format, shape.text()) / 100.0;
}
