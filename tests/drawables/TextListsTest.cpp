/*
 * Checks how bullets and numbers are put on paragraphs, exchanged and removed. A list item has two
 * parts that must agree: a marker format in its paragraph format, and the marker in the text
 * itself between two tabs. applyBulletsToText takes the format from state.bullet and adds,
 * replaces or removes markers depending on what the paragraphs already have. Ranges are start and
 * length, and a paragraph's length includes its newline.
 */
#include "TextFixture.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextParagraphs.h"

namespace {

using TextLists = TextBox;

// Builds the text only, for example "\t1\titem 1\n\t2\titem 2" for 2. The paragraphs are no list
// until the caller also sets their marker format.
QString numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items.append(QStringLiteral("\t%1\titem %1").arg(i));
    return items.join(QLatin1Char('\n'));
}

TEST(TextMarkers, EachFormatHasItsMarker)
{
    const struct {
        QString format;
        int item;
        QString marker;
    } cases[] = {
        {QLTextMarkers::kDecimal, 1, QStringLiteral("1")},      {QLTextMarkers::kDecimal, 12, QStringLiteral("12")},
        {QLTextMarkers::kDisc, 3, QStringLiteral("\u2022")},   {QLTextMarkers::kCircle, 1, QStringLiteral("\u25E6")},
        {QLTextMarkers::kSquare, 1, QStringLiteral("\u25AA")}, {QLTextMarkers::kBox, 2, QStringLiteral("\u25A1")},
        {QStringLiteral("{hyphen}"), 1, QString()},
    };
    // The item number matters only for decimal: item 3 of a disc list has the same bullet as any
    // other. An unknown format gives an empty marker.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        EXPECT_EQ(QLTextMarkers::markerForItem(c.format, c.item), c.marker);
    }
    EXPECT_EQ(QLTextMarkers::markerString(QLTextMarkers::kDecimal, 2), QStringLiteral("\t2\t"));
}

TEST_F(TextLists, DecimalOnThreeParagraphsNumbersThemAsOneList)
{
    const auto shape = box(QStringLiteral("a\nb\nc"));
    state.bullet = QLTextMarkers::kDecimal;
    shape->applyBulletsToText();
    EXPECT_EQ(shape->string(), QStringLiteral("\t1\ta\n\t2\tb\n\t3\tc"));
    // The range is taken after the markers went in, since they made the text longer.
    const auto groups = shape->parsedGroupsForRange(QLTextAttributes::wholeRange(shape->text()));
    EXPECT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().size(), 3);
    EXPECT_TRUE(shape->hasBullet() || state.noBulletEnabled);
    EXPECT_TRUE(state.noBulletEnabled);
    // One undo removes all three markers, so the whole list counts as a single step.
    page.undo.undo();
    EXPECT_EQ(shape->string(), QStringLiteral("a\nb\nc"));
}

TEST_F(TextLists, TheSameFormatAgainOnTheWholeListRemovesIt)
{
    const auto shape = box(QStringLiteral("a\nb"));
    state.bullet = QLTextMarkers::kDisc;
    shape->applyBulletsToText();
    // The format equals the one the list already has, so this call switches the list off.
    shape->applyBulletsToText();
    EXPECT_EQ(shape->string(), QStringLiteral("a\nb"));
    // The marker format has to go too, not just the visible text; otherwise the paragraph would
    // still count as a list line.
    EXPECT_FALSE(QLTextParagraphs::isListLine(shape->text(), {0, 2}));
}

TEST_F(TextLists, ANewFormatReplacesEveryMarkerAndKeepsTheTexts)
{
    const auto shape = box(QStringLiteral("a\nb\nc"));
    state.bullet = QLTextMarkers::kDecimal;
    shape->applyBulletsToText();
    state.bullet = QLTextMarkers::kDisc;
    // The format differs from the present one, so this call exchanges the markers and doesn't
    // remove the list.
    shape->applyBulletsToText();
    EXPECT_EQ(shape->string(), QStringLiteral("\t•\ta\n\t•\tb\n\t•\tc"));
    EXPECT_EQ(QLTextParagraphs::markerFormatAt(shape->text(), 0), QLTextMarkers::kDisc);
}

