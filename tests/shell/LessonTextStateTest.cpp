/*
 * Checks the traffic between a lesson's text state and its text boxes in both directions. A box
 * reports the formats of a range into the state, and the state's bullet kind and superscript flag
 * decide what the box applies to its text.
 */
#include "LessonTestFixture.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextShape.h"

namespace {

using LessonTextState = LessonTestFixture;

// A text box on the lesson's first page, in a family with bold and italic members.
std::shared_ptr<QLTextShape> boxOn(QLUDocument& lesson, const QString& text)
{
    auto* layer = dynamic_cast<QLElementOwnerLayer*>(lesson.canvasRenderer()->activeCanvasPage()->activeLayer());
    EXPECT_NE(layer, nullptr);
    auto box = std::make_shared<QLTextShape>();
    box->initWithRect(QRectF(100, 100, 300, 100));
    QTextCharFormat format;
    QLTextAttributes::setFamily(format, QStringLiteral("Liberation Sans"));
    box->setTextData(QLRichText::fromPlainText(text, format));
    // A missing layer fails the test through the EXPECT above but the box is still returned, as a
    // fatal ASSERT cannot be used in a function that returns a value.
    if (layer != nullptr)
        layer->addObject(box);
    return box;
}

TEST_F(LessonTextState, TextBoxesShowTheirStatesInTheLessonsTextToolbar)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    const auto box = boxOn(*lesson, QStringLiteral("x2"));
    QLTextAttributes::changeRuns(box->text(), {0, 1}, [](QTextCharFormat& f) {
        QLTextAttributes::setBold(f, true);
        f.setFontItalic(true);
        f.setFontUnderline(true);
    });
    QLTextAttributes::changeRuns(box->text(), {1, 1}, [](QTextCharFormat& f) { QLTextAttributes::setSuperscript(f, 2); });
    // The x is bold, italic and underlined, the 2 is raised. A flag is on only when the whole
    // range has the format, so {0, 2}, which covers both letters, shows none.
    const struct {
        QLTextRange range;
        bool bold, superscript;
    } rows[] = {{{0, 1}, true, false}, {{1, 1}, false, true}, {{0, 2}, false, false}};
    for (const auto& row : rows) {
        // The trace packs the range into one number: {1, 1} reads as 11 and {0, 2} as 2.
        SCOPED_TRACE(row.range.location * 10 + row.range.length);
        box->validateTextToolsForRange(row.range);
        const QLTextAttributeState& flags = lesson->textState();
        EXPECT_EQ(flags.isBold, row.bold);
        EXPECT_EQ(flags.isItalic, row.bold);
        EXPECT_EQ(flags.isUnderline, row.bold);
        EXPECT_EQ(flags.isSuperscriptActive, row.superscript);
    }
}

TEST_F(LessonTextState, TheLessonsScriptAndBulletKindReachItsTextBoxes)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    const auto box = boxOn(*lesson, QStringLiteral("one\ntwo"));
    box->applyBulletsToText();
    EXPECT_EQ(box->string(), QStringLiteral("\t\u2022\tone\n\t\u2022\ttwo"));
    EXPECT_TRUE(lesson->textState().isNoBulletEnabled);
    // The dots go first, so that the decimal markers are set on plain lines.
    box->removeAllBullets();
    lesson->textState().selectedBulletFormat = QLTextMarkers::kDecimal;
    box->applyBulletsToText();
    EXPECT_EQ(box->string(), QStringLiteral("\t1\tone\n\t2\ttwo"));
    lesson->textState().isSuperscriptActive = true;
    box->applySuperScript();
    EXPECT_EQ(QLTextAttributes::superscript(QLTextAttributes::runs(box->text()).first().format), 2);
}

}  // namespace
