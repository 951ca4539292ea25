/*
 * Checks that IWBSectionSplitter cuts long CDATA sections, comments and instructions into short
 * ones without changing what the document says. split() feeds a document in pieces of a chosen
 * size to one splitter, and meaning() parses a document with libxml2 into a plain listing in which
 * neighbouring sections are joined again. Comparing the listings before and after the splitter
 * shows that nothing was lost; the tests at the end look at the exact output instead.
 */
#include "iwb/IWBContentReader.h"
#include "iwb/IWBSectionSplitter.h"
#include "iwb/IWBXmlOwners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string repeated(const std::string& unit, std::size_t bytes)
{
    std::string text;
    // Adds whole units only, so the result may run a little past the wanted size but never ends
    // inside a two-byte character.
    while (text.size() < bytes)
        text += unit;
    return text;
}

std::string split(const std::string& content, std::size_t piece)
{
    // One splitter takes all the pieces, since a delimiter may begin in one and end in the next.
    // The piece size must not be zero, or the loop would never advance.
    IWBSectionSplitter splitter;
    std::string out;
    for (std::size_t at = 0; at < content.size(); at += piece)
        splitter.feed(content.data() + at, std::min(piece, content.size() - at), out);
    return out;
}

// The document's nodes and attributes as a text reader gives them, with neighbouring CDATA
// sections, comments and instructions of one target joined: what the document means.
std::string meaning(const std::string& content)
{
    IWBXmlTextReaderOwner reader(
        xmlReaderForMemory(content.data(), int(content.size()), nullptr, nullptr, XML_PARSE_NONET));
    std::string text;
    int lastType = 0;
    std::string lastName;
    int status;
    while ((status = xmlTextReaderRead(reader.get())) == 1) {
        int type = xmlTextReaderNodeType(reader.get());
        const char* name = reinterpret_cast<const char*>(xmlTextReaderConstName(reader.get()));
        const char* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get()));
        // A section cut in two reads as two nodes of the same type and name. Leaving out the
        // second heading makes "ab" + "cd" read the same as "abcd".
        bool joined = type == lastType && name == lastName
                      && (type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_COMMENT
                          || type == XML_READER_TYPE_PROCESSING_INSTRUCTION);
        if (!joined)
            text += "\n" + std::to_string(type) + " " + name + ": ";
        text += value ? value : "";
        lastType = type;
        lastName = name;
        while (xmlTextReaderMoveToNextAttribute(reader.get()) == 1)
            text += std::string(" @") + reinterpret_cast<const char*>(xmlTextReaderConstName(reader.get())) + "="
                    + reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get()));
    }
    // The reader gives 0 at the end of the document and a negative number on an error.
    return status == 0 ? text : "not well formed";
}

// The longest stretch of the text between two "<".
std::size_t longestStretch(const std::string& text)
{
    std::size_t longest = 0, last = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; last = at, at = text.find('<', at + 1))
        longest = std::max(longest, at - last);
    // The stretch after the last "<" has no successor in the loop and is counted here.
    return std::max(longest, text.size() - last);
}

struct SplitCase {
    const char* name;
    std::string content;
};

// Found by gtest when it prints a parameter; a failure then shows the case's name and not the
// bytes of the struct.
void PrintTo(const SplitCase& splitCase, std::ostream* out)
{
    *out << splitCase.name;
}

// Holds single "]", "-" and "?" beside ">" but never a whole end mark, so the same text is valid
// in a CDATA section and in an instruction. kSplitCases uses this and kAngles, so both must be
// defined before it.
const std::string kLong = repeated("a>b]c-d?e\xC3\xA9", 3 * IWBSectionSplitter::kSectionBytes);
const std::string kAngles = repeated(">", 3 * IWBSectionSplitter::kSectionBytes);

// The cases put end marks where they do not count: "]>" inside a quoted default, a comment and an
// instruction of the DOCTYPE, or ">" inside quotes. The second section of CDataOfAngles holds just
// "]]" before its own end mark.
const SplitCase kSplitCases[] = {
    {"CData", "<r><t><![CDATA[" + kLong + "]]></t></r>"},
    {"CDataOfAngles", "<r><![CDATA[" + kAngles + "]]>tail<![CDATA[]]]]></r>"},
    {"CDataEndingInBrackets", "<r><![CDATA[" + repeated("]", 3 * IWBSectionSplitter::kSectionBytes) + "]]></r>"},
    {"Comment", "<r><!--" + repeated("a>b-c\xC3\xA9", 3 * IWBSectionSplitter::kSectionBytes) + "--></r>"},
    {"Instruction", "<?xml version=\"1.0\"?><r><?target " + kLong + "?></r>"},
    {"AttributeValues", "<r a=\"" + kAngles + "\" b='x>\"y'><s c=\">\"/></r>"},
    {"Declaration",
     "<!DOCTYPE r [<!ATTLIST r d CDATA \"a>]b\"><!-- ] > --><?p ]>?>]><r><![CDATA[" + kAngles + "]]></r>"},
    {"Text", "<r>" + repeated("a>b", 3 * IWBSectionSplitter::kSectionBytes) + "</r>"},
};

}  // namespace

class SectionSplitterTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SectionSplitterTest, KeepsTheDocumentsMeaningInAnyPieces)
{
    const std::string& content = GetParam().content;
    std::string expected = meaning(content);
    // Without this, a malformed case would pass whenever its output was malformed too.
    ASSERT_NE(expected, "not well formed");
    // Pieces of one byte break every delimiter across calls; the last size feeds the document in
    // one call.
    for (std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(4096), content.size()})
        EXPECT_EQ(meaning(split(content, piece)), expected) << "pieces of " << piece;
}

INSTANTIATE_TEST_SUITE_P(Forms, SectionSplitterTest, testing::ValuesIn(kSplitCases),
                         [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(SectionSplitterCutTest, SectionsOfAnglesAreCutIntoShortOnes)
{
    // A stretch runs from one "<" to the next, so it includes the marks around a section, 9 + 3 =
    // 12 bytes for CDATA. The allowance of 16 covers them.
    for (const std::string& content : {"<r><![CDATA[" + kAngles + "]]></r>", "<r><!--" + kAngles + "--></r>",
                                       "<r><?target " + kAngles + "?></r>"})
        EXPECT_LE(longestStretch(split(content, 4096)), IWBSectionSplitter::kSectionBytes + 16) << content.substr(0, 12);
}

TEST(SectionSplitterCutTest, AnglesInAttributeValuesBecomeReferences)
{
    // A quote of the other kind does not end a value, and the ">>" in the text after the tag stays
    // as it is.
    EXPECT_EQ(split("<r a=\">>\" b='\">'>></r>", 3), "<r a=\"&gt;&gt;\" b='\"&gt;'>></r>");
}

TEST(SectionSplitterWideTest, ADocumentInUtf16PassesUnchanged)
{
    // The length is given because the literal holds zero bytes: a two-byte order mark and six
    // characters of two bytes each make 14.
    std::string wide("\xFF\xFE<\0r\0>\0<\0!\0[\0", 14);
    wide += std::string(20000, '>');
    EXPECT_EQ(split(wide, 100), wide);
}
