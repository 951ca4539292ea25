/*
 * Supplies the ready-made number grids and the custom grid form of the teaching wizard. A table
 * row becomes a grid widget through one helper, which the preset list and the default widget
 * share. The controller's constructor gives each widget a tooltip and a thumbnail name, either
 * fixed in the table or computed from the widget's values, and hands it to the base class. The
 * custom form reads and writes the same values through small lambdas, one member at a time.
 */
#include "teaching/QLNumberGridWizard.h"

#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLWidgetCustomPane.h"
#include "teaching/QLWizardNumberFormatters.h"

namespace {

struct GridPreset {
    int start, step, rows, columns, gridType;
    // Null for the computed texts.
    const char* thumbnail;
    // Read only when thumbnail is set, so the computed rows can leave it null.
    const char* tooltip;
    // Fills the %d of the tooltip; 0 means that the text takes no number.
    int tooltipNumber;
};

// The first row is also the default widget, so a row put before it changes what
// QLNumberGridWizard::defaultWidget returns.
const GridPreset kGridPresets[] = {
    {1, 1, 10, 10, 0, nullptr, nullptr, 0},
    {1, 1, 5, 10, 0, nullptr, nullptr, 0},
    {0, 1, 10, 10, 0, nullptr, nullptr, 0},
    {101, 1, 10, 10, 0, nullptr, nullptr, 0},
    {2, 2, 10, 10, 0, "even numbers.png", "Number grid of even numbers", 0},
    {1, 2, 10, 10, 0, "odd numbers.png", "Number grid of odd numbers", 0},
    {1, 0, 8, 8, 1, "prime numbers.png", "Number grid of prime numbers", 0},
    {1, 0, 11, 11, 2, "multiplication to 100.png", "Number grid of multiplication of %d", 100},
    {1, 0, 13, 13, 3, "multiplication to 144.png", "Number grid of multiplication of %d", 144},
};

// Each call makes a fresh widget, so editing one grid leaves the preset and other grids from the
// same row as they were.
std::shared_ptr<QLDrawableNumberGrid> grid(const GridPreset& preset)
{
    auto made = std::make_shared<QLDrawableNumberGrid>();
    made->setValues(QLNumberGridValues{preset.start, preset.step, preset.rows, preset.columns, false, std::nullopt});
    made->setGridType(preset.gridType);
    return made;
}

// The cast is unchecked: the widget must be a QLDrawableNumberGrid. The pane's callbacks take the
// base type, so the pane must be given grids.
QLDrawableNumberGrid& asGrid(QLDrawableMathsWidget& widget)
{
    return static_cast<QLDrawableNumberGrid&>(widget);
}

const QLNumberGridValues& gridValuesOf(const QLDrawableMathsWidget& widget)
{
    return static_cast<const QLDrawableNumberGrid&>(widget).values();
}

// The fourth preset gives 101 + 10 x 10 x 1 - 1 = 200. The presets that use this number have step
// 1.
int lastNumber(const QLNumberGridValues& values)
{
    return values.startNumber + values.rows * values.columns * values.stepNumber - 1;
}

// Builds one field of the form from a pointer to member, so one getter and one setter serve start,
// step, rows and columns. The bounds go to the formatter; the setter does not check them again.
QLWidgetCustomPane::Field gridField(const char* key, const char* label, int QLNumberGridValues::*part, double minimum,
                                    double maximum)
{
    return {QString::fromLatin1(key), QLNativeWidgetWizard::localizedFormat(label),
            [minimum, maximum] {
                auto* formatter = new QLGridComponentNumberFormatter;
                formatter->setMinimum(minimum);
                formatter->setMaximum(maximum);
                return formatter;
            },
            [part](const QLDrawableMathsWidget& widget) { return double(gridValuesOf(widget).*part); },
            [part](QLDrawableMathsWidget& widget, double value) {
                QLDrawableNumberGrid& target = asGrid(widget);
                // The values are copied whole, changed in one member and set back, so that the
                // other members are kept.
                QLNumberGridValues values = target.values();
                // Every value is cut to int, so 2.7 becomes 2; the step then goes through the
                // widget's own check as well.
                values.*part = part == &QLNumberGridValues::stepNumber ? target.validateStepNumber(int(value)) : int(value);
                target.setValues(values);
                // Editing a field makes a plain run of numbers: a grid of type 1, 2 or 3, as the
                // last presets have, goes back to type 0.
                target.setGridType(0);
            }};
}

}  // namespace

