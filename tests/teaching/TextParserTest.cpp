/*
 * Checks how the text parser cuts a document into line ranges and hands them out in groups. A
 * caller sets the document, builds the line ranges and then pulls groups until no data is left.
 * Neighbouring bulleted lines form one group, and the two pull methods share one position in the
 * lines.
 */
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "teaching/QLTextParser.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST(TextParser, AnEmptyTextHasNoLines)
{
    QTextDocument text;
    QLTextParser parser;
    parser.setTextContent(&text);
    parser.constructLineByLineRangesForText();
    EXPECT_EQ(parser.totalLine(), 0);
    EXPECT_FALSE(parser.hasMoreData());
}

TEST(TextParser, GroupsComeInOrderWithTheirTerminators)
{
    QTextDocument text;
    QLRichText::fromPlainText(QStringLiteral("\t•\ta\n\t•\tb\nplain")).replaceContents(text);
    // Characters 0 to 7 reach into the second line, which starts at 5, so both bulleted lines get
    // the marker and the plain one does not.
    QLTextAttributes::changeParagraphs(text, {0, 8}, [](QTextBlockFormat& f) {
        QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDisc);
    });
    QLTextParser parser;
    parser.setTextContent(&text);
    parser.constructLineByLineRangesForText();
    EXPECT_EQ(parser.totalLine(), 3);
    EXPECT_EQ(parser.linesRange(), (QList<QLTextRange>{{0, 5}, {5, 5}, {10, 5}}));
    const QLRichText list = parser.getNextAttributedData();
    EXPECT_EQ(list.string(), QStringLiteral("\t•\ta\n\t•\tb\n"));
    EXPECT_EQ(parser.curProcLine(), 2);
    EXPECT_EQ(parser.getNextRangeGroup(), (QList<QLTextRange>{{10, 5}}));
    EXPECT_FALSE(parser.hasMoreData());
    EXPECT_TRUE(QLTextParser::isFirstDecimalOrderedWithSecond(QStringLiteral("\t9\t"), QStringLiteral("\t10\t")));
}

}  // namespace
