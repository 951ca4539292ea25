/*
 * Checks how a text shape changes its characters and paragraphs, and how it exchanges formatting
 * with the document's text state. Some calls take their value as an argument, while superscript
 * and subscript read the flags in state, which must be set first. Results are read back mostly as
 * runs, where neighbouring characters of equal format form one run, so the number of runs shows
 * whether a change reached the whole text. Several tests also undo the change to check what one
 * step covers.
 */
#include "TextFixture.h"

namespace {

using TextFormatting = TextBox;
using TextRun = QLTextAttributes::Run;

// Makes a new object on each call, so two numbers with equal values still differ as pointers. The
// test of repeated state numbers depends on this.
std::shared_ptr<const bool> number(bool value)
{
    return std::make_shared<const bool>(value);
}

TEST_F(TextFormatting, BoldOverABoldAndAPlainRunMakesAllBold)
{
    const auto shape = box(QStringLiteral("bold plain"));
    format(*shape, {0, 4}, [](QTextCharFormat& f) { QLTextAttributes::setBold(f, true); });
    // "bold" and " plain" are two runs before the call. Once both are bold their formats match and
    // they count as one.
    ASSERT_EQ(QLTextAttributes::runs(shape->text()).size(), 2);
    shape->setBoldState(number(true));
    EXPECT_TRUE(shape->hasAllBold());
    EXPECT_TRUE(state.bold);
    EXPECT_EQ(QLTextAttributes::runs(shape->text()).size(), 1);
    page.undo.undo();
    // Looks at the last run, since the first was bold before the change and would prove nothing.
    EXPECT_FALSE(QLTextAttributes::isBold(QLTextAttributes::runs(shape->text()).last().format));
}

TEST_F(TextFormatting, TheSameStateNumberTwiceDoesNothingTheSecondTime)
{
    const auto shape = box(QStringLiteral("word"));
    const auto yes = number(true);
    shape->setBoldState(yes);
    // Takes bold away behind the shape's back. If the next call did any work, the text would turn
    // bold again.
    format(*shape, {0, 4}, [](QTextCharFormat& f) { QLTextAttributes::setBold(f, false); });
    shape->setBoldState(yes);
    EXPECT_FALSE(QLTextAttributes::isBold(QLTextAttributes::runs(shape->text()).first().format));
    // Same value but a new object, and this time it is applied: what counts is the identity of the
    // number, not its value.
    shape->setBoldState(number(true));
    EXPECT_TRUE(QLTextAttributes::isBold(QLTextAttributes::runs(shape->text()).first().format));
}

TEST_F(TextFormatting, MixedSizesHaveNoCommonSize)
{
    const auto shape = box(QStringLiteral("ab"));
    format(*shape, {0, 1}, [](QTextCharFormat& f) { f.setFontPointSize(12); });
    format(*shape, {1, 1}, [](QTextCharFormat& f) { f.setFontPointSize(14); });
    EXPECT_EQ(shape->combinedFontSize(), -1);
    // 12 and 12.6 count as a common size of 12. Rounding to the nearest would give 12 and 13,
    // which is a mix and therefore -1.
    format(*shape, {1, 1}, [](QTextCharFormat& f) { f.setFontPointSize(12.6); });
    EXPECT_EQ(shape->combinedFontSize(), 12);
    EXPECT_EQ(shape->combinedFontName(), QStringLiteral("Liberation Sans"));
}

TEST_F(TextFormatting, ACaretAfterASuperscriptReportsItMixedRangesDoNot)
{
    const auto shape = box(QStringLiteral("x2"));
    format(*shape, {1, 1}, [](QTextCharFormat& f) { QLTextAttributes::setSuperscript(f, 2); });
    shape->validateTextToolsForRange({1, 1});
    EXPECT_TRUE(state.superscript);
    // Adds the plain "x" to the raised "2". The flag is still true from the call before, so the
    // mixed range has to clear it actively.
    shape->validateTextToolsForRange({0, 2});
    EXPECT_FALSE(state.superscript);
    EXPECT_EQ(shape->editFontSize(), INT_MIN);
}

TEST_F(TextFormatting, SuperscriptWithNoSizesAnywhereMakesTenPointRuns)
{
    const auto shape = box(QStringLiteral("abc"));
    // The flag is the input: applySuperScript raises the text when it is on and lowers it back
    // when it is off.
    state.superscript = true;
    shape->applySuperScript();
    // The size from before the change stays available as 20 while the runs shrink to half of it,
    // 10. Switching off brings 20 back.
    EXPECT_EQ(shape->startingFontSize(), 20);
    for (const TextRun& run : QLTextAttributes::runs(shape->text())) {
        EXPECT_EQ(run.format.fontPointSize(), 10);
        EXPECT_EQ(QLTextAttributes::superscript(run.format), 2);
    }
    state.superscript = false;
    shape->applySuperScript();
    EXPECT_EQ(QLTextAttributes::runs(shape->text()).first().format.fontPointSize(), 20);
    EXPECT_EQ(QLTextAttributes::superscript(QLTextAttributes::runs(shape->text()).first().format), 0);
}

TEST_F(TextFormatting, SubscriptSwitchesSuperscriptOff)
{
    const auto shape = box(QStringLiteral("abc"));
    state.superscript = true;
    state.subscript = true;
    // Both flags are on at this point. Subscript wins, clears the other flag and sets level -2,
    // where superscript would be 2.
    shape->applySubscript();
    EXPECT_FALSE(state.superscript);
    EXPECT_EQ(QLTextAttributes::superscript(QLTextAttributes::runs(shape->text()).first().format), -2);
}

TEST_F(TextFormatting, RemovingPunctuationListsEachMarkAndUndoesStepByStep)
{
    const auto shape = box(QStringLiteral("snake_case, ok."));
    layer->selection = shape.get();
    shape->removePunctuation();
    // Each mark becomes a space, so the text keeps its length and ", " turns into two spaces. The
    // underscore is not taken as punctuation.
    EXPECT_EQ(shape->string(), QStringLiteral("snake_case  ok "));
    EXPECT_EQ(page.clozeWords, (QStringList{QStringLiteral(","), QStringLiteral(".")}));
    // Each mark has its own undo step, last one first: the full stop returns and leaves
    // clozeWords, while the comma stays removed until the second undo.
    page.undo.undo();
    EXPECT_EQ(shape->string(), QStringLiteral("snake_case  ok."));
    EXPECT_EQ(page.clozeWords, QStringList{QStringLiteral(",")});
    page.undo.undo();
    EXPECT_EQ(shape->string(), QStringLiteral("snake_case, ok."));
    EXPECT_TRUE(page.clozeWords.isEmpty());
}

TEST_F(TextFormatting, LowerCaseTextIsLeftAloneWithoutAnUndoStep)
{
    const auto shape = box(QStringLiteral("already lower"));
    layer->selection = shape.get();
    shape->removeCapitals();
    // box() emptied the undo list, so a step found here could only come from removeCapitals.
    EXPECT_FALSE(page.undo.canUndo());
    const auto capitals = box(QStringLiteral("Big Words"));
    layer->selection = capitals.get();
    format(*capitals, {0, 3}, [](QTextCharFormat& f) { QLTextAttributes::setBold(f, true); });
    capitals->removeCapitals();
    EXPECT_EQ(capitals->string(), QStringLiteral("big words"));
    // "Big" was made bold beforehand. The change of letters must keep the formats of the
    // characters it replaces.
    EXPECT_TRUE(QLTextAttributes::isBold(QLTextAttributes::runs(capitals->text()).first().format));
    page.undo.undo();
    EXPECT_EQ(capitals->string(), QStringLiteral("Big Words"));
}

TEST_F(TextFormatting, AlphaIsClampedToOne)
{
    const auto shape = box(QStringLiteral("abc"));
    shape->applyAlphaComponent(1.5);
    EXPECT_EQ(QLTextAttributes::runs(shape->text()).first().format.foreground().color().alphaF(), 1.0f);
    shape->applyAlphaComponent(0.25);
    // Needs a tolerance because QColor stores alpha as an integer, which can't hold 0.25 exactly.
    // Full opacity is exact.
    EXPECT_NEAR(QLTextAttributes::runs(shape->text()).first().format.foreground().color().alphaF(), 0.25, 0.01);
}

TEST_F(TextFormatting, AlignmentAndFontsChangeEveryParagraphAndRun)
{
    const auto shape = box(QStringLiteral("one\ntwo"));
    format(*shape, {4, 3}, [](QTextCharFormat& f) { f.setFontPointSize(30); });
    shape->align(2);
    EXPECT_EQ(shape->alignment(), 2);
    // The mask removes the vertical alignment bits before comparing. The last paragraph is checked
    // to show that the change went beyond the first.
    EXPECT_EQ(shape->text().lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    shape->changeFontName(QStringLiteral("Liberation Serif"));
    const QList<TextRun> runs = QLTextAttributes::runs(shape->text());
    // "one" at 20 points and "two" at 30 remain separate runs, because a new family leaves the
    // sizes alone. The assertion also guards the indexing below.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(QLTextAttributes::family(runs[0].format), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(runs[1].format.fontPointSize(), 30);
    shape->changeFontSize(12);
    EXPECT_EQ(shape->combinedFontSize(), 12);
    EXPECT_EQ(shape->combinedFontName(), QStringLiteral("Liberation Serif"));
}

TEST_F(TextFormatting, TheActiveFontFallsBackToTheDocumentThenArial)
{
    // Walks the fallbacks from the last to the first: Arial and 20, then the values from before
    // the text was empty, then the current font, which wins even though the others are still set.
    const auto shape = box(QString());
    EXPECT_EQ(shape->activeFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(shape->activeFontSize(), 20);
    state.nameBeforeEmpty = QStringLiteral("Liberation Mono");
    state.sizeBeforeEmpty = 31;
    EXPECT_EQ(shape->activeFontName(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(shape->activeFontSize(), 31);
    state.fontName = QStringLiteral("Liberation Serif");
    state.fontSize = 18;
    EXPECT_EQ(shape->activeFontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(shape->activeFontSize(), 18);
}

}  // namespace
