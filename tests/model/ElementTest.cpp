/*
 * Pins down how an element's attributes go to XML and come back, using a probe element with a Fill
 * attribute beside the common ones. The first tests cover writing and the id, which is made afresh
 * unless the XML supplies one. A table then reads one tag per row and compares a single field with
 * the expected text, and the last tests cover reading and writing together. Values are stored as
 * the parser delivers them, without trimming or conversion.
 */
#include "ModelTestSupport.h"

#include "model/QLXmlNodes.h"

#include <gtest/gtest.h>

using modeltest::ProbeElement;
using modeltest::readProbe;
using modeltest::serialize;

TEST(Element, WritesTheNineCommonAttributesInOrderWithTheirDefaults)
{
    ProbeElement element;
    // The id differs for each element, so it has to be taken from this one before the expected
    // text can be put together.
    std::string id = element.idElement()->value();
    EXPECT_EQ(serialize(element.createNodeForElementName("Circle")),
              "<Circle Id=\"" + id +
                  "\" RotateAngle=\"0.0\" Left=\"0.0\" Top=\"0.0\" Width=\"0.0\" Height=\"0.0\""
                  " Opacity=\"1.0\" IsLocked=\"false\" LockStateValue=\"None\"/>");
}

TEST(Element, WritesEmptyValuesToo)
{
    ProbeElement element;
    element.opacityElement()->setOpacity("");
    // The space after the quotes shows that another attribute follows, so the empty value neither
    // drops the attribute nor ends the tag.
    EXPECT_NE(serialize(element.createNodeForElementName("Circle")).find(" Opacity=\"\" "),
              std::string::npos);
}

TEST(Element, EveryElementGetsAFreshId)
{
    ProbeElement first;
    ProbeElement second;
    EXPECT_NE(first.idElement()->value(), second.idElement()->value());
}

TEST(Element, AnElementReadWithoutAnIdGetsAFreshOneAndWritesIt)
{
    // The same text is read twice, so a difference between the ids can only come from the reading.
    std::unique_ptr<ProbeElement> first = readProbe("<Circle Left=\"3\"/>");
    std::unique_ptr<ProbeElement> second = readProbe("<Circle Left=\"3\"/>");
    ASSERT_TRUE(first && second);
    const std::string id = first->idElement()->value();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, second->idElement()->value());
    // rfind with position 0 can match only at the start, so comparing with 0 means "begins with".
    EXPECT_EQ(serialize(first->createNodeForElementName("Circle")).rfind("<Circle Id=\"" + id + "\" ", 0), 0u);
}

// An empty Id is not the same as a missing one: it replaces the fresh id and is written out empty.
TEST(Element, AnEmptyIdReadStaysEmpty)
{
    std::unique_ptr<ProbeElement> element = readProbe("<Circle Id=\"\" Left=\"3\"/>");
    ASSERT_TRUE(element);
    EXPECT_EQ(serialize(element->createNodeForElementName("Circle")).rfind("<Circle Id=\"\" RotateAngle=", 0), 0u);
    EXPECT_EQ(element->idElement()->value(), "");
}

struct ReadingCase {
    const char* label;
    const char* xml;
    // A plain function pointer that picks the field to compare, so one test body serves rows about
    // different attributes.
    std::string (*field)(const ProbeElement&);
    const char* expected;
};

std::string lockState(const ProbeElement& e) { return e.lockStateElement()->lockState(); }
std::string left(const ProbeElement& e) { return e.leftElement()->left(); }
std::string top(const ProbeElement& e) { return e.topElement()->top(); }
std::string fill(const ProbeElement& e) { return e.fill(); }
std::string id(const ProbeElement& e) { return e.idElement()->value(); }

class ReadingConvention : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingConvention, StoresWhatTheParserHandsOver)
{
    std::unique_ptr<ProbeElement> element = readProbe(GetParam().xml);
    ASSERT_TRUE(element);
    EXPECT_EQ(GetParam().field(*element), GetParam().expected);
}

