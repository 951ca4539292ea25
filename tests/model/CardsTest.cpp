/*
 * Runs the same checks over five card classes, each described by a CardCase that can create a
 * default card or read one from XML. The tests work through the QLCard base and cover the written
 * text, repeated save and open, and the inputs a card turns down. A last test covers a character
 * reference that has to stay literal text.
 */
#include "ElementTestSupport.h"
#include "ModelTestSupport.h"

#include "model/QLCard.h"
#include "model/QLSource.h"

#include <gtest/gtest.h>

#include <functional>

using modeltest::CountedEffect;
using modeltest::openTagOf;
using modeltest::readFirst;
using modeltest::xmlOf;

namespace {

// Both functions return the base pointer, so the tests need no knowledge of the concrete class;
// name doubles as the XML tag and the test name.
struct CardCase {
    const char* name;
    std::function<std::unique_ptr<QLCard>()> make;
    std::function<std::unique_ptr<QLCard>(const std::string&)> read;
};

// GoogleTest finds this by argument-dependent lookup and prints the card name in place of the raw
// bytes of the struct.
void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.name;
}

template <typename T>
CardCase cardCase(const char* name)
{
    return {name, [] { return std::make_unique<T>(); },
            [](const std::string& xml) { return readFirst<T>(xml); }};
}

class Card : public testing::TestWithParam<CardCase> {};

std::unique_ptr<QLCard> readCard(const CardCase& c, const std::string& attributes)
{
    return c.read(std::string("<") + c.name + " " + attributes + "/>");
}

}  // namespace

TEST_P(Card, WritesItsTextAlsoWhenEmptyAndItsBehaviors)
{
    std::unique_ptr<QLCard> card = GetParam().make();
    EXPECT_EQ(card->name(), GetParam().name);
    // The text attribute is expected even when empty, directly after the opening part that
    // openTagOf supplies.
    EXPECT_EQ(xmlOf(*card), openTagOf(*card, GetParam().name) + " Text=\"\"><Behaviors/></" +
                                GetParam().name + ">");
    card->setText("sh");
    EXPECT_EQ(card->cardTextElement()->cardText(), "sh");
    card->cardTextElement()->setCardText("ch");
    EXPECT_NE(xmlOf(*card).find(" Text=\"ch\""), std::string::npos);
}

TEST_P(Card, AnAmpersandSurvivesRepeatedSaveAndOpen)
{
    std::unique_ptr<QLCard> card = readCard(GetParam(), "Text=\"&amp;\" Top=\"2\"");
    ASSERT_TRUE(card);
    // Each cycle reads what the previous one wrote. Escaping twice, or decoding once too few,
    // would turn "&" into "&amp;" by the second check.
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_EQ(card->cardTextElement()->cardText(), "&") << cycle;
        card = GetParam().read(xmlOf(*card));
        ASSERT_TRUE(card);
    }
    EXPECT_EQ(card->topElement()->top(), "2");
}

TEST_P(Card, IgnoresOtherNamesAndRefusesASourceOrEffect)
{
    std::unique_ptr<QLCard> card = readCard(GetParam(), "text=\"x\" Reflection=\"XAxis\"");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardTextElement()->cardText(), "");
    EXPECT_EQ(card->reflectionElement(), nullptr);
    QLSource source;
    int destroyed = 0;
    CountedEffect effect(&destroyed);
    // Source and effect live on the stack, so a card that took ownership of them would later
    // delete objects it must not.
    EXPECT_FALSE(card->setSource(&source));
    EXPECT_FALSE(card->setEffect(&effect));
    EXPECT_EQ(card->source(), nullptr);
    EXPECT_EQ(xmlOf(*card).find("Source"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Card,
                         testing::Values(cardCase<QLBeginCard>("BeginCard"),
                                         cardCase<QLMiddleCard>("MiddleCard"),
                                         cardCase<QLEndCard>("EndCard"),
                                         cardCase<QLAlphabetCard>("AlphabetCard"),
                                         cardCase<QLPlaceValueCard>("PlaceValueCard")),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(AlphabetCard, AnEscapedReferenceInTheFileStaysText)
{
    // The parser turns "&amp;#38;" into the five characters "&#38;", and these must not be decoded
    // a second time.
    auto card = readFirst<QLAlphabetCard>("<AlphabetCard Text=\"&amp;#38;&amp;\"/>");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardTextElement()->cardText(), "&#38;&");
}
