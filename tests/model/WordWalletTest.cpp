/*
 * Checks how words and their wallet are written to XML, what reading a word takes back, and how
 * the wallet tracks its current word. Most expectations compare the serialized node with an exact
 * string, so attribute order and defaults count too. The round trip feeds the written text to
 * readFirst and compares the word it yields.
 */
#include "ModelTestSupport.h"

#include "model/QLWordWallet.h"

#include <gtest/gtest.h>

using modeltest::readFirst;
using modeltest::serialize;

namespace {

// The caller owns the word: tests that keep it wrap it in a unique_ptr, while the wallet test
// hands it to the wallet.
QLWord* newWord(const std::string& text)
{
    auto* word = new QLWord;
    word->textElement()->setText(text);
    return word;
}

TEST(WordWallet, EmptyWalletIsAnEmptyElement)
{
    EXPECT_EQ(serialize(QLWordWallet().createNode()), "<WordWallet/>");
}

TEST(WordWallet, NewWordWritesAnEmptyTextAndIsSymbolFalse)
{
    EXPECT_EQ(serialize(QLWord().createNode()),
              R"(<Word Text=""><IsSymbol>false</IsSymbol></Word>)");
}

class WordRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(WordRoundTrip, ReadsBackTheTextItWrote)
{
    std::unique_ptr<QLWord> original(newWord(GetParam()));
    std::string written = serialize(original->createNode());
    auto word = readFirst<QLWord>(written);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->textElement()->text(), GetParam());
}

// "&#38;" looks like a character reference but must come back as those five characters, not as a
// single ampersand.
INSTANTIATE_TEST_SUITE_P(Texts, WordRoundTrip,
                         testing::Values("fish & chips", "&#38;", "a&&b", "<tag> \"q\"", ""));

TEST(WordWallet, AmpersandIsEscapedInTheFile)
{
    std::unique_ptr<QLWord> word(newWord("fish & chips"));
    EXPECT_EQ(serialize(word->createNode()),
              R"(<Word Text="fish &amp; chips"><IsSymbol>false</IsSymbol></Word>)");
}

TEST(WordWallet, ReadingTakesTextOnly)
{
    auto word = readFirst<QLWord>(R"(<Word Id="w" IsSymbol="true" Text="cat"/>)");
    EXPECT_EQ(word->textElement()->text(), "cat");
    // IsSymbol and Id stand in the input, yet the word keeps its default flag and an id of its
    // own.
    EXPECT_EQ(word->isSymbolElement()->characters(), "false");
    EXPECT_NE(word->idElement()->value(), "w");
}

TEST(WordWallet, SymbolFlagIsWrittenAsStored)
{
    QLWord word;
    auto* isSymbol = new QLIsSymbol;
    isSymbol->setCharacters("true");
    word.setIsSymbolElement(isSymbol);
    // Passes in the element already held; a setter that freed the old one before storing the new
    // would leave a dangling pointer.
    word.setIsSymbolElement(word.isSymbolElement());
    // Without a text element the Text attribute is still written, as an empty value.
    word.setTextElement(nullptr);
    EXPECT_EQ(serialize(word.createNode()), R"(<Word Text=""><IsSymbol>true</IsSymbol></Word>)");
}

TEST(WordWallet, CurrentWordIsAppendedOnceAndDirectAppendsKeepIt)
{
    QLWordWallet wallet;
    QLWord* first = newWord("one");
    wallet.setCurrentWordElement(first);
    // Setting the word that is already current adds no second entry.
    wallet.setCurrentWordElement(first);
    wallet.wordContainer()->AddElement(newWord("two"));
    EXPECT_EQ(wallet.currentWordElement(), first);
    wallet.setCurrentWordElement(newWord("three"));
    wallet.setCurrentWordElement(first);  // again, elsewhere in the list: appended, freed once
    // The list is now one, two, three, one, with the same object at both ends.
    EXPECT_EQ(wallet.wordContainer()->Count(), 4);
    EXPECT_EQ(serialize(wallet.createNode()),
              "<WordWallet>"
              R"(<Word Text="one"><IsSymbol>false</IsSymbol></Word>)"
              R"(<Word Text="two"><IsSymbol>false</IsSymbol></Word>)"
              R"(<Word Text="three"><IsSymbol>false</IsSymbol></Word>)"
              R"(<Word Text="one"><IsSymbol>false</IsSymbol></Word>)"
              "</WordWallet>");
}

}  // namespace
