/*
 * Checks how text is cut into lines, how neighbouring lines are gathered into groups, and how
 * numbers and ranges are read from strings. Grouping rests on the other parts: lines come first,
 * then their marker formats are compared, and decimal items must also have consecutive numbers.
 * The helpers fill a document with lines and formats and reduce the groups to their sizes, so that
 * a case fits in one row.
 */
#include "drawables/QLRichText.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextParagraphs.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using QLTextParagraphs::groups;
using QLTextParagraphs::lineRanges;

// The lines as texts; those starting with a tab are list lines of the format.
void fill(QTextDocument& text, const QStringList& lines, const QStringList& formats)
{
    // The text must be in place before the loop, which finds each paragraph by its position.
    QLRichText::fromPlainText(lines.join(QLatin1Char('\n'))).replaceContents(text);
    int position = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Goes by index alone, whatever the line begins with. An index past the end gives an empty
        // format, as for a plain line.
        const QString format = formats.value(i);
        QLTextAttributes::changeParagraphs(text, {position, 0}, [&](QTextBlockFormat& f) {
            QLTextAttributes::setListMarkerFormat(f, format);
        });
        // Steps over the line and its newline: "\t•\ta" has four characters, so the next paragraph
        // starts at 5.
        position += int(lines[i].size()) + 1;
    }
}

QList<int> groupSizes(const QTextDocument& text)
{
    QList<int> sizes;
    for (const auto& group : groups(text, QLTextAttributes::wholeRange(text)))
        sizes.append(int(group.size()));
    return sizes;
}

TEST(TextParagraphs, LinesIncludeTheirTerminators)
{
    QTextDocument text;
    // An empty document has one block in Qt, yet it yields no line.
    EXPECT_TRUE(lineRanges(text, QLTextAttributes::wholeRange(text)).isEmpty());
    QLRichText::fromPlainText(QStringLiteral("a\nb")).replaceContents(text);
    EXPECT_EQ(lineRanges(text, QLTextAttributes::wholeRange(text)), (QList<QLTextRange>{{0, 2}, {2, 1}}));
    QLRichText::fromPlainText(QStringLiteral("a\n")).replaceContents(text);
    // The newline belongs to the first line, and the empty paragraph after it yields no range of
    // its own.
    EXPECT_EQ(lineRanges(text, QLTextAttributes::wholeRange(text)), (QList<QLTextRange>{{0, 2}}));
}

// Bullets of one format stay together whatever their text, but a number must be one more than the
// number before it. So 1, 2, 3, 1 splits into 3 and 1, and 1, 2, 4 into 2 and 1. "x" and "y" both
// read as 0, which is no step up, so each stands alone.
TEST(TextParagraphs, ListsGroupByFormatAndConsecutiveNumbers)
{
    const QString disc = QLTextMarkers::kDisc;
    const QString decimal = QLTextMarkers::kDecimal;
    const struct {
        const char* name;
        QStringList lines;
        QStringList formats;
        QList<int> sizes;
    } cases[] = {
        {"bullets then plain", {"\t•\ta", "\t•\tb", "\t•\tc", "plain"}, {disc, disc, disc, {}}, {3, 1}},
        {"bullets then numbers", {"\t•\ta", "\t1\tb"}, {disc, decimal}, {1, 1}},
        {"numbering restarts", {"\t1\ta", "\t2\tb", "\t3\tc", "\t1\td"}, {decimal, decimal, decimal, decimal}, {3, 1}},
        {"a gap in numbers", {"\t1\ta", "\t2\tb", "\t4\tc"}, {decimal, decimal, decimal}, {2, 1}},
        {"numbers without numbers", {"\tx\ta", "\ty\tb"}, {decimal, decimal}, {1, 1}},
        {"bullets are not numbered", {"\t•\ta", "\t•\tb"}, {disc, disc}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps formats of the previous one from carrying over.
        QTextDocument text;
        fill(text, c.lines, c.formats);
        EXPECT_EQ(groupSizes(text), c.sizes);
    }
}

TEST(TextParagraphs, NumbersAreReadLikeIntegers)
{
    // Leading white space, tabs included, is skipped and reading ends at the first character that
    // is no digit. That is how a number is taken from a whole line.
    EXPECT_EQ(QLTextParagraphs::integerValue(QStringLiteral("\t12\tx")), 12);
    EXPECT_EQ(QLTextParagraphs::integerValue(QStringLiteral("  -3")), -3);
    // A text that doesn't begin with a number gives 0, and one that is too large stops at INT_MAX
    // instead of wrapping round.
    EXPECT_EQ(QLTextParagraphs::integerValue(QStringLiteral("x1")), 0);
    EXPECT_EQ(QLTextParagraphs::integerValue(QStringLiteral("99999999999999")), INT_MAX);
    EXPECT_TRUE(QLTextParagraphs::isFirstDecimalOrderedWithSecond(QStringLiteral("\t1\t"), QStringLiteral("\t2\t")));
    // Equal numbers are not in order; the second must be exactly one higher, as 2 is after 1.
    EXPECT_FALSE(QLTextParagraphs::isFirstDecimalOrderedWithSecond(QStringLiteral("\t2\t"), QStringLiteral("\t2\t")));
}

TEST(TextRange, ItsTextFormReadsBack)
{
    EXPECT_EQ(QLTextRange::fromString(QStringLiteral("{3, 4}")), (QLTextRange{3, 4}));
    EXPECT_EQ((QLTextRange{3, 4}).toString(), QStringLiteral("{3, 4}"));
    // A negative start makes the whole text invalid and gives the default range, not a corrected
    // one.
    EXPECT_EQ(QLTextRange::fromString(QStringLiteral("{-1, 4}")), QLTextRange{});
    // Each number fits in an int, but start plus length would pass INT_MAX, so the range is
    // refused as well.
    EXPECT_EQ(QLTextRange::fromString(QStringLiteral("{2147483647, 2}")), QLTextRange{});
}

}  // namespace
