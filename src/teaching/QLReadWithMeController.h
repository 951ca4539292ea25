#pragma once

#include "drawables/QLTextRange.h"
#include "drawables/QLTextToolServices.h"

#include <QList>

// Read with me: each click lifts the box's next word 4 points above the line and sinks the
// word read before it 4 points below. A lift is held apart from the run's own baseline
// offset, which the reset puts back and which the archive keeps. Lifts are not undoable.
class QLReadWithMeController : public QLReadWithMeService {
public:
    static constexpr double kLiftPoints = 4.0;

    static QLReadWithMeController& sharedController();

    // Starts reading the box from its first word.
    void setCurrentTextShape(QLTextShape* shape) override;
    QLTextShape* currTextShape() const { return mCurrentShape; }
    void moveToNextWord() override;
    void resetReading() override;
    void forgetTextShape(const QLTextShape* shape) override
    {
        if (shape == mCurrentShape)
            setCurrentTextShape(nullptr);
    }

    const QList<QLTextRange>& wordRanges() const { return mWordRanges; }
    int currWordCount() const { return mCurrWordCount; }
    // Words end at every space and line feed; empty words count.
    static QList<QLTextRange> wordRangeArrayForText(const QString& text);
    // The lift of the character at the index, in points: what this tool added to its offset.
    static double liftAt(const QLTextShape& shape, int index);

private:
    void liftRange(QLTextRange range, double points);

    QLTextShape* mCurrentShape = nullptr;
    QList<QLTextRange> mWordRanges;
    int mCurrWordCount = 0;
    QLTextRange mPrevRange;
};
