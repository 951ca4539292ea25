// The wizards' presets: their lists, tooltips and thumbnail names.

#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLFractionsWizard.h"
#include "teaching/QLGraphWizard.h"
#include "teaching/QLNumberGridWizard.h"
#include "teaching/QLNumberLineWizard.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/thumbnails/QLNativeWidgetThumbnails.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Checks the ready-made widgets that the four wizards offer: how many there are, which widgets
// count as one of them, and what tooltips, thumbnail names and pictures they have. The tests reach
// presets by their position in the list, so the expected texts depend on its order. Tooltips and
// names contain numbers, and the tests of these set the default QLocale first; it is shared by the
// whole process, so the locale test puts it back to C. The last test loads the thumbnails before
// it asks for any picture.
std::shared_ptr<QLDrawableFractions> fraction(int whole, int numerator, int denominator)
{
    auto made = std::make_shared<QLDrawableFractions>();
    made->setValues({whole, numerator, denominator});
    return made;
}

TEST(WidgetPresets, EachTypeHasItsPresetsAndTellsThem)
{
    EXPECT_EQ(QLFractionsWizardWindowController().readyMadeWidgets().size(), 19);
    EXPECT_EQ(QLGraphWizardWindowController().readyMadeWidgets().size(), 9);
    EXPECT_EQ(QLNumberGridWizardWindowController().readyMadeWidgets().size(), 9);
    EXPECT_EQ(QLNumberLineWizardWindowController().readyMadeWidgets().size(), 9);

    const QLFractionsWizardWindowController fractions;
    // The last value tells whether the wizard should know the fraction. 2/4 and 5/10 are in its
    // list; 1/6, a numerator of 0, a full 3/3 and anything tried with a whole number are not.
    for (const auto& [whole, numerator, denominator, preset] :
         {std::tuple{0, 2, 4, true}, {0, 5, 10, true}, {0, 1, 6, false}, {0, 0, 2, false}, {0, 3, 3, false}, {1, 1, 2, false}})
        EXPECT_EQ(fractions.isReadyMadeWidget(*fraction(whole, numerator, denominator)), preset)
            << whole << " " << numerator << "/" << denominator;
    EXPECT_EQ(fractions.readyMadeWidgets()[0]->tooltip(), QStringLiteral("Fraction with numerator 1 and denominator 2"));

    const QLNumberLineWizardWindowController lines;
    auto pasteable = std::make_shared<QLDrawableNumberLine>();
    // A new object with the values of the preset from 0 to 1 by 0.1 is recognised, so the match
    // goes by values and not by identity. From 0 to 7 by 1 matches none.
    pasteable->setValues({0, 1, 0.1, false, std::nullopt});
    EXPECT_TRUE(lines.isReadyMadeWidget(*pasteable));
    pasteable->setValues({0, 7, 1, false, std::nullopt});
    EXPECT_FALSE(lines.isReadyMadeWidget(*pasteable));
}

TEST(WidgetPresets, TooltipsTellTheRangesAndSteps)
{
    // Numbers in tooltips follow the user's locale: these are the English ones.
    QLocale::setDefault(QLocale::c());
    const QLGraphWizardWindowController graphs;
    EXPECT_EQ(graphs.readyMadeWidgets()[5]->tooltip(), QStringLiteral("Graph with range from -10 to 10"));
    EXPECT_EQ(graphs.readyMadeWidgets()[0]->tooltip(), QStringLiteral("Graph with no title and range from 0 to 10"));
    EXPECT_EQ(graphs.readyMadeWidgets()[8]->tooltip(), QStringLiteral("Graph for equation y=x^2"));

    const QLNumberGridWizardWindowController grids;
    EXPECT_EQ(grids.readyMadeWidgets()[0]->tooltip(), QStringLiteral("Number grid with range from 1 to 100 with step value 1"));
    EXPECT_EQ(grids.readyMadeWidgets()[7]->tooltip(), QStringLiteral("Number grid of multiplication of 100"));
    // Made by hand instead of taken from the list: the static tooltip setter also works on grids
    // that are no presets, and it tells a step of 10 in words.
    QLDrawableNumberGrid tens;
    tens.setValues({10, 10, 10, 10, false, std::nullopt});
    QLNumberGridWizardWindowController::setTooltipForNumberGrid(tens);
    EXPECT_EQ(tens.tooltip(), QStringLiteral("Number grid with range from 10 to 1009 with step value ten (counting in tens)"));

    const QLNumberLineWizardWindowController lines;
    EXPECT_EQ(lines.readyMadeWidgets()[1]->tooltip(), QStringLiteral("Number line with range from 0 to 1 with step value 0.1"));
    // 0.25 is told as "a quarter", whereas the preset's 0.1 above stays a number.
    QLDrawableNumberLine quarters;
    quarters.setValues({0, 2, 0.25, false, std::nullopt});
    QLNumberLineWizardWindowController::setTooltipForNumberLine(quarters);
    EXPECT_EQ(quarters.tooltip(), QStringLiteral("Number line with range from 0 to 2 with step value a quarter"));
}

