/*
 * Connects a text shape to the speech, read-with-me and cloze services, and does the text
 * replacements that can be undone. A tool starts only when its service is registered. The cloze
 * path runs from a point to a word range, to the service, and back into the shape to swap the word
 * for a gap. That swap and replaceStringInRange both register their inverse before they change the
 * text, so undo and redo run through the same code.
 */
#include "drawables/QLDrawablePage.h"
#include "drawables/QLTextShape.h"
#include "drawables/QLTextToolServices.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// The location is clamped first because the room left for the length depends on it: {8, 5} in 10
// characters becomes {8, 2}.
QLTextRange clipped(QLTextRange range, int length)
{
    range.location = std::clamp(range.location, 0, length);
    range.length = std::clamp(range.length, 0, length - range.location);
    return range;
}

}  // namespace

void QLTextShape::readOutAllText()
{
    QLTextSpeechService* speech = QLTextSpeechService::shared();
    if (speech == nullptr)
        return;
    // A second call for the box being read lets the reading go on; speech from elsewhere is
    // stopped first.
    if (speech->isSpeaking()) {
        if (speech->textShape() == this)
            return;
        speech->stopSpeaking();
    }
    speech->setStringData(string());
    speech->startSpeaking();
    speech->setTextShape(this);
}

void QLTextShape::readWordAtPoint(QPointF point)
{
    QLTextSpeechService* speech = QLTextSpeechService::shared();
    if (speech == nullptr)
        return;
    // Cleared so that a later readOutAllText does not take the spoken word for a reading of the
    // whole box and return early.
    speech->setTextShape(nullptr);
    if (speech->isSpeaking())
        speech->stopSpeaking();
    // Earlier speech has been stopped by now, so a point without a word simply leaves silence.
    const QString word = wordAtPoint(point);
    if (word.isNull())
        return;
    speech->setStringData(word);
    speech->startSpeaking();
}

void QLTextShape::readWithMeAllText()
{
    QLReadWithMeService* reading = QLReadWithMeService::shared();
    if (reading == nullptr)
        return;
    // The first call makes this the current box; later calls only move on by a word, until another
    // box takes over.
    if (!mIsReadWithMe) {
        // The box read before lowers its word before this one becomes the current box.
        platform::NotificationCenter::defaultCenter().post(kResetReadWithMeStateNotification, this);
        mIsReadWithMe = true;
        // Added after the post above, so this box does not receive the notification it has just
        // sent.
        mReadWithMeObserver = platform::NotificationCenter::defaultCenter().addObserver(
            kResetReadWithMeStateNotification, nullptr,
            [this](const platform::Notification& notification) { resetFromReadWithMeState(notification.sender); });
        reading->setCurrentTextShape(this);
    }
    reading->moveToNextWord();
}

// Runs when another box starts. The flag is lowered so that the next readWithMeAllText makes this
// box current again.
void QLTextShape::resetFromReadWithMeState(const void* sender)
{
    if (sender == this)
        return;
    mReadWithMeObserver = {};
    mIsReadWithMe = false;
    if (QLReadWithMeService* reading = QLReadWithMeService::shared())
        reading->resetReading();
}

// Cuts the word at the point instead of returning it. The tool is initialised while the flag of
// this box is still unset; after another box was used, this one is only made current again.
void QLTextShape::getWordAtPoint(QPointF point)
{
    QLClozeService* cloze = QLClozeService::shared();
    if (cloze == nullptr)
        return;
    if (!mIsClozeToolActive) {
        mIsClozeToolActive = true;
        cloze->setCurrentTextShape(this);
        cloze->initializeTool();
    } else if (cloze->currentTextShape() != this) {
        cloze->setCurrentTextShape(this);
    }
    const QLTextRange word = getPunctuationSeparatedRange(rangeAtPoint(point));
    if (word != QLTextRange{})
        cloze->cutAndPasteWordAtRange(word);
}

// Unicode counts the underscore as punctuation. Without the exception a gap of underscores would
// be stripped to nothing and could not be picked again.
bool QLTextShape::isClozePunctuation(QChar c)
{
    return c.isPunct() && c != QLatin1Char('_');
}

// Trims punctuation from both ends and keeps it inside a word. For "(word)," at 10 with length 7,
// one leading and two trailing characters go, which gives {11, 4}. Empty text or punctuation alone
// gives an empty range at 0, which getWordAtPoint ignores.
QLTextRange QLTextShape::getPunctuationSeparatedRange(QLTextRange range) const
{
    range = clipped(range, mText->characterCount() - 1);
    const QString word = string().mid(range.location, range.length);
    int leading = 0;
    while (leading < word.size() && isClozePunctuation(word[leading]))
        ++leading;
    if (leading == word.size())
        return {};
    int trailing = 0;
    while (trailing < word.size() && isClozePunctuation(word[word.size() - 1 - trailing]))
        ++trailing;
    return {range.location + leading, range.length - leading - trailing};
}

void QLTextShape::replaceStringForClozeToolInRange(QLTextRange range, const QString& string)
{
    replaceForCloze(range, string, kGapFillText, growsWithText());
}

void QLTextShape::replaceCharacterForClozeToolInRange(QLTextRange range, const QString& string)
{
    replaceForCloze(range, string, QStringLiteral(" "), false);
}

void QLTextShape::replaceForCloze(QLTextRange range, const QString& string, const QString& gap, bool refit)
{
    range = clipped(range, mText->characterCount() - 1);
    const QString word = this->string().mid(range.location, range.length);
    // Putting in the gap lists the word that was there; putting in anything else takes that text
    // off the list, so an undo also corrects the page's list.
    if (QLDrawablePage* page = drawing()) {
        if (string == gap)
            page->addToClozeList(word);
        else
            page->removeFromClozeList(string);
    }
    // The inverse covers the new text: after "cat" at 4 became a gap of 5 characters, undo
    // replaces {4, 5} by "cat".
    registerUndo<QLTextShape>([range, string, word, gap, refit](QLTextShape& self) {
        self.replaceForCloze({range.location, int(string.size())}, word, gap, refit);
    });
    QTextCursor cursor(mText.get());
    // The new characters take the attributes of the first replaced one.
    cursor.setPosition(range.location + (range.isEmpty() ? 0 : 1));
    const QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(range.location);
    cursor.setPosition(range.end(), QTextCursor::KeepAnchor);
    cursor.insertText(string, format);
    if (refit)
        resetAutoResizeText();
    invalidateHitCache();
    refresh();
}

void QLTextShape::replaceStringInRange(QLTextRange range, const QLRichText& text)
{
    range = clipped(range, mText->characterCount() - 1);
    // Saved before the edit, as undo puts it back over the text.length() characters that take its
    // place.
    const QLRichText saved = QLRichText::fromRange(*mText, range);
    registerUndo<QLTextShape>([range, text, saved](QLTextShape& self) {
        self.replaceStringInRange({range.location, text.length()}, saved);
    });
    QTextCursor cursor(mText.get());
    cursor.setPosition(range.location);
    cursor.setPosition(range.end(), QTextCursor::KeepAnchor);
    text.insertAt(cursor);
    refresh();
}
