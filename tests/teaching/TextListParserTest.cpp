/*
 * Checks how text is cut first into groups and then into list items. Lines are put into a text
 * document with their list markers, the text parser cuts it into groups, and each list group goes
 * to the list parser, whose items must be the lines that went in. Both parsers need their content
 * set and their line ranges built before the walk begins. Further tests compare the ranges found
 * by the two parsers and check that formatting survives the cut.
 */
#include "drawables/QLRichText.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextParagraphs.h"
#include "teaching/QLTextListParser.h"
#include "teaching/QLTextParser.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Line = std::pair<QString, QString>;  // the line's text and its list marker, empty for none

// The text goes in first, because each line becomes one block and the markers are then set on the
// blocks by number. A line without a marker gets an empty one.
void fillLines(QTextDocument& text, const QList<Line>& lines)
{
    QStringList strings;
    for (const Line& line : lines)
        strings.append(line.first);
    text.setPlainText(strings.join(QLatin1Char('\n')));
    for (int i = 0; i < lines.size(); ++i) {
        QTextCursor cursor(text.findBlockByNumber(i));
        QTextBlockFormat format = cursor.blockFormat();
        QLTextAttributes::setListMarkerFormat(format, lines[i].second);
        cursor.setBlockFormat(format);
    }
}

// The ranges must be built after the content is set and before the first item is asked for, since
// the walk runs over them.
QStringList itemsOf(const QLRichText& list)
{
    QLTextListParser parser;
    parser.setListContent(list);
    parser.constructLineByLineRangesForList();
    QStringList items;
    while (parser.hasMoreListItem())
        items.append(parser.getNextAttributedListItem().string());
    return items;
}

const QString bullet = QStringLiteral("\t\u2022\t");

struct GroupCase {
    const char* name;
    QList<Line> lines;
    QList<int> groupSizes;
};

class TextGroupsAndItems : public ::testing::TestWithParam<GroupCase> {};

// Each group holds the expected lines; a list group cut by the list parser gives its lines
// back, terminators included.
TEST_P(TextGroupsAndItems, GroupsSplitWhereTheListChangesAndItemsAreTheGroupsLines)
{
    QTextDocument text;
    fillLines(text, GetParam().lines);
    QLTextParser parser;
    parser.setTextContent(&text);
    parser.constructLineByLineRangesForText();
    QList<int> sizes;
    while (parser.hasMoreData()) {
        const int first = parser.curProcLine();
        const QLRichText group = parser.getNextAttributedData();
        const int count = parser.curProcLine() - first;
        sizes.append(count);
        // A plain group has no items to compare; its size is already recorded.
        if (!QLTextParagraphs::isTextList(text, parser.linesRange().at(first)))
            continue;
        QStringList lines;
        for (int line = first; line < first + count; ++line) {
            const QLTextRange range = parser.linesRange().at(line);
            // Ranges count from the start of the whole text, but the group's string starts at 0,
            // so the first line's location is subtracted.
            lines.append(group.string().mid(range.location - parser.linesRange().at(first).location, range.length));
        }
        EXPECT_EQ(itemsOf(group), lines);
    }
    EXPECT_EQ(sizes, GetParam().groupSizes);
}

const QString d = QLTextMarkers::kDecimal;
const QString b = QLTextMarkers::kDisc;

