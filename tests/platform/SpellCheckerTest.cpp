/*
 * Checks spell checking against Hunspell dictionaries: finding misspellings by position, splitting
 * text into words, guesses, ignored words for single documents, and the choice of dictionary. Most
 * tests use the fixture's American English checker. The last one also swaps the dictionary folder
 * shared by the whole process and has to put it back.
 */
#include "platform/SpellChecker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Range = platform::SpellChecker::Range;

class SpellChecker : public testing::Test {
protected:
    // Reads the system's Hunspell folder, so these tests need the en_US dictionary installed
    // there.
    platform::SpellChecker checker{QStringLiteral("/usr/share/hunspell"), QStringLiteral("en_US")};
};

TEST_F(SpellChecker, SearchFindsTheNextMisspellingAfterThePositionAndComesRound)
{
    // "Thes" starts at 0, "tset" at 10 and "recieve" at 18, and the text is 25 long, so the last
    // case starts at its very end.
    const QString text = QStringLiteral("Thes is a tset of recieve");
    const struct {
        int from;
        Range found;
    } cases[] = {
        {0, {0, 4}},    // the first word of the text
        {2, {10, 4}},   // from inside a word: the next one
        {10, {18, 7}},  // from a word's start: not that word again
        {11, {18, 7}},
        {18, {0, 4}},   // past the last one: the first of the text
        {25, {0, 4}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(checker.checkSpellingOfString(text, each.from), each.found) << each.from;
    EXPECT_EQ(checker.misspelledWordsFrom(text, 0), QList<Range>({{0, 4}, {10, 4}, {18, 7}}));
    // Unlike the search above, the list includes a word that starts exactly at the given position:
    // from 10 it still holds "tset", and from 11 it does not.
    EXPECT_EQ(checker.misspelledWordsFrom(text, 10), QList<Range>({{10, 4}, {18, 7}}));
    EXPECT_EQ(checker.misspelledWordsFrom(text, 11), QList<Range>({{18, 7}}));
    // With nothing misspelled the search has to end after coming round, whatever position it
    // started from.
    for (const int from : {0, 5, 14})
        EXPECT_TRUE(checker.checkSpellingOfString(QStringLiteral("This is a test of receive"), from).isEmpty()) << from;
}

TEST_F(SpellChecker, OnlySegmentsWithALetterAreWords)
{
    // List markers, numbers and the cloze gap are no words; an apostrophe stays inside one.
    EXPECT_TRUE(checker.checkSpellingOfString(QStringLiteral("\t1\tI don't have 123 _____ cats."), 0).isEmpty());
    EXPECT_EQ(checker.checkSpellingOfString(QStringLiteral("12 theyr'e 34"), 0), Range({3, 7}));
    // A lone surrogate is a segment of its own.
    const QString broken = QStringLiteral("so ") + QChar(0xD800) + QStringLiteral("abc so");
    // The surrogate sits at 3 and is not joined to the letters after it, so "abc" is reported from
    // 4.
    EXPECT_EQ(checker.checkSpellingOfString(broken, 0), Range({4, 3}));
}

TEST_F(SpellChecker, AMisspellingFarIntoALongTextIsFound)
{
    // 20000 repeats of two characters put the misspelling at 40000.
    QString text = QStringLiteral("a ").repeated(20000) + QStringLiteral("recieve");
    EXPECT_EQ(checker.checkSpellingOfString(text, 0), Range({40000, 7}));
    EXPECT_EQ(checker.checkSpellingOfString(text, 32767), Range({40000, 7}));
}

TEST_F(SpellChecker, GuessesComeBestFirstAndALongWordHasNone)
{
    EXPECT_EQ(checker.guessesForWord(QStringLiteral("recieve")).value(0), QStringLiteral("receive"));
    EXPECT_TRUE(checker.guessesForWord(QStringLiteral("xqzvbn")).isEmpty());
    // A word of 300 letters still counts as misspelled, but no guesses are offered for it.
    const QString longWord = QStringLiteral("a").repeated(300);
    EXPECT_TRUE(checker.isWordMisspelled(longWord));
    EXPECT_TRUE(checker.guessesForWord(longWord).isEmpty());
}

TEST_F(SpellChecker, DocumentsKeepTheirIgnoredWordsWhichTheSearchDoesNotConsult)
{
    const int first = checker.uniqueSpellDocumentTag();
    const int second = checker.uniqueSpellDocumentTag();
    EXPECT_NE(first, second);
    checker.ignoreWord(QStringLiteral("tset"), first);
    // Ignoring the same word twice leaves one entry.
    checker.ignoreWord(QStringLiteral("tset"), first);
    EXPECT_EQ(checker.ignoredWords(first), QStringList({"tset"}));
    EXPECT_TRUE(checker.ignoredWords(second).isEmpty());
    checker.setIgnoredWords({QStringLiteral("a"), QStringLiteral("b")}, second);
    EXPECT_EQ(checker.ignoredWords(second), QStringList({"a", "b"}));
    // "tset" is on the first document's list at this point and is reported all the same; a caller
    // has to apply the ignored words itself.
    EXPECT_EQ(checker.checkSpellingOfString(QStringLiteral("a tset"), 0), Range({2, 4}));
    checker.closeSpellDocumentWithTag(first);
    EXPECT_TRUE(checker.ignoredWords(first).isEmpty());
}

TEST(SpellCheckerDictionary, TheLanguagePicksTheDictionaryAndAFolderWithoutOneHasNone)
{
    EXPECT_EQ(platform::SpellChecker::dictionaryNameForLocale(QLocale(QStringLiteral("en_GB"))), QStringLiteral("en_GB"));
    // Locales other than British English fall back to en_US, even those of another language.
    for (const char* other : {"en_US", "de_DE", "fr_FR", "C"})
        EXPECT_EQ(platform::SpellChecker::dictionaryNameForLocale(QLocale(QString::fromLatin1(other))),
                  QStringLiteral("en_US"))
            << other;
    platform::SpellChecker british(QStringLiteral("/usr/share/hunspell"), QStringLiteral("en_GB"));
    EXPECT_FALSE(british.isWordMisspelled(QStringLiteral("colour")));

    testsupport::TempDir empty;
    platform::SpellChecker none(QString::fromStdString(empty.str()), QStringLiteral("en_US"));
    // Without a dictionary nothing counts as misspelled, so a missing installation does not mark
    // every word.
    EXPECT_FALSE(none.hasDictionary());
    EXPECT_TRUE(none.checkSpellingOfString(QStringLiteral("tset"), 0).isEmpty());
    EXPECT_TRUE(none.guessesForWord(QStringLiteral("tset")).isEmpty());

    // The folder is static state. It is saved here and restored below, because later users of
    // shared() would otherwise find no dictionary.
    const QString installed = platform::SpellChecker::dictionaryFolder();
    platform::SpellChecker::setDictionaryFolder(QString::fromStdString(empty.str()));
    EXPECT_FALSE(platform::SpellChecker::shared().hasDictionary());
    platform::SpellChecker::setDictionaryFolder(installed);
    EXPECT_TRUE(platform::SpellChecker::shared().hasDictionary());
}

}  // namespace