TEST_F(TextLists, TenOrMoreItemsChangedToCirclesKeepEveryText)
{
    state.bullet = QLTextMarkers::kDecimal;
    const auto plain = box(QStringList{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                                       QStringLiteral("p4"), QStringLiteral("p5"), QStringLiteral("p6"),
                                       QStringLiteral("p7"), QStringLiteral("p8"), QStringLiteral("p9"),
                                       QStringLiteral("p10"), QStringLiteral("p11")}
                                   .join(QLatin1Char('\n')));
    plain->applyBulletsToText();
    EXPECT_TRUE(plain->string().startsWith(QStringLiteral("\t1\tp1\n")));
    EXPECT_TRUE(plain->string().endsWith(QStringLiteral("\t11\tp11")));
    state.bullet = QLTextMarkers::kCircle;
    // Old markers differ in length: "\t9\t" is three characters and "\t10\t" four, while each new
    // one is three. Items 10 and 11 therefore shrink by one, and a fixed marker length would leave
    // a character behind or shift later items.
    plain->applyBulletsToText();
    QStringList expected;
    for (int i = 1; i <= 11; ++i)
        expected.append(QStringLiteral("\t\u25E6\tp%1").arg(i));
    EXPECT_EQ(plain->string(), expected.join(QLatin1Char('\n')));
}

TEST_F(TextLists, AnEmptyBoxGetsOneMarker)
{
    const auto shape = box(QString());
    state.bullet = QLTextMarkers::kBox;
    // An empty document has no line ranges at all, so this case can't come from going through the
    // lines; one marker must appear all the same.
    shape->applyBulletsToText();
    EXPECT_EQ(shape->string(), QStringLiteral("\t\u25A1\t"));
    EXPECT_EQ(QLTextParagraphs::markerFormatAt(shape->text(), 0), QLTextMarkers::kBox);
}

TEST_F(TextLists, AListParagraphWithoutALeadingTabIsNoList)
{
    const auto shape = box(QStringLiteral("no tab"));
    // A range of length 0 still reaches the paragraph it lies in.
    QLTextAttributes::changeParagraphs(shape->text(), {0, 0}, [](QTextBlockFormat& f) {
        QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDisc);
    });
    // isListLine is satisfied by the paragraph format alone, while isTextList also wants the text
    // to start with a tab.
    EXPECT_TRUE(QLTextParagraphs::isListLine(shape->text(), {0, 6}));
    EXPECT_FALSE(QLTextParagraphs::isTextList(shape->text(), {0, 6}));
}

TEST_F(TextLists, PlainParagraphsBeforeAListAreTheOnlyOnesTaken)
{
    const auto shape = box(QStringLiteral("a\nb\n\t•\tc\nd"));
    // Position 4 is the start of the third paragraph, after "a\n" and "b\n".
    QLTextAttributes::changeParagraphs(shape->text(), {4, 0}, [](QTextBlockFormat& f) {
        QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDisc);
    });
    // Collecting stops at the list, so the plain "d" behind it is left out although the range
    // covers it.
    EXPECT_EQ(shape->paragraphGroupFromSelectedRange(QLTextAttributes::wholeRange(shape->text())),
              (QList<QLTextRange>{{0, 2}, {2, 2}}));
}

TEST_F(TextLists, RemovingAllBulletsKeepsTheParagraphs)
{
    const auto shape = box(numbered(3));
    // Completes the items: numbered() supplied the marker text and this adds the format.
    QLTextAttributes::changeParagraphs(shape->text(), QLTextAttributes::wholeRange(shape->text()),
                                       [](QTextBlockFormat& f) {
                                           QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDecimal);
                                       });
    shape->removeAllBullets();
    EXPECT_EQ(shape->string(), QStringLiteral("item 1\nitem 2\nitem 3"));
}

TEST_F(TextLists, AMarkerEndsAfterItsSecondTab)
{
    const auto shape = box(QStringLiteral("\t12\tx\n\tonly\nnone"));
    // "\t12\t" is four characters, both tabs included.
    EXPECT_EQ(shape->existingBulletLengthInRange({0, 6}), 4);
    // There is no second tab here, so the length runs to the end of the line and counts all six
    // characters of "\tonly\n".
    EXPECT_EQ(shape->existingBulletLengthInRange({6, 6}), 6);
    // Without a leading tab there is no marker, hence 0.
    EXPECT_EQ(shape->existingBulletLengthInRange({12, 4}), 0);
}

}  // namespace
