/*
 * Puts the gap text in place of a word in the current text shape, which the controller points to
 * but does not own.
 */
#include "teaching/QLClozeToolController.h"

#include "drawables/QLTextShape.h"

#include <algorithm>

QLClozeToolController& QLClozeToolController::sharedController()
{
    static QLClozeToolController controller;
    return controller;
}

void QLClozeToolController::cutAndPasteWordAtRange(QLTextRange range)
{
    if (mCurrentShape == nullptr || range.length <= 0)
        return;
    const QString word = mCurrentShape->string().mid(range.location, range.length);
    // An empty word passes this test too, so a range beyond the text's end changes nothing.
    if (std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c == QLatin1Char('_'); }))
        return;
    mCurrentShape->setIsValidToClozeDrop(true);
    mCurrentShape->replaceStringForClozeToolInRange(range, kGapFillText);
}
