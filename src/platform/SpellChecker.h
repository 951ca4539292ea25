#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace platform {

// Checks words of one language against a hunspell dictionary. Words are the segments of a
// text that hold a letter (apostrophes inside a word belong to it); positions are UTF-16
// positions of the text. Each checked text may have a document tag that keeps the words
// ignored in it. Main thread.
class SpellChecker {
public:
    // A word of a text; empty when there is none.
    struct Range {
        int location = 0;
        int length = 0;
        bool isEmpty() const { return length == 0; }
        bool operator==(const Range&) const = default;
    };

    // The dictionary "<name>.aff" / "<name>.dic" of the folder; loaded on first use.
    SpellChecker(const QString& folder, const QString& dictionaryName);
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;
    ~SpellChecker();

    // The checker of the user's language over the dictionary folder.
    static SpellChecker& shared();
    static QString dictionaryFolder();
    // Where the shared checker looks ("/usr/share/hunspell" unless set); the shared checker
    // made before is dropped.
    static void setDictionaryFolder(const QString& folder);
    // "en_GB" for British English, "en_US" for every other language.
    static QString dictionaryNameForLocale(const QLocale& locale);

    // Loads the dictionary when needed; false when it is not installed.
    bool hasDictionary();
    bool isWordMisspelled(const QString& word);
    // From 0 the first misspelled word; from any other position the first one that begins
    // after it, else the first one of the text. The document's ignored words are not
    // consulted.
    Range checkSpellingOfString(const QString& text, int startingAt);
    // Every misspelled word that begins at or after the position, in order.
    QList<Range> misspelledWordsFrom(const QString& text, int position);
    // The dictionary's suggestions, best first; empty without a dictionary.
    QStringList guessesForWord(const QString& word);

    int uniqueSpellDocumentTag();
    void closeSpellDocumentWithTag(int tag);
    void ignoreWord(const QString& word, int tag);
    void setIgnoredWords(const QStringList& words, int tag);
    QStringList ignoredWords(int tag) const { return mIgnoredWords.value(tag); }

private:
    // The misspelled words that begin in [from, to), at most that many.
    QList<Range> misspelledWords(const QString& text, int from, int to, qsizetype most);
    Range firstMisspelledWord(const QString& text, int from, int to);

    QString mAffixFile;
    QString mDictionaryFile;
    bool mTriedLoading = false;
    std::unique_ptr<Hunspell> mHunspell;
    QHash<int, QStringList> mIgnoredWords;
    int mLastTag = 0;
};

}  // namespace platform