TEST(WidgetPresets, NumberLineNamesWriteTheStepWithAPointInAnyLocale)
{
    // The names of the presets at positions 0, 1 and 6. They are file names, so 0.1 must keep its
    // point under any locale.
    const QStringList expected{"-10_to_10_by_1.png", "0_to_1_by_0.1.png", "0_to_1000_by_100.png"};
    // German writes a decimal comma, which would turn up in the names if they followed the default
    // locale.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const QLNumberLineWizardWindowController lines;
        // The cast needs no check because this wizard's list holds number lines only.
        const auto name = [&](int index) {
            return QLNumberLineWizardWindowController::thumbnailImageNameForNumberLine(
                static_cast<const QLDrawableNumberLine&>(*lines.readyMadeWidgets()[index]));
        };
        EXPECT_EQ(QStringList({name(0), name(1), name(6)}), expected) << locale.name().toStdString();
    }
    // Relies on the German locale that the loop set last: this function does follow the locale and
    // gives a comma. Resetting to C before this line would change the answer.
    EXPECT_EQ(QLNumberLineWizardWindowController::stringFromFloat64ForStepValue(0.1), QStringLiteral("0,1"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(QLNumberLineWizardWindowController::stringFromFloat64(0.0), QStringLiteral("0"));
    // Negative zero must not show its sign.
    EXPECT_EQ(QLNumberLineWizardWindowController::stringFromFloat64(-0.0), QStringLiteral("0"));
}

}  // namespace

namespace {

TEST(WidgetPresets, AGridReadFromALessonTakesItsTypeFromItsColumnsAndIsAPresetAgain)
{
    const QLNumberGridWizardWindowController grids;
    // With a step of 0, grids of 8, 11 and 13 columns get types 1, 2 and 3. With 9 columns, or
    // with 8 columns and a step of 1, the type stays 0 and the grid is no preset.
    const struct {
        int step, columns, gridType;
        bool preset;
    } cases[] = {{0, 8, 1, true}, {0, 11, 2, true}, {0, 13, 3, true}, {0, 9, 0, false}, {1, 8, 0, false}};
    for (const auto& each : cases) {
        // No type is passed in: makeNumberGrid works it out from the step and the columns. The
        // column count also serves as the row count.
        const auto made = std::static_pointer_cast<QLDrawableNumberGrid>(
            QLTeachingObjects().makeNumberGrid({1, each.step, each.columns, each.columns, false, std::nullopt}));
        EXPECT_EQ(made->gridType(), each.gridType) << each.columns;
        EXPECT_EQ(grids.isReadyMadeWidget(*made), each.preset) << each.columns;
    }
}

}  // namespace

namespace {

TEST(WidgetPresets, EveryThumbnailNameLoadsAPicture)
{
    loadNativeWidgetThumbnails();
    // The order matters, as the checks at the end address the graph wizard as 1 and the number
    // grid wizard as 2.
    const std::unique_ptr<QLNativeWidgetWizardController> controllers[] = {
        std::make_unique<QLFractionsWizardWindowController>(), std::make_unique<QLGraphWizardWindowController>(),
        std::make_unique<QLNumberGridWizardWindowController>(), std::make_unique<QLNumberLineWizardWindowController>()};
    int pictures = 0;
    for (const auto& controller : controllers)
        for (qsizetype index = 0; index < controller->readyMadeWidgets().size(); ++index) {
            EXPECT_FALSE(controller->readyMadeWidgets()[index]->thumbnail().isNull())
                << controller->thumbnailNames()[index].toStdString();
            ++pictures;
        }
    // 19 fractions and 9 each of graphs, grids and lines. Without this count, empty lists would
    // pass the loop unnoticed.
    EXPECT_EQ(pictures, 46);
    EXPECT_TRUE(controllers[1]->thumbnailNames().contains(QString::fromUtf8("y=x\u02DD2.png")));
    EXPECT_TRUE(controllers[2]->thumbnailNames().contains(QStringLiteral("101 to 200.png")));
}

}  // namespace
