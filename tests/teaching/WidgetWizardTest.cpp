/*
 * Checks the widget wizards that the factory hands out by type number, and the placement step that
 * sizes a maths widget for a page and makes its labels. AlertScript plays the user: it takes a
 * list of button actions, a dialog uses up the next one, and what was shown is recorded for the
 * test to count. The answers must therefore be listed in the order in which the dialogs open. A
 * wizard gives back a shared pointer, which is null when the dialog was left without OK.
 */
#include "canvas/QLLessonServices.h"
#include "drawables/QLDrawableShape.h"
#include "support/AlertScript.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLNativeWidgetPlacement.h"
#include "teaching/QLNativeWidgetWizard.h"
#include "teaching/QLTextLabel.h"

#include <gtest/gtest.h>

namespace {

using testsupport::AlertScript;

TEST(WidgetWizards, OneForEachOfTheFourTypes)
{
    // The loop goes one step past each end of the valid range, so 0 and 5 must give no wizard,
    // while 1 to 4 give one whose default widget reports the same type number.
    for (int type = 0; type <= 5; ++type) {
        const std::unique_ptr<QLNativeWidgetWizard> wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(type);
        EXPECT_EQ(wizard != nullptr, type >= 1 && type <= 4) << type;
        if (wizard != nullptr) {
            ASSERT_NE(wizard->defaultWidget(), nullptr);
            EXPECT_EQ(wizard->defaultWidget()->type(), type);
            EXPECT_TRUE(wizard->defaultWidget()->hasDrawableValues()) << type;
        }
    }
}

TEST(WidgetWizards, ANewWidgetIsTheDefaultOnOkAndNothingOnCancelOrTheCloseBox)
{
    AlertScript script({QStringLiteral("ok:")});
    // The wizard is a temporary that is gone after this statement, so the returned pointer has to
    // keep the widget alive by itself.
    std::shared_ptr<QLDrawableMathsWidget> made = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine)->nativeWidget();
    ASSERT_NE(made, nullptr);
    const auto* line = dynamic_cast<QLDrawableNumberLine*>(made.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startNumber(), -10.0);
    EXPECT_EQ(line->endNumber(), 10.0);
    EXPECT_EQ(line->stepCount(), 1.0);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().first().title, QStringLiteral("Number lines"));
    EXPECT_EQ(script.shown().first().layout, QStringLiteral("QLNativeWidgetWizard"));

    // New answers do not clear the record of dialogs shown: one from the OK above plus these two
    // makes the 3 checked below.
    script.answerWith({QStringLiteral("cancel:"), AlertScript::kCloseBox});
    EXPECT_EQ(QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeFraction)->nativeWidget(), nullptr);
    EXPECT_EQ(QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeFraction)->nativeWidget(), nullptr);
    EXPECT_EQ(script.shown().size(), 3);
}

TEST(WidgetWizards, EditingGivesACopyAndLeavesTheWidgetAsItWas)
{
    // The fraction is edited twice, so the first dialog takes the OK and the second the cancel.
    AlertScript script({QStringLiteral("ok:"), QStringLiteral("cancel:")});
    QLDrawableFractions fraction;
    fraction.initWithRect(QRectF(10, 10, 100, 133));
    fraction.setValues({2, 3, 4});
    const std::unique_ptr<QLNativeWidgetWizard> wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeFraction);
    const std::shared_ptr<QLDrawableMathsWidget> copy = wizard->editWidget(fraction);
    ASSERT_NE(copy, nullptr);
    // A different address with equal values is what proves a copy; with the same address, a later
    // change to the result would also reach the original.
    EXPECT_NE(copy.get(), &fraction);
    EXPECT_TRUE(copy->isEqualToWidget(fraction));
    EXPECT_EQ(QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeFraction)->editWidget(fraction), nullptr);
    EXPECT_EQ(fraction.values().wholeNumber, 2);
}

