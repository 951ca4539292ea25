/*
 * Registers the text parser as the shared maker of group walks, fetches a walk through that maker
 * and checks that it gives the parser's groups: the two bulleted lines together, then the plain
 * line.
 */
#include "drawables/QLRichText.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "teaching/QLTextParserProvider.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST(TextParserProvider, TheRegisteredWalkGivesTheParsersGroups)
{
    QTextDocument text;
    QLRichText::fromPlainText(QStringLiteral("\t•\ta\n\t•\tb\nplain")).replaceContents(text);
    QLTextAttributes::changeParagraphs(text, {0, 8}, [](QTextBlockFormat& f) {
        QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDisc);
    });
    QLTextParserProvider::registerWithFactory();
    ASSERT_NE(QLTextParserMaker::shared(), nullptr);
    const std::unique_ptr<QLTextGroupWalk> walk = QLTextParserMaker::shared()->parserForText(text);
    // The test owns the walk, so the shared maker can go before the checks; a failing check then
    // leaves no maker behind for later tests.
    QLTextParserMaker::setShared(nullptr);
    ASSERT_TRUE(walk->hasMoreData());
    EXPECT_EQ(walk->nextRangeGroup(), (QList<QLTextRange>{{0, 5}, {5, 5}}));
    EXPECT_EQ(walk->nextRangeGroup(), (QList<QLTextRange>{{10, 5}}));
    EXPECT_FALSE(walk->hasMoreData());
    EXPECT_EQ(walk->listItems({{0, 5}, {5, 5}}), (QList<QLTextRange>{{0, 5}, {5, 5}}));
}

}  // namespace
