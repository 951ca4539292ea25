/*
 * Splits text at Unicode word boundaries and asks hunspell about each segment that holds a letter.
 * The public searches all go through misspelledWords(), which differs only in range and limit. The
 * dictionary is loaded by hasDictionary(), so each use of mHunspell comes after that call. The
 * lists of ignored words are only stored here by tag; no check reads them.
 */
#include "platform/SpellChecker.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <hunspell.hxx>

#include <string>

namespace platform {

namespace {

QString& folderSetting()
{
    static QString folder = QStringLiteral("/usr/share/hunspell");
    return folder;
}

// Empty until shared() is first called, and again after setDictionaryFolder().
std::unique_ptr<SpellChecker>& sharedChecker()
{
    static std::unique_ptr<SpellChecker> checker;
    return checker;
}

// The word finder also returns spaces, punctuation and numbers as segments; this sorts them out.
bool holdsLetter(QStringView segment)
{
    for (qsizetype i = 0; i < segment.size(); ++i) {
        const QChar c = segment[i];
        // A letter outside the basic plane takes two units, so the pair is tested as one code
        // point and its second half is skipped.
        if (c.isHighSurrogate() && i + 1 < segment.size() && segment[i + 1].isLowSurrogate()) {
            if (QChar::isLetter(QChar::surrogateToUcs4(c, segment[++i])))
                return true;
        } else if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

// Valid UTF-8 whatever the text holds: lone surrogates become replacement characters.
std::string utf8(QStringView word)
{
    const QByteArray bytes = word.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

}  // namespace

SpellChecker::SpellChecker(const QString& folder, const QString& dictionaryName)
    : mAffixFile(folder + QLatin1Char('/') + dictionaryName + QStringLiteral(".aff")),
      mDictionaryFile(folder + QLatin1Char('/') + dictionaryName + QStringLiteral(".dic"))
{
}

// Defined here because the header only declares Hunspell, and deleting it needs the full type.
SpellChecker::~SpellChecker() = default;

SpellChecker& SpellChecker::shared()
{
    std::unique_ptr<SpellChecker>& checker = sharedChecker();
    if (!checker)
        checker = std::make_unique<SpellChecker>(folderSetting(), dictionaryNameForLocale(QLocale()));
    return *checker;
}

QString SpellChecker::dictionaryFolder()
{
    return folderSetting();
}

void SpellChecker::setDictionaryFolder(const QString& folder)
{
    folderSetting() = folder;
    // The next shared() builds a checker for the new folder. References it returned earlier are
    // invalid from here on.
    sharedChecker().reset();
}

QString SpellChecker::dictionaryNameForLocale(const QLocale& locale)
{
    return locale.name() == QLatin1String("en_GB") ? QStringLiteral("en_GB") : QStringLiteral("en_US");
}

bool SpellChecker::hasDictionary()
{
    // Tried once per object, so files installed after a failed attempt are not noticed by this
    // checker.
    if (!mTriedLoading) {
        mTriedLoading = true;
        if (QFileInfo(mAffixFile).isReadable() && QFileInfo(mDictionaryFile).isReadable())
            mHunspell = std::make_unique<Hunspell>(QFile::encodeName(mAffixFile).constData(),
                                                   QFile::encodeName(mDictionaryFile).constData());
    }
    return mHunspell != nullptr;
}

bool SpellChecker::isWordMisspelled(const QString& word)
{
    return hasDictionary() && !mHunspell->spell(utf8(word));
}

QList<SpellChecker::Range> SpellChecker::misspelledWords(const QString& text, int from, int to, qsizetype most)
{
    QList<Range> found;
    if (!hasDictionary() || from >= to)
        return found;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(from);
    // A start inside a word moves to that word's end. In "helo wrld" position 2 moves to 4, so
    // "helo" is left out.
    if (!words.isAtBoundary())
        words.toNextBoundary();
    for (qsizetype start = words.position(); start >= 0 && start < to && found.size() < most;) {
        const qsizetype end = words.toNextBoundary();
        if (end < 0)
            break;
        const QStringView segment = QStringView(text).mid(start, end - start);
        if (holdsLetter(segment) && !mHunspell->spell(utf8(segment)))
            found.append({int(start), int(end - start)});
        start = end;
    }
    return found;
}

SpellChecker::Range SpellChecker::firstMisspelledWord(const QString& text, int from, int to)
{
    // value(0) gives an empty range when nothing was found.
    return misspelledWords(text, from, to, 1).value(0);
}

SpellChecker::Range SpellChecker::checkSpellingOfString(const QString& text, int startingAt)
{
    const int length = int(text.size());
    if (startingAt <= 0)
        return firstMisspelledWord(text, 0, length);
    // Searching from one past the position leaves out a word that begins right there. The second
    // search ends one past it too, so that word is still found last. With "helo wrld" and 5,
    // nothing begins in 6 to 9, and the search from 0 finds "helo".
    const Range after = firstMisspelledWord(text, startingAt + 1, length);
    return after.isEmpty() ? firstMisspelledWord(text, 0, std::min(startingAt + 1, length)) : after;
}

QList<SpellChecker::Range> SpellChecker::misspelledWordsFrom(const QString& text, int position)
{
    // A text cannot hold more words than UTF-16 units, so its size sets no real limit.
    return misspelledWords(text, std::max(position, 0), int(text.size()), text.size());
}

QStringList SpellChecker::guessesForWord(const QString& word)
{
    QStringList guesses;
    if (!hasDictionary())
        return guesses;
    for (const std::string& guess : mHunspell->suggest(utf8(word)))
        guesses << QString::fromUtf8(guess.data(), qsizetype(guess.size()));
    return guesses;
}

int SpellChecker::uniqueSpellDocumentTag()
{
    // Tags begin at 1, so 0 is never given out.
    mIgnoredWords.insert(++mLastTag, {});
    return mLastTag;
}

void SpellChecker::closeSpellDocumentWithTag(int tag)
{
    mIgnoredWords.remove(tag);
}

void SpellChecker::ignoreWord(const QString& word, int tag)
{
    // A tag that is not in the table gets a new list here.
    QStringList& ignored = mIgnoredWords[tag];
    if (!ignored.contains(word))
        ignored << word;
}

void SpellChecker::setIgnoredWords(const QStringList& words, int tag)
{
    mIgnoredWords.insert(tag, words);
}

}  // namespace platform