// Entities are decoded exactly once: "&amp;#38;" must give the text "&#38;", and a second pass
// would wrongly turn it into "&". A prefixed name is matched by its local part, so q:Left sets
// Left, while near misses such as "left", "Lef" and "LeftMargin" leave the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingConvention,
    testing::Values(
        ReadingCase{"LockState", "<Circle LockState=\"Lock\"/>", lockState, "Lock"},
        ReadingCase{"LockStateValue", "<Circle LockStateValue=\"Clone\"/>", lockState, "Clone"},
        ReadingCase{"LowerCaseNameIgnored", "<Circle left=\"5\"/>", left, "0.0"},
        ReadingCase{"LongerNameIgnored", "<Circle LeftMargin=\"5\"/>", left, "0.0"},
        ReadingCase{"PrefixOfNameIgnored", "<Circle Lef=\"5\"/>", left, "0.0"},
        ReadingCase{"ValueUnchanged", "<Circle Left=\" 12.50px \"/>", left, " 12.50px "},
        ReadingCase{"SingleQuotes", "<Circle Top='7.5'/>", top, "7.5"},
        ReadingCase{"EntityDecoded", "<Circle Fill=\"&lt;b&gt;\"/>", fill, "<b>"},
        ReadingCase{"AmpersandEntity", "<Circle Fill=\"a&amp;b\"/>", fill, "a&b"},
        ReadingCase{"AmpersandReference", "<Circle Fill=\"a&#38;b&#x26;c\"/>", fill, "a&b&c"},
        ReadingCase{"EscapedReferenceStaysText", "<Circle Fill=\"&amp;#38;\"/>", fill, "&#38;"},
        ReadingCase{"OwnAttribute", "<Circle Fill=\"#FF00FF00\"/>", fill, "#FF00FF00"},
        ReadingCase{"IdRead", "<Circle Id=\"abc\"/>", id, "abc"},
        ReadingCase{"NamespacedNameByLocalName",
                    "<Circle xmlns:q=\"urn:q\" q:Left=\"3\"/>", left, "3"}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.label; });

TEST(ReadingConvention, MissingIdKeepsTheFreshOne)
{
    std::unique_ptr<ProbeElement> element = readProbe("<Circle Left=\"1\"/>");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->idElement()->value().size(), 36u);
}

// Both LockState and LockStateValue are accepted on reading, but only the second is written, so a
// file using the first name changes when saved.
TEST(ReadingConvention, LockStateIsWrittenAsLockStateValue)
{
    std::unique_ptr<ProbeElement> element = readProbe("<Circle LockState=\"Lock\"/>");
    ASSERT_TRUE(element);
    std::string xml = serialize(element->createNodeForElementName(element->name()));
    EXPECT_NE(xml.find(" LockStateValue=\"Lock\""), std::string::npos) << xml;
    // The equals sign matters: without it the search would also match the start of LockStateValue.
    EXPECT_EQ(xml.find(" LockState="), std::string::npos) << xml;
}

TEST(ReadingConvention, ALinkSurvivesRepeatedSaveAndOpen)
{
    // Mixes a bare ampersand, text that already looks like an entity, angle brackets and both
    // kinds of quotes. The "&amp;" is part of the value and must not shrink to "&".
    const std::string link = "http://x/?a=1&b=2&amp;c=<3>\"'";
    ProbeElement original;
    original.idElement()->setValue(link);
    std::string xml = serialize(original.createNode());
    // Each round reads what the round before wrote, so an escape too many or too few would change
    // the value and show up here.
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::unique_ptr<ProbeElement> read = readProbe(xml);
        ASSERT_TRUE(read) << xml;
        EXPECT_EQ(read->idElement()->value(), link) << "cycle " << cycle;
        xml = serialize(read->createNode());
    }
}

TEST(ReadingConvention, NoRecordsKeepsTheDefaults)
{
    // The records pointer is null although the number beside it is 3, so the constructor must not
    // go by that number alone.
    ProbeElement element(reinterpret_cast<const xmlChar*>("Circle"), nullptr, 3);
    EXPECT_EQ(element.leftElement()->left(), "0.0");
    EXPECT_EQ(element.lockStateElement()->lockState(), "None");
}
