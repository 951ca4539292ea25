/*
 * Walks a list of text boxes, finds misspelled words and lets the user ignore or replace them.
 * setTextShapes comes first; startSpellCheking then opens the first box and calls moveOn, which
 * searches until a word has suggestions, the boxes run out or a box has no editor. The ignore and
 * replace methods act on the word at mRange and call moveOn again. mStep links the two sides:
 * those methods work only in ShowingWord, and startSpellCheking reads it at the end to decide on
 * the closing alert.
 */
#include "teaching/QLSpellCheckController.h"

#include "drawables/QLDrawablePage.h"
#include "drawables/QLTextShape.h"
#include "platform/LocalizedString.h"
#include "platform/SpellChecker.h"
#include "platform/UndoManager.h"
#include "teaching/QLSpellCheckPresenter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

QString title()
{
    return platform::localizedString(QStringLiteral("QUILLORA_SPELLCHECK_TITLE"));
}

QString wordAt(const QString& text, QLTextRange range)
{
    return text.mid(range.location, range.length);
}

// The busy cursor while words are passed over.
class BusyCursor {
public:
    // Override cursors stack, so each set needs exactly one restore; a copy would restore twice,
    // hence the deleted copies.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Ends the current undo group, so that the next change starts a step of its own. A shape without
// an undo manager is left alone.
void closeUndoStep(const QLTextShape& shape)
{
    if (platform::UndoManager* undo = shape.undoManager())
        undo->closeEventGroup();
}

}  // namespace

QLSpellCheckController& QLSpellCheckController::sharedController()
{
    // Made on first use and not deleted, so the pointer given to setShared stays valid until the
    // process ends.
    static QLSpellCheckController* const controller = new QLSpellCheckController;
    return *controller;
}

void QLSpellCheckController::registerWithCanvas()
{
    QLSpellCheckService::setShared(&sharedController());
}

void QLSpellCheckController::setTextShapes(const QList<std::shared_ptr<QLTextShape>>& shapes)
{
    mTextShapes = shapes;
}

void QLSpellCheckController::startSpellCheking()
{
    QLSpellCheckPresenter* presenter = QLSpellCheckPresenter::shared();
    mStep = Step::Idle;
    mCurrentTextShape.reset();
    mRange = {};
    mIgnoredWords.clear();
    if (presenter == nullptr || mTextShapes.isEmpty())
        return;
    if (!platform::SpellChecker::shared().hasDictionary()) {
        presenter->runAlert(title(), platform::localizedString(QStringLiteral("SPELLCHECK_NO_DICTIONARY")));
        return;
    }
    if (!openTextShape(0))
        return;
    moveOn(true);
    // moveOn may pass through all the boxes without stopping, and then there is no panel to run.
    // Otherwise runSuggestions must not return before the panel is done, because mStep is read
    // right after it.
    if (mStep == Step::ShowingWord)
        presenter->runSuggestions();
    // Cancelled or closed: the box stays in editing with the word selected.
    if (mStep == Step::Complete)
        presenter->runAlert(title(), platform::localizedString(QStringLiteral("SPELLCHECK_COMPLETE_ALERT")));
    mStep = Step::Idle;
}

bool QLSpellCheckController::openTextShape(int index)
{
    mObjectIndex = index;
    mCurrentTextShape = mTextShapes[index];
    mRange = {};
    mIgnoredWords.clear();
    // The tag and the ignored words are new for each box, so ignoring a word in one box does not
    // carry over to the next.
    mSpellDocumentTag = platform::SpellChecker::shared().uniqueSpellDocumentTag();
    const QLDrawablePage* page = mCurrentTextShape->drawing();
    mCurrentTextShape->startEditingInView(page != nullptr ? page->textEditorHost() : nullptr,
                                          QLTextEditorHost::kClickFocusesEditor);
    mCurrentTextShape->refresh();
    return mCurrentTextShape->activeEditor() != nullptr;
}

