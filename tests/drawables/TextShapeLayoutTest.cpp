/*
 * Checks the geometry of a text box: where its text starts, how large it wants to be, and which
 * character, word or caret position answers a point. Character rectangles are measured from the
 * text's start, clicks from the box's surroundings, and textOriginForSize() from the box's centre.
 * The tests go from one to the other by the 2-point inset and, for a default box of 300 by 100,
 * its centre (150, 50). Points that must hit a given character are derived from
 * rectArrayOfChars(), so they do not depend on exact font metrics.
 */
#include "TextFixture.h"

#include <numbers>

namespace {

using TextLayout = TextBox;

TEST_F(TextLayout, AnEmptyTextHasTheSmallestSizeAndNoGlyph)
{
    const auto shape = box(QString());
    EXPECT_EQ(shape->idealTextSize(), QSizeF(10, 16));
    // INT_MAX is the answer for no glyph, whereas characterAtPoint() falls back to 0.
    EXPECT_EQ(shape->glyphIndexAtPoint(QPointF(5, 5)), INT_MAX);
    EXPECT_EQ(shape->characterAtPoint(QPointF(150, 50)), 0);
    EXPECT_TRUE(shape->wordAtPoint(QPointF(150, 50)).isNull());
}

TEST_F(TextLayout, BottomAlignedTextStartsBelowTheInsetByTheRoomLeft)
{
    const auto shape = box(QStringLiteral("a"), QRectF(0, 0, 200, 100));
    shape->setVerticalAlignment(QLTextShape::kAlignBottom);
    // From the centre of a box 100 high the top is -50; add the inset of 2 and the 60 left by text
    // 40 high, giving 12. Middle alignment uses half the room: -50 + 2 + 30 = -18.
    EXPECT_DOUBLE_EQ(shape->textOriginForSize(QSizeF(30, 40)).y(), -50 + 2 + 60);
    shape->setVerticalAlignment(QLTextShape::kAlignMiddle);
    EXPECT_DOUBLE_EQ(shape->textOriginForSize(QSizeF(30, 40)).y(), -50 + 2 + 30);
}

TEST_F(TextLayout, TheLargestSizeHasAFloorOf400Wide)
{
    // A box 50 wide meets the floor of 400 while one 100 wide gets 500; the heights, 200 and 300,
    // are ten times those of the boxes.
    EXPECT_EQ(box(QString(), QRectF(0, 0, 50, 20))->maxSize(), QSizeF(400, 200));
    EXPECT_EQ(box(QString(), QRectF(0, 0, 100, 30))->maxSize(), QSizeF(500, 300));
}

TEST_F(TextLayout, ATextRectLaysTheTextOutInItsShareOfTheBox)
{
    const auto shape = box(QStringLiteral("a"), QRectF(0, 0, 200, 100));
    shape->setTextRect(QRectF(0.1, 0.2, 0.5, 0.5));
    EXPECT_EQ(shape->containerSize(), QSizeF(100, 50));
    const QPointF origin = shape->textOriginForSize(QSizeF(10, 10));
    // x is -100 + 0.1 * 200 + 2 = -78, and y is -50 + 0.2 * 100 + 2 = -28.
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
    // The width shrinks to the text too, despite the method's name.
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
    // The word quick at 30 points makes glyph and line heights uneven, a harder case than uniform
    // text.
    format(*shape, {4, 5}, [](QTextCharFormat& f) { f.setFontPointSize(30); });
    const QList<QRectF> chars = shape->rectArrayOfChars();
    // Without line feeds in the text, a rectangle's index is also the character's index.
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
    // Guards against a sweep that misses the text and so agrees on INT_MAX at nearly every point.
    EXPECT_GT(hits, 200);
}

TEST_F(TextLayout, AClickPutsTheCaretAtTheNearestCharacterBoundary)
{
    struct Case {
        const char* where;
        QString text;
        double boxWidth;
        int character;  // whose rectangle the point is taken from (the list skips line feeds)
        double across;  // 0 its left edge, 1 its right edge; beyond that off the character
        double down;    // the same from its top to its bottom
        int caret;
    };
    // The list of rectangles skips the line feed at index 5, so rectangle 5 is the e at index 6,
    // and the right half of rectangle 6, the f at index 7, gives caret 8.
    const QString twoLines = QStringLiteral("ab cd\nefg");
    const QString wraps = QStringLiteral("hello world");
    // The first of these letters is drawn rightmost, so its right half lies before it in reading
    // order and gives caret 0, its left half caret 1.
    const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    const std::vector<Case> cases = {
        {"left half", twoLines, 300, 1, 0.25, 0.5, 1},
        {"right half", twoLines, 300, 1, 0.75, 0.5, 2},
        {"right half of the last character of a line", twoLines, 300, 4, 0.75, 0.5, 5},
        {"past the line end", twoLines, 300, 4, 20, 0.5, 5},
        {"left of the second line", twoLines, 300, 5, -0.4, 0.5, 6},
        {"right half on the second line", twoLines, 300, 6, 0.75, 0.5, 8},
        {"below the last line", twoLines, 300, 6, 0.75, 3, 8},
        {"below the last line and past its end", twoLines, 300, 7, 20, 3, 9},
        {"above the first line", twoLines, 300, 0, 0.25, -0.05, 0},
        {"past the end of a wrapped line", wraps, 80, 4, 3, 0.5, 5},
        {"right half on the wrapped line", wraps, 80, 6, 0.75, 0.5, 7},
        {"right-to-left: right half of the first character", hebrew, 300, 0, 0.75, 0.5, 0},
        {"right-to-left: left half of the first character", hebrew, 300, 0, 0.25, 0.5, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.where);
        const auto shape = box(row.text, QRectF(0, 0, row.boxWidth, 100));
        const QRectF rect = shape->rectArrayOfChars()[row.character];
        // The box lies at (0, 0); its text starts 2 points in.
        const QPointF point(rect.left() + row.across * rect.width() + 2, rect.top() + row.down * rect.height() + 2);
        EXPECT_EQ(shape->caretPositionAtPoint(point), row.caret);
    }
    EXPECT_EQ(box(QString())->caretPositionAtPoint(QPointF(5, 5)), 0);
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
    // textTransform() takes points measured from the box's centre, so (150, 50) is taken off
    // before the quarter turn is applied.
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