TEST(WidgetWizards, APlacedNumberLineComesAtItsSizeWithItsLabelsNamed)
{
    auto line = std::dynamic_pointer_cast<QLDrawableMathsWidget>(
        QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine)->defaultWidget());
    const QSizeF page(1024, 768);
    const QLNativeWidgetWizards::Widget placed = QLNativeWidgetPlacement::layOut(line, QPointF(500, 400), page);
    // Placement hands back the very object it was given and sizes it in place, which is why the
    // checks that follow read from line.
    ASSERT_EQ(placed.widget, line);
    EXPECT_EQ(line->size(), line->defaultSizeForPageSize(page));
    EXPECT_EQ(line->originalSize(), line->size());
    ASSERT_FALSE(placed.labels.isEmpty());
    ASSERT_TRUE(line->childerenIDArray().has_value());
    QStringList ids;
    for (const auto& label : placed.labels)
        ids << label->elementID();
    // The comparison depends on order, so the widget must list the label IDs in the same sequence
    // as the returned labels.
    EXPECT_EQ(*line->childerenIDArray(), ids);
    // The labels run along the widget centred on the point.
    const double left = 500 - line->size().width() / 2;
    // Only the x positions are checked: with a width of 400, for example, they would have to lie
    // between 300 and 700.
    for (const auto& label : placed.labels) {
        EXPECT_GE(label->location().x(), left);
        EXPECT_LE(label->location().x(), left + line->size().width());
    }

    auto fraction = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeFraction)->defaultWidget();
    // A fraction is laid out without labels, and a null widget passes through as a null result.
    EXPECT_TRUE(QLNativeWidgetPlacement::layOut(fraction, QPointF(500, 400), page).labels.isEmpty());
    EXPECT_EQ(QLNativeWidgetPlacement::layOut(nullptr, QPointF(), page).widget, nullptr);
}

TEST(WidgetWizards, AChangeOfSettingsGivesTheChangedCopyLaidOutOnlyForMathsWidgets)
{
    // There are three answers for four edits, because the rectangle further down must not open a
    // dialog.
    AlertScript script({QStringLiteral("ok:"), QStringLiteral("ok:"), QStringLiteral("cancel:")});
    QLNativeWidgetPlacement placement;
    const QSizeF page(1024, 768);
    auto line = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine)->defaultWidget();
    // This size is set by hand so that the copy's page-dependent size can be told apart from it;
    // the original must still be 200 by 40 at the end.
    line->initWithRect(QRectF(10, 10, 200, 40));
    const QLNativeWidgetWizards::Widget changed = placement.editNativeWidget(*line, QPointF(500, 400), page);
    ASSERT_NE(changed.widget, nullptr);
    EXPECT_NE(changed.widget, line);
    const auto* changedLine = dynamic_cast<const QLDrawableMathsWidget*>(changed.widget.get());
    ASSERT_NE(changedLine, nullptr);
    EXPECT_TRUE(changedLine->isEqualToWidget(*line));
    EXPECT_EQ(changed.widget->size(), line->defaultSizeForPageSize(page));
    EXPECT_FALSE(changed.labels.isEmpty());
    EXPECT_EQ(line->size(), QSizeF(200, 40));

    QLDrawableFractions fraction;
    fraction.initWithRect(QRectF(10, 10, 100, 133));
    fraction.setValues({2, 3, 4});
    const QLNativeWidgetWizards::Widget changedFraction = placement.editNativeWidget(fraction, QPointF(), page);
    ASSERT_NE(changedFraction.widget, nullptr);
    const auto* changedParts = dynamic_cast<const QLDrawableFractions*>(changedFraction.widget.get());
    ASSERT_NE(changedParts, nullptr);
    EXPECT_EQ(changedParts->size(), changedParts->originalSize());
    EXPECT_EQ(changedParts->values().numerator, 3);
    EXPECT_TRUE(changedFraction.labels.isEmpty());

    QLDrawableShape rectangle;
    rectangle.initWithRect(QRectF(0, 0, 50, 50));
    // A plain shape gives a null result without using up an answer. The count stays at 2, and the
    // cancel is left for the next call, which raises it to 3.
    EXPECT_EQ(placement.editNativeWidget(rectangle, QPointF(), page).widget, nullptr);
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(placement.editNativeWidget(fraction, QPointF(), page).widget, nullptr);
    EXPECT_EQ(script.shown().size(), 3);
}

}  // namespace