// A decimal list goes on only while the number rises by one: 1, 2, 4 splits into 2 and 1, and a
// return to 1 starts a new group. Decimal lines with no number in their text each stand alone. For
// bullets the numbers in the text play no part, and plain lines are never joined.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TextGroupsAndItems,
    ::testing::Values(
        GroupCase{"BulletsThenPlain", {{bullet + "a", b}, {bullet + "b", b}, {bullet + "c", b}, {"plain", {}}}, {3, 1}},
        GroupCase{"BulletsThenNumbers", {{bullet + "a", b}, {bullet + "b", b}, {"\t1.\tc", d}, {"\t2.\td", d}}, {2, 2}},
        GroupCase{"NumbersStartingAgain", {{"\t1.\ta", d}, {"\t2.\tb", d}, {"\t3.\tc", d}, {"\t1.\td", d}}, {3, 1}},
        GroupCase{"NumbersSkipping", {{"\t1.\ta", d}, {"\t2.\tb", d}, {"\t4.\tc", d}}, {2, 1}},
        GroupCase{"NumbersWithoutNumbers", {{"a", d}, {"b", d}, {"c", d}}, {1, 1, 1}},
        GroupCase{"BulletsAreNeverSplitByNumbers", {{"\t1.\ta", b}, {"\t1.\tb", b}, {"\t7.\tc", b}}, {3}},
        GroupCase{"PlainLinesAlone", {{"one", {}}, {"", {}}, {"three", {}}}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

struct LineCase {
    QString text;
    // Each range is a start and a length, with the line's terminator counted in the length.
    QList<QLTextRange> ranges;
};

class ListLines : public ::testing::TestWithParam<LineCase> {};

// The list parser finds the same lines as the text parser.
TEST_P(ListLines, RangesAsTheTextParserFindsThem)
{
    QTextDocument text;
    QLRichText::fromPlainText(GetParam().text).replaceContents(text);
    QLTextParser lines;
    lines.setTextContent(&text);
    lines.constructLineByLineRangesForText();
    QLTextListParser list;
    list.setListContent(QLRichText::fromPlainText(GetParam().text));
    list.constructLineByLineRangesForList();
    EXPECT_EQ(list.listRanges(), GetParam().ranges);
    EXPECT_EQ(lines.linesRange(), GetParam().ranges);
    EXPECT_EQ(list.listTotalLines(), int(GetParam().ranges.size()));
    EXPECT_EQ(list.hasMoreListItem(), !GetParam().ranges.isEmpty());
}

// In "a\nb" the first line covers 0 and 1 and the second starts at 2. A newline at the end opens
// no further line, so "a\n" has one range, and empty text has none.
INSTANTIATE_TEST_SUITE_P(EdgeCases, ListLines,
                         ::testing::Values(LineCase{QString(), {}}, LineCase{QStringLiteral("a\nb"), {{0, 2}, {2, 1}}},
                                           LineCase{QStringLiteral("a\n"), {{0, 2}}},
                                           LineCase{QStringLiteral("\n\n"), {{0, 1}, {1, 1}}}));

TEST(TextListParser, ItemsKeepTheirAttributesAndTheWalkEnds)
{
    QTextDocument text;
    fillLines(text, {{"\t1.\tbold", d}, {"\t2.\tplain", d}});
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor(&text);
    // The tab, digit, dot and tab take positions 0 to 3, so 4 to 8 selects exactly the word
    // "bold".
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(bold);
    QLTextListParser parser;
    parser.setListContent(QLRichText::fromDocument(text));
    parser.constructLineByLineRangesForList();
    ASSERT_EQ(parser.listTotalLines(), 2);
    QTextDocument item;
    parser.getNextAttributedListItem().replaceContents(item);
    // The item becomes a single paragraph: its own terminator adds no empty second one, and the
    // one separator closes it.
    EXPECT_EQ(QLTextParagraphs::characters(item), QStringLiteral("\t1.\tbold") + QChar(0x2029));
    QTextCursor inBold(&item);
    // A cursor reports the format of the character before it, so position 5 reads the "b" at index
    // 4.
    inBold.setPosition(5);
    EXPECT_TRUE(QLTextAttributes::isBold(inBold.charFormat()));
    EXPECT_EQ(QLTextParagraphs::markerFormatAt(item, 0), d);
    // The last line of the list has no terminator, so its item has none either.
    EXPECT_EQ(parser.getNextAttributedListItem().string(), QStringLiteral("\t2.\tplain"));
    EXPECT_FALSE(parser.hasMoreListItem());
    EXPECT_EQ(parser.listCurProcLine(), 2);
}

}  // namespace