void QLSpellCheckController::moveOn(bool fromStart)
{
    platform::SpellChecker& checker = platform::SpellChecker::shared();
    // Words without suggestions cost a search each: the loop lets repaints and timers run
    // between them.
    std::optional<BusyCursor> busy;
    for (;;) {
        // Asked again each round, since events handled below may have closed the editor; the text
        // is fetched anew as well.
        if (mCurrentTextShape->activeEditor() == nullptr)
            return end(Step::Ended);
        const QString text = mCurrentTextShape->text().toPlainText();
        QLTextRange found;
        if (fromStart) {
            // A misspelling at 0 counts here, whereas misspellingAfter would drop it.
            const platform::SpellChecker::Range first = checker.checkSpellingOfString(text, 0);
            found = {first.location, first.length};
        } else {
            found = misspellingAfter(text, mRange);
        }
        fromStart = false;
        if (found.isEmpty()) {
            if (!finishTextShape())
                return;
            fromStart = true;
            continue;
        }
        // Set before the tests below, because the next search starts from this word even when it
        // is passed over.
        mRange = found;
        const QString word = wordAt(text, found);
        if (mIgnoredWords.contains(word))
            continue;
        const QStringList suggestions = checker.guessesForWord(word);
        if (!suggestions.isEmpty())
            return showCurrentWord(suggestions);
        // Shown from the first word without suggestions and kept until moveOn returns.
        if (!busy)
            busy.emplace();
        // Clicks and keys are held back, so they cannot start a second moveOn inside this loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// True means that the next box is open and is to be searched from its start; false means that the
// check is over and mStep says how. The old box is closed first, since openTextShape replaces both
// the tag and the current box.
bool QLSpellCheckController::finishTextShape()
{
    platform::SpellChecker::shared().closeSpellDocumentWithTag(mSpellDocumentTag);
    mCurrentTextShape->endEditing();
    if (mObjectIndex + 1 >= mTextShapes.size()) {
        end(Step::Complete);
        return false;
    }
    if (!openTextShape(mObjectIndex + 1)) {
        end(Step::Ended);
        return false;
    }
    return true;
}

QLTextRange QLSpellCheckController::misspellingAfter(const QString& text, QLTextRange range) const
{
    // A word at 0 is passed by searching from its end.
    const int position = range.location == 0 ? range.length : range.location;
    const platform::SpellChecker::Range found = platform::SpellChecker::shared().checkSpellingOfString(text, position);
    // A hit at or before the position counts as none, so the walk only goes forward. After a word
    // {0, 3} the search starts at 3, and a hit at 4 is taken.
    if (found.isEmpty() || found.location <= position)
        return {};
    return {found.location, found.length};
}

void QLSpellCheckController::showCurrentWord(const QStringList& suggestions)
{
    QLTextEditView* editor = mCurrentTextShape->activeEditor();
    QTextCursor selection = editor->textCursor();
    selection.setPosition(mRange.location);
    selection.setPosition(mRange.end(), QTextCursor::KeepAnchor);
    editor->setTextCursor(selection);
    editor->ensureCursorVisible();
    // Set before the presenter is called, so that an answer from the panel is not turned away.
    mStep = Step::ShowingWord;
    if (QLSpellCheckPresenter* presenter = QLSpellCheckPresenter::shared())
        presenter->showSuggestions(*this, title(), wordAt(mCurrentTextShape->text().toPlainText(), mRange), suggestions);
}

void QLSpellCheckController::end(Step step)
{
    // Set before the panel closes, because startSpellCheking reads it once runSuggestions has
    // returned.
    mStep = step;
    if (QLSpellCheckPresenter* presenter = QLSpellCheckPresenter::shared())
        presenter->closeSuggestions();
}

void QLSpellCheckController::replaceCurrentWord(const QString& suggestion)
{
    // The suggestion takes the format of the word's first character.
    QTextCursor cursor(&mCurrentTextShape->text());
    // One past the start, because charFormat describes the character before the cursor.
    cursor.setPosition(mRange.location + 1);
    mCurrentTextShape->replaceStringInRange(mRange, QLRichText::fromPlainText(suggestion, cursor.charFormat()));
    // The range now covers the new text: "helo" at 0 replaced by "hello" becomes {0, 5}, and the
    // next search starts at 5.
    mRange.length = int(suggestion.size());
}

// Passes over this occurrence only; the word is not remembered.
void QLSpellCheckController::spellChekingDidBecomeIgnored()
{
    if (mStep == Step::ShowingWord)
        moveOn(false);
}

void QLSpellCheckController::spellChekingDidBecomeIgnoredAllWords()
{
    if (mStep != Step::ShowingWord)
        return;
    const QString word = wordAt(mCurrentTextShape->text().toPlainText(), mRange);
    platform::SpellChecker& checker = platform::SpellChecker::shared();
    checker.ignoreWord(word, mSpellDocumentTag);
    // moveOn compares with this list exactly, so "teh" in it does not cover "Teh".
    if (!mIgnoredWords.contains(word))
        mIgnoredWords << word;
    checker.setIgnoredWords(mIgnoredWords, mSpellDocumentTag);
    moveOn(false);
}

void QLSpellCheckController::replaceSingleWordSpellCheck(const std::optional<QString>& suggestion)
{
    // Without a suggestion nothing happens and the same word stays current.
    if (mStep != Step::ShowingWord || !suggestion || suggestion->isEmpty())
        return;
    replaceCurrentWord(*suggestion);
    closeUndoStep(*mCurrentTextShape);
    moveOn(false);
}

void QLSpellCheckController::replaceAllWordsAfterSpellCheck(const std::optional<QString>& suggestion)
{
    if (mStep != Step::ShowingWord || !suggestion || suggestion->isEmpty())
        return;
    const QString text = mCurrentTextShape->text().toPlainText();
    const QString kept = wordAt(text, mRange);
    const QLTextRange keptRange = mRange;
    // This word and every later misspelling that is exactly it, as one undo step and one
    // edit of the text (laid out once).
    QTextCursor edit(&mCurrentTextShape->text());
    // This cursor changes no text itself; it holds the edit block open around the replacements
    // below.
    edit.beginEditBlock();
    int shift = 0;
    for (const platform::SpellChecker::Range& word : platform::SpellChecker::shared().misspelledWordsFrom(text, keptRange.location)) {
        if (QStringView(text).mid(word.location, word.length) != kept)
            continue;
        // The ranges were found in the old text, so each is moved by what the earlier replacements
        // added. In "helo a helo" they are {0, 4} and {7, 4}; once the first has become "hello",
        // shift is 1 and the second is replaced at 8.
        mRange = {word.location + shift, word.length};
        replaceCurrentWord(*suggestion);
        shift += int(suggestion->size() - kept.size());
    }
    edit.endEditBlock();
    // Back to the first replaced word, so that other misspellings between it and the last one are
    // still searched for.
    mRange = {keptRange.location, int(suggestion->size())};
    closeUndoStep(*mCurrentTextShape);
    moveOn(false);
}
