/*
 * Converts small RTF and HTML samples and checks that the outcome uses the same attributes as text
 * typed in a box. Each sample becomes a QLRichText, whose plain string is compared first, and is
 * then loaded into a QTextDocument, where runs and paragraph formats can be read.
 */
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextImport.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using TextRun = QLTextAttributes::Run;

// Replaces the contents of the caller's document, so the caller can go on to inspect its blocks.
QList<TextRun> runsOf(const QLRichText& rich, QTextDocument& text)
{
    rich.replaceContents(text);
    return QLTextAttributes::runs(text);
}

TEST(TextImport, RTFBecomesBoxAttributes)
{
    // RTF gives sizes in half points, so fs30 is 15 points. The colour table starts with an empty
    // entry, which makes cf1 the blue one.
    const QLRichText rich = QLTextImport::fromRTF(
        "{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}{\\colortbl;\\red0\\green0\\blue255;}"
        "\\f0\\fs30 a{\\b\\cf1 b}{\\super c}\\par\\qr d}");
    EXPECT_EQ(rich.string(), QStringLiteral("abc\nd"));
    QTextDocument text;
    const QList<TextRun> runs = runsOf(rich, text);
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(QLTextAttributes::family(runs[0].format), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(runs[0].format.fontPointSize(), 15);
    EXPECT_TRUE(QLTextAttributes::isBold(runs[1].format));
    EXPECT_EQ(runs[1].format.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(QLTextAttributes::superscript(runs[2].format), 2);
    EXPECT_EQ(QLTextAttributes::alignmentCode(text.lastBlock().blockFormat().alignment()), 1);
}

TEST(TextImport, HTMLLoadsNoPictureAndKeepsBoxAttributes)
{
    const QLRichText rich = QLTextImport::fromHTML(QStringLiteral(
        "<p>x<sup>2</sup> <b>bold</b><img src=\"file:///etc/hostname\"><img src=\"http://127.0.0.1:9/a.png\"></p>"));
    // An embedded picture would leave an object character in the string; neither image does.
    EXPECT_EQ(rich.string(), QStringLiteral("x2 bold"));
    QTextDocument text;
    const QList<TextRun> runs = runsOf(rich, text);
    // The runs are "x", "2", the space and "bold".
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(QLTextAttributes::superscript(runs[1].format), 2);
    // The level lives in the box attribute alone. Qt's own superscript alignment would make the
    // layout raise the text as well.
    EXPECT_EQ(runs[1].format.verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_TRUE(QLTextAttributes::isBold(runs[3].format));
}

}  // namespace
