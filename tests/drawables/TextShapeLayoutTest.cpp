#include "TextFixture.h"

#include <numbers>

namespace {

using TextLayout = TextBox;

TEST_F(TextLayout, AnEmptyTextHasTheSmallestSizeAndNoGlyph)
{
    const auto shape = box(QString());
    EXPECT_EQ(shape->idealTextSize(), QSizeF(10, 16));
    EXPECT_EQ(shape->glyphIndexAtPoint(QPointF(5, 5)), INT_MAX);
    EXPECT_EQ(shape->characterAtPoint(QPointF(150, 50)), 0);
    EXPECT_TRUE(shape->wordAtPoint(QPointF(150, 50)).isNull());
}

TEST_F(TextLayout, BottomAlignedTextStartsBelowTheInsetByTheRoomLeft)
{
    const auto shape = box(QStringLiteral("a"), QRectF(0, 0, 200, 100));
    shape->setVerticalAlignment(QLTextShape::kAlignBottom);
    EXPECT_DOUBLE_EQ(shape->textOriginForSize(QSizeF(30, 40)).y(), -50 + 2 + 60);
    shape->setVerticalAlignment(QLTextShape::kAlignMiddle);
    EXPECT_DOUBLE_EQ(shape->textOriginForSize(QSizeF(30, 40)).y(), -50 + 2 + 30);
}

TEST_F(TextLayout, TheLargestSizeHasAFloorOf400Wide)
{
    EXPECT_EQ(box(QString(), QRectF(0, 0, 50, 20))->maxSize(), QSizeF(400, 200));
    EXPECT_EQ(box(QString(), QRectF(0, 0, 100, 30))->maxSize(), QSizeF(500, 300));
}

TEST_F(TextLayout, ATextRectLaysTheTextOutInItsShareOfTheBox)
{
    const auto shape = box(QStringLiteral("a"), QRectF(0, 0, 200, 100));
    shape->setTextRect(QRectF(0.1, 0.2, 0.5, 0.5));
    EXPECT_EQ(shape->containerSize(), QSizeF(100, 50));
    const QPointF origin = shape->textOriginForSize(QSizeF(10, 10));
    EXPECT_DOUBLE_EQ(origin.x(), -78);
    EXPECT_DOUBLE_EQ(origin.y(), -28);
}

TEST_F(TextLayout, TheIdealSizeIsTheLaidOutTextWithTwoPointsMore)
{
    const auto shape = box(QStringLiteral("Hello"));
    const QSizeF ideal = shape->idealTextSize();
    EXPECT_GT(ideal.width(), 40);
    EXPECT_LT(ideal.width(), 80);
    EXPECT_GE(ideal.height(), 16);
    shape->sizeVerticallyToFitText();
    EXPECT_EQ(shape->size(), ideal);
}

TEST_F(TextLayout, AClickOnTheSpaceAfterAWordGivesThatWord)
{
    const auto shape = box(QStringLiteral("hello world"));
    const QList<QRectF> chars = shape->rectArrayOfChars();
    ASSERT_EQ(chars.size(), 11);
    // The box lies at (0, 0); its text starts 2 points in.
    const QPointF space = chars[5].center() + QPointF(2, 2);
    EXPECT_EQ(shape->characterAtPoint(space), 5);
    EXPECT_EQ(shape->wordAtPoint(space), QStringLiteral("hello"));
    EXPECT_EQ(shape->wordAtPoint(chars[8].center() + QPointF(2, 2)), QStringLiteral("world"));
    EXPECT_EQ(shape->rangeAtPoint(chars[1].center() + QPointF(2, 2)), (QLTextRange{0, 5}));
    EXPECT_EQ(shape->rangeAtPoint(QPointF(290, 90)), QLTextRange{});
}

TEST_F(TextLayout, TheGlyphUnderAPointIsTheFirstWhoseRectangleHoldsIt)
{
    const auto shape = box(QStringLiteral("The quick brown fox jumps over the lazy dog, again and again."),
                           QRectF(0, 0, 130, 160));
    format(*shape, {4, 5}, [](QTextCharFormat& f) { f.setFontPointSize(30); });
    const QList<QRectF> chars = shape->rectArrayOfChars();
    ASSERT_EQ(chars.size(), shape->string().size());
    int hits = 0;
    // Off the edges between characters, where either may answer.
    for (double y = -4.13; y < 170; y += 3) {
        for (double x = -4.37; x < 140; x += 2.5) {
            const QPointF inText = QPointF(x, y) - QPointF(2, 2);
            int expected = INT_MAX;
            // Rectangles hold their top and left edges, not their bottom and right ones.
            for (qsizetype i = 0; i < chars.size() && expected == INT_MAX; ++i)
                if (inText.x() >= chars[i].left() && inText.x() < chars[i].right() && inText.y() >= chars[i].top() &&
                    inText.y() < chars[i].bottom())
                    expected = int(i);
            hits += expected != INT_MAX;
            ASSERT_EQ(shape->glyphIndexAtPoint(QPointF(x, y)), expected) << x << ", " << y;
        }
    }
    EXPECT_GT(hits, 200);
}

TEST_F(TextLayout, AWordAfterALeadingSpaceStartsAfterIt)
{
    const auto shape = box(QStringLiteral(" hi"));
    EXPECT_EQ(shape->wordRangeContainingCharacterAtIndex(1), (QLTextRange{1, 2}));
}

TEST_F(TextLayout, ATurnedBoxFindsItsCharactersWhereTheyAreDrawn)
{
    const auto shape = box(QStringLiteral("hello world"));
    const QPointF inText = shape->rectArrayOfChars()[8].center() + QPointF(2, 2);
    shape->rotateToAngle(std::numbers::pi / 2);
    const QPointF drawn = shape->textTransform().map(inText - QPointF(150, 50));
    EXPECT_EQ(shape->wordAtPoint(drawn), QStringLiteral("world"));
}

TEST_F(TextLayout, TheOutlinesLieOverTheText)
{
    const auto shape = box(QStringLiteral("Hi"));
    const QRectF outline = shape->textPath().bounds();
    EXPECT_GT(outline.width(), 5);
    EXPECT_TRUE(QRectF(0, 0, 300, 100).contains(outline));
    EXPECT_EQ(shape->textPathGlyphs().size(), 2);
    EXPECT_EQ(shape->makeShapeWithText()->originalText(), QStringLiteral("Hi"));
}
}  // namespace
