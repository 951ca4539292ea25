/*
 * Checks that the RTF reader turns markup into paragraphs of formatted runs, and that damaged or
 * extreme input still gives a bounded result. Formatting is checked on single runs, collected
 * across paragraphs by runsOf(), and the rest is compared as plain text.
 */
#include "platform/RTFReader.h"

#include <gtest/gtest.h>

namespace {

using platform::RTFReader;
using platform::RTFRun;

// Every run of the text, paragraph after paragraph.
QList<RTFRun> runsOf(const platform::RTFText& text)
{
    QList<RTFRun> runs;
    for (const platform::RTFParagraph& paragraph : text.paragraphs)
        runs += paragraph.runs;
    return runs;
}

TEST(RTFReader, ReadsFontsSizesTraitsColoursScriptsAndAlignment)
{
    // A closing brace restores the earlier formatting, which splits the runs: "plain ", "bold", a
    // space, "red", then "x", "2" and "i" in the second paragraph. Colour 1 is red because the
    // table opens with an empty entry 0.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}{\\f1 Liberation Serif;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}"
                           "\\f1\\fs28 plain {\\b bold} {\\i\\cf1 red}\\par"
                           "\\qc x{\\super 2}{\\sub i} caf\\'e9 \\u8364?}";
    const platform::RTFText text = RTFReader::read(rtf);
    EXPECT_EQ(text.plainText(), QStringLiteral("plain bold red\nx2i caf\u00e9 \u20ac"));
    ASSERT_EQ(text.paragraphs.size(), 2);
    EXPECT_EQ(text.paragraphs[0].alignment, 0);
    EXPECT_EQ(text.paragraphs[1].alignment, 2);
    const QList<RTFRun> runs = runsOf(text);
    ASSERT_GE(runs.size(), 7);
    EXPECT_EQ(runs[0].family, QStringLiteral("Liberation Serif"));
    // Sizes are written in half points, so 28 is read as 14.
    EXPECT_EQ(runs[0].pointSize, 14);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_TRUE(runs[3].italic);
    EXPECT_EQ(runs[3].colour, (platform::RTFColour{255, 0, 0}));
    EXPECT_EQ(runs[5].text, QStringLiteral("2"));
    EXPECT_EQ(runs[5].script, 2);
    EXPECT_EQ(runs[6].script, -2);
}

TEST(RTFReader, TablesBecomeTabsAndParagraphs)
{
    // A cell end gives a tab and a row end a line break, so the last cell of a row leaves a tab
    // before the break. The second row does without a definition of its own.
    const QByteArray rtf = "{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row c\\cell d\\cell\\row}";
    EXPECT_EQ(RTFReader::read(rtf).plainText(), QStringLiteral("a\tb\t\nc\td\t\n"));
}

TEST(RTFReader, MalformedInputGivesWhatCouldBeRead)
{
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"unbalanced open", "{\\rtf1 abc{\\b def", QStringLiteral("abcdef")},
        {"unbalanced close", "{\\rtf1 abc}}}} def}", QStringLiteral("abc def")},
        {"huge size", "{\\rtf1\\fs999999999999999 big}", QStringLiteral("big")},
        {"negative size", "{\\rtf1\\fs-40 neg}", QStringLiteral("neg")},
        {"binary longer than the data", "{\\rtf1 ab\\bin999999999 cd}", QStringLiteral("ab")},
        {"negative binary", "{\\rtf1 ab\\bin-5 cd}", QStringLiteral("abcd")},
        {"binary skipped", "{\\rtf1 ab\\bin2 }}cd}", QStringLiteral("abcd")},
        {"truncated hex", "{\\rtf1 a\\'4", QStringLiteral("a")},
        {"truncated control", "{\\rtf1 a\\", QStringLiteral("a")},
        {"huge unicode", "{\\rtf1 \\u99999999999 x}", QString()},
        {"long control word", "{\\rtf1 \\" + QByteArray(5000, 'a') + " z}", QStringLiteral("z")},
        {"skipped destination", "{\\rtf1 {\\*\\generator me;}{\\info{\\title t}}k}", QStringLiteral("k")},
        {"not rtf", "plain words", QStringLiteral("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = RTFReader::read(c.rtf).plainText();
        // A null expected text, as in "huge unicode", asks only that the read comes back. The
        // empty literal of "not rtf" is not null and is compared.
        if (!c.text.isNull())
            EXPECT_EQ(text, c.text);
    }
    // Nesting this deep would exhaust the stack of a reader that recursed for every group.
    const QByteArray deep = "{\\rtf1 " + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + "}";
    EXPECT_EQ(RTFReader::read(deep).plainText(), QStringLiteral("deep"));
    QByteArray cells = "{\\rtf1 ";
    // Goes ten cells past the limit. A cell adds one tab, so the length of the text is the number
    // of cells kept.
    for (int i = 0; i < RTFReader::kMaximumTableCells + 10; ++i)
        cells += "\\cell";
    EXPECT_EQ(RTFReader::read(cells + "}").plainText().size(), RTFReader::kMaximumTableCells);
    // The size asked for is far above the limit and is cut down to it.
    EXPECT_EQ(runsOf(RTFReader::read("{\\rtf1\\fs999999 x}")).first().pointSize, RTFReader::kMaximumFontSize);
}

}  // namespace