QLNumberGridWizardWindowController::QLNumberGridWizardWindowController()
{
    for (const GridPreset& preset : kGridPresets) {
        auto made = grid(preset);
        // Null marks a computed row. Its name comes from the values grid() has already set: start
        // 0, step 1, 10 x 10 gives "0 to 99.png".
        if (preset.thumbnail == nullptr) {
            setTooltipForNumberGrid(*made);
            addReadyMadeWidget(made, thumbnailImageNameForNumberGrid(*made));
        } else {
            made->setTooltip(preset.tooltipNumber != 0
                                 ? QLNativeWidgetWizard::localizedFormat(preset.tooltip, {preset.tooltipNumber})
                                 : QLNativeWidgetWizard::localizedFormat(preset.tooltip));
            addReadyMadeWidget(made, QString::fromUtf8(preset.thumbnail));
        }
    }
}

QString QLNumberGridWizardWindowController::thumbnailImageNameForNumberGrid(const QLDrawableNumberGrid& grid)
{
    const QLNumberGridValues& values = grid.values();
    return QStringLiteral("%1 to %2.png").arg(values.startNumber).arg(lastNumber(values));
}

void QLNumberGridWizardWindowController::setTooltipForNumberGrid(QLDrawableNumberGrid& grid)
{
    const QLNumberGridValues& values = grid.values();
    // The step is part of the key, so step 2 asks for NW_NumberGrid_2. An entry is text and takes
    // the %3$@ format, the bare number takes %3$d; format and argument type must change together.
    const std::optional<QString> entry =
        QLNativeWidgetWizard::tableEntry(QStringLiteral("NW_NumberGrid_%1").arg(values.stepNumber));
    grid.setTooltip(entry ? QLNativeWidgetWizard::localizedFormat(
                                "Number grid with range from %1$d to %2$d with step value %3$@",
                                {values.startNumber, lastNumber(values), *entry})
                          : QLNativeWidgetWizard::localizedFormat(
                                "Number grid with range from %1$d to %2$d with step value %3$d",
                                {values.startNumber, lastNumber(values), values.stepNumber}));
}

std::unique_ptr<QLWidgetCustomPane> QLNumberGridWizardWindowController::customWidgetViewController() const
{
    // Rows and columns run from 1 to 20, so within these bounds a grid has between 1 and 400
    // cells.
    return std::make_unique<QLWidgetCustomPane>(
        std::vector<QLWidgetCustomPane::Field>{
            gridField("startNumber", "Start", &QLNumberGridValues::startNumber, -999, 999),
            gridField("stepNumber", "Step", &QLNumberGridValues::stepNumber, -99, 99),
            gridField("noOfRows", "Rows", &QLNumberGridValues::rows, 1, 20),
            gridField("noOfColumns", "Columns", &QLNumberGridValues::columns, 1, 20)},
        std::vector<QLWidgetCustomPane::Switch>{
            {QStringLiteral("hideNumbers"), QLNativeWidgetWizard::localizedFormat("Hide numbers"),
             [](const QLDrawableMathsWidget& widget) { return gridValuesOf(widget).hideNumbers; },
             [](QLDrawableMathsWidget& widget, bool hidden) {
                 // Unlike the fields, the switch does not reset the grid type.
                 QLNumberGridValues values = asGrid(widget).values();
                 values.hideNumbers = hidden;
                 asGrid(widget).setValues(values);
             }}});
}

QString QLNumberGridWizardWindowController::windowTitle() const
{
    return QLNativeWidgetWizard::localizedFormat("Number grids");
}

int QLNumberGridWizard::type() const
{
    return kQLWidgetTypeNumberGrid;
}

std::shared_ptr<QLDrawableMathsWidget> QLNumberGridWizard::defaultWidget() const
{
    return grid(kGridPresets[0]);
}

std::unique_ptr<QLNativeWidgetWizardController> QLNumberGridWizard::makeWindowController() const
{
    return std::make_unique<QLNumberGridWizardWindowController>();
}
