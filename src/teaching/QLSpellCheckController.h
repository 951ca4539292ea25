#pragma once

#include "canvas/QLTeachingPanels.h"
#include "drawables/QLTextRange.h"
#include "teaching/QLSpellCheckDialogDelegate.h"

#include <QStringList>

#include <memory>

class QLTextShape;

// Checks the spelling of text boxes one after the other: opens each for in-place editing,
// selects each misspelt word that has suggestions and offers them in the word dialog; words
// without suggestions are passed over. Ignore all holds for the current box only. Says when
// the last box is done. Main thread; one shared instance.
class QLSpellCheckController : public QLSpellCheckService, public QLSpellCheckDialogDelegate {
public:
    static QLSpellCheckController& sharedController();
    // Makes the shared instance the canvas's spell check service.
    static void registerWithCanvas();

    void setTextShapes(const QList<std::shared_ptr<QLTextShape>>& shapes) override;
    // Returns when the check has ended: completed, cancelled or stopped at a box that
    // cannot be edited.
    void startSpellCheking() override;

    void spellChekingDidBecomeIgnored() override;
    void spellChekingDidBecomeIgnoredAllWords() override;
    void replaceSingleWordSpellCheck(const std::optional<QString>& suggestion) override;
    void replaceAllWordsAfterSpellCheck(const std::optional<QString>& suggestion) override;

    std::shared_ptr<QLTextShape> currentTextShape() const { return mCurrentTextShape; }
    // The word shown; {0, 0} before the first.
    QLTextRange currentRange() const { return mRange; }

private:
    enum class Step { Idle, ShowingWord, Complete, Ended };

    QLSpellCheckController() = default;
    // Opens the box at the index with a spell document of its own; false when it has no
    // editor then.
    bool openTextShape(int index);
    // From the current box's start, or after its current word, to the next word worth
    // showing through the boxes, and shows it; else completes or ends the check.
    void moveOn(bool fromStart);
    // After the last box: completion; else the next box from its start. False when the
    // check stopped.
    bool finishTextShape();
    void showCurrentWord(const QStringList& suggestions);
    // The first misspelt word after the range in the current box's text; empty when the
    // search comes round.
    QLTextRange misspellingAfter(const QString& text, QLTextRange range) const;
    void replaceCurrentWord(const QString& suggestion);
    void end(Step step);

    QList<std::shared_ptr<QLTextShape>> mTextShapes;
    std::shared_ptr<QLTextShape> mCurrentTextShape;
    int mObjectIndex = 0;
    QLTextRange mRange;
    QStringList mIgnoredWords;
    int mSpellDocumentTag = 0;
    Step mStep = Step::Idle;
};
