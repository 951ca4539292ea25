/*
 * Checks the XML text that the save context builds, byte for byte. Each text goes through
 * written(), which creates a context, lets a lambda write into it, finishes it and returns a copy
 * of the result. The lambdas may leave elements open, because finishing closes them. The expected
 * strings therefore fix the layout, the escaping and the growth of the buffer all at once, and a
 * change to any of these shows here.
 */
#include "iwb/IWBSaveContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

template <typename Writes>
std::string written(Writes writes)
{
    IWBSaveContext context;
    // EXPECT and not ASSERT, which needs a function that returns void.
    EXPECT_EQ(IWBP_SaveContextCreate(context, 0), 0);
    writes(context);
    std::string_view xml;
    EXPECT_EQ(IWBP_SaveContextFinish(context, xml), 0);
    // A string_view owns no bytes, so they are copied while the context is still alive.
    return std::string(xml);
}

TEST(SaveContextTest, IndentsNestedTagsAndKeepsTextBesideItsTags)
{
    std::string xml = written([](IWBSaveContext& context) {
        IWBP_StartElement(context, "iwb");
        IWBP_StartElement(context, "svg:g");
        IWBP_StartElement(context, "svg:rect");
        IWBP_EndElement(context);
        IWBP_StartElement(context, "svg:text");
        IWBP_WriteText(context, "a");
        // The start tag writes its indentation of six spaces, for depth three, even right after
        // text; only the line break is left out.
        IWBP_StartElement(context, "svg:tspan");
        IWBP_WriteText(context, "b");
        IWBP_EndElement(context);
        IWBP_EndElement(context);
        IWBP_StartElement(context, "svg:desc");
        // Even an empty text counts as content: the result is "<svg:desc></svg:desc>", while the
        // untouched svg:rect becomes "<svg:rect/>".
        IWBP_WriteText(context, "");
    });
    EXPECT_EQ(xml, std::string(kDeclaration)
                       + "<iwb>\n  <svg:g>\n    <svg:rect/>\n    <svg:text>a      <svg:tspan>b</svg:tspan>\n"
                         "    </svg:text>\n    <svg:desc></svg:desc>\n  </svg:g>\n</iwb>\n");
}

TEST(SaveContextTest, EscapesAttributesAndTextEachInItsOwnWay)
{
    std::string xml = written([](IWBSaveContext& context) {
        IWBP_StartElement(context, "a");
        // Tab and line feed become references here but stay as they are in text, because an XML
        // parser turns bare ones in an attribute value into spaces. A carriage return is escaped
        // in both, as a parser would read it as a line feed.
        IWBP_WriteAttribute(context, "v", "<&>\"'\t\n\r\xC3\xA9");
        IWBP_WriteText(context, "<&>\"'\t\n\r\xC3\xA9");
        IWBP_WriteAttribute(context, "late", "not written after content");
        IWBP_WriteRaw(context, "<![CDATA[&]]>");
    });
    EXPECT_EQ(xml, std::string(kDeclaration)
                       + "<a v=\"&lt;&amp;&gt;&quot;'&#9;&#10;&#13;\xC3\xA9\">&lt;&amp;&gt;&quot;'\t\n&#13;\xC3\xA9"
                         "<![CDATA[&]]></a>\n");
}

// Well past the text's first room, with names and values of every short length.
TEST(SaveContextTest, KeepsEveryByteAsTheTextGrows)
{
    std::string expected = kDeclaration;
    expected += "<root>\n";
    std::string xml = written([&](IWBSaveContext& context) {
        IWBP_StartElement(context, "root");
        for (int index = 0; index < 6000; ++index) {
            // Names run from 1 to 23 bytes and values from 0 to 40. As 23 and 41 share no factor,
            // every pairing comes up within 943 rounds, so the buffer is outgrown at many
            // different points of a tag.
            std::string name = "n" + std::string(std::size_t(index % 23), 'a');
            std::string value(std::size_t(index % 41), char('a' + index % 26));
            IWBP_StartElement(context, name.c_str());
            IWBP_WriteAttribute(context, name.c_str(), value);
            IWBP_EndElement(context);
            expected += "  <" + name + " " + name + "=\"" + value + "\"/>\n";
        }
    });
    expected += "</root>\n";
    EXPECT_GT(xml.size(), 256u * 1024u);
    EXPECT_EQ(xml, expected);
}

TEST(SaveContextTest, ATextWrittenIntoTheStorageOfALongerOneKeepsOnlyItsOwnBytes)
{
    std::string longer = written([](IWBSaveContext& context) {
        IWBP_StartElement(context, "iwb");
        IWBP_WriteText(context, std::string(300 * 1024, 'x'));
    });
    std::string shorter = written([](IWBSaveContext& context) { IWBP_StartElement(context, "iwb"); });
    EXPECT_EQ(shorter, std::string(kDeclaration) + "<iwb/>\n");

    IWBTextBuffer large;
    large.reserve(1024 * 1024);
    // Reserving makes room but adds no length, so the view holds just the three bytes appended.
    large.append(std::string_view("abc"));
    EXPECT_EQ(large.view(), "abc");
}

}  // namespace
