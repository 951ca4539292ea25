// The thumbnails that widgets render for the wizards' panes.

#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLFractionsWizard.h"
#include "teaching/QLWidgetCustomPane.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the thumbnails of number lines through their layout, which lists ticks, number texts and
// image size and can be tested without reading pixels. layoutOf builds a line and returns that
// layout. The last test edits a fraction in its wizard pane and follows the change to its values,
// thumbnail and size.
QLDrawableNumberLine::ThumbnailLayout layoutOf(double start, double end, double step, bool hidden = false)
{
    QLDrawableNumberLine line;
    line.setValues({start, end, step, hidden, std::nullopt});
    return line.thumbnailLayout();
}

TEST(NumberLineThumbnail, ALongLineIsThinnedTo200TicksAnd500Wide)
{
    const auto layout = layoutOf(0, 1000, 1);
    EXPECT_EQ(layout.ticks.size(), 200);
    EXPECT_EQ(layout.imageSize.width(), 500);
    // 0 to 1000 by 1 would be 1001 ticks. With 200 kept, the second number is 5 instead of 1.
    EXPECT_EQ(layout.numbers.value(1).second, QStringLiteral("5"));
    QLDrawableNumberLine line;
    line.setValues({0, 1000, 1, false, std::nullopt});
    EXPECT_EQ(line.createThumbnailImage().width(), 500);
}

TEST(NumberLineThumbnail, NumbersTakeThePrecisionOfStartAndStep)
{
    const auto layout = layoutOf(0.5, 2, 0.25);
    // A range of 1.5 in steps of 0.25 has six steps and so seven ticks. The step's two decimals
    // also apply to the whole numbers, as in "1.00".
    ASSERT_EQ(layout.ticks.size(), 7);
    QStringList texts;
    for (const auto& number : layout.numbers)
        texts << number.second;
    EXPECT_EQ(texts, QStringList({"0.50", "0.75", "1.00", "1.25", "1.50", "1.75", "2.00"}));
    // Hiding the numbers empties their list but leaves the seven ticks.
    EXPECT_TRUE(layoutOf(0.5, 2, 0.25, true).numbers.isEmpty());
    EXPECT_EQ(layoutOf(0.5, 2, 0.25, true).ticks.size(), 7);
}

TEST(NumberLineThumbnail, AStepOfZeroOrTooFineForItsTextDrawsNoneAndDividesByNothing)
{
    QLDrawableNumberLine line;
    line.setValues({0, 10, 0, false, std::nullopt});
    EXPECT_TRUE(line.createThumbnailImage().isNull());
    EXPECT_TRUE(line.thumbnailLayout().ticks.isEmpty());
    // A step that single precision shows as 0: the layout's ticks are counted.
    const auto fine = layoutOf(0, 1e-49, 1e-50);
    EXPECT_EQ(fine.ticks.size(), QLWidgetLayouts::numberLineTicks({0, 1e-49, 1e-50, false, std::nullopt}).size());
    EXPECT_FALSE(fine.ticks.isEmpty());
}

TEST(FractionPane, AFractionEditedInItsPaneRenewsLayoutThumbnailAndSize)
{
    auto fraction = std::make_shared<QLDrawableFractions>();
    fraction->setValues({0, 1, 2});
    const QSizeF before = fraction->size();
    const QLFractionsWizardWindowController dialog;
    const std::unique_ptr<QLWidgetCustomPane> pane = dialog.customWidgetViewController();
    pane->view();
    int told = 0;
    fraction->didBeginEditing([&] {
        ++told;
        pane->refresh();
    });
    pane->setRepresentedObject(fraction);
    QLineEdit* numerator = pane->field(QStringLiteral("numerator"));
    numerator->selectAll();
    QTest::keyClicks(numerator, QStringLiteral("12"));
    QTest::keyClick(numerator, Qt::Key_Return);
    fraction->didEndEditing();
    EXPECT_EQ(fraction->values().numerator, 12);
    // Two digits were typed but the change is told once, when Return commits it.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(fraction->thumbnail().isNull());
    EXPECT_EQ(fraction->size(), fraction->originalSize());
    EXPECT_GT(fraction->size().width(), before.width());
    // After didEndEditing a change no longer reaches the callback, so the count stays at 1.
    fraction->setValues({0, 1, 3});
    EXPECT_EQ(told, 1);
}

}  // namespace
