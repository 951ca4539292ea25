/*
 * Turns a table of presets into graph widgets with tooltips and thumbnails, and describes the
 * fields and switches with which a teacher changes a graph. The first table row also supplies the
 * default widget and the one for the custom pane. Edits from the pane copy the graph's values,
 * change one and set the whole copy back; ranges, steps and divisions pass through the graph's own
 * validation on the way, while the hide switches are stored directly.
 */
#include "teaching/QLGraphWizard.h"

#include "teaching/QLDrawableGraph.h"
#include "teaching/QLWidgetCustomPane.h"
#include "teaching/QLWizardNumberFormatters.h"

#include <cmath>

namespace {

struct GraphPreset {
    double startX, endX, startY, endY, stepX, stepY;
    unsigned divisionsX, divisionsY;
    // Drives both hideLabels and hideNumbers, which the pane's switches can set apart from each
    // other.
    bool hidden;
    const char* thumbnail;
    const char* tooltip;
    // The tooltip is filled with the X range.
    bool ranged;
};

// Both texts take whole numbers, start before end. They are also lookup keys of the string table,
// so a changed text needs a changed table entry.
const char* const kRanged = "Graph with range from %1$d to %2$d";
const char* const kBlank = "Graph with no title and range from %1$d to %2$d";

// Row order is display order, and row 0 is also the source of both default widgets. The steps fit
// the ranges: 0 to 100 by 10 gives 10 steps, and -360 to 360 by 60 gives 12.
const GraphPreset kGraphPresets[] = {
    {0, 10, 0, 10, 1, 1, 1, 1, true, "blank 0-10.png", kBlank, true},
    {0, 5, 0, 5, 1, 1, 1, 1, false, "0-5.png", kRanged, true},
    {0, 10, 0, 10, 1, 1, 1, 1, false, "0-10.png", kRanged, true},
    {0, 20, 0, 20, 2, 2, 1, 1, false, "0-20.png", kRanged, true},
    {0, 100, 0, 100, 10, 10, 1, 1, false, "0-100.png", kRanged, true},
    {-10, 10, -10, 10, 1, 1, 1, 1, false, "-10-10.png", kRanged, true},
    {-10, 10, -10, 10, 1, 1, 1, 1, true, "blank -10-10.png", kBlank, true},
    {-360, 360, -1, 1, 60, 0.1, 2, 1, false, "y=sin(x).png", "Graph for equation y=sin(x)", false},
    {-10, 10, 0, 100, 1, 10, 1, 1, false, "y=x\u02DD2.png", "Graph for equation y=x^2", false},
};

std::shared_ptr<QLDrawableGraph> graph(const GraphPreset& preset)
{
    // Values not set here keep what QLGraphValues starts with. No rectangle is given either;
    // QLNativeWidgetPlacement::layOut initialises a soft-grouping widget whose outline is still
    // empty.
    QLGraphValues values;
    values.startX = preset.startX;
    values.endX = preset.endX;
    values.startY = preset.startY;
    values.endY = preset.endY;
    values.stepX = preset.stepX;
    values.stepY = preset.stepY;
    values.divisionsX = preset.divisionsX;
    values.divisionsY = preset.divisionsY;
    values.hideLabels = values.hideNumbers = preset.hidden;
    auto made = std::make_shared<QLDrawableGraph>();
    made->setValues(values);
    return made;
}

QLDrawableGraph& asGraph(QLDrawableMathsWidget& widget)
{
    return static_cast<QLDrawableGraph&>(widget);
}

const QLGraphValues& graphValuesOf(const QLDrawableMathsWidget& widget)
{
    return static_cast<const QLDrawableGraph&>(widget).values();
}

// The upper limit of one million is shared; callers choose the lower one, -1e6 for range ends and
// 0 for steps.
QLComponentNumberFormatter* graphFormatter(double minimum)
{
    auto* formatter = new QLGraphComponentNumberFormatter;
    formatter->setMinimum(minimum);
    formatter->setMaximum(1e6);
    return formatter;
}

// A range or step field of an axis, committed through the graph's validation.
QLWidgetCustomPane::Field axisField(const char* key, const char* label, double QLGraphValues::*part,
                                    double (QLDrawableGraph::*validate)(bool, double) const, bool xAxis, double minimum)
{
    return {QString::fromLatin1(key), QLNativeWidgetWizard::localizedFormat(label),
            [minimum] { return graphFormatter(minimum); },
            [part](const QLDrawableMathsWidget& widget) { return graphValuesOf(widget).*part; },
            [part, validate, xAxis](QLDrawableMathsWidget& widget, double value) {
                QLDrawableGraph& target = asGraph(widget);
                QLGraphValues values = target.values();
                // The validator runs on the graph before the change, so it sees the old values of
                // the other fields, and its result is stored rather than the typed number. xAxis
                // tells it which axis is meant.
                values.*part = (target.*validate)(xAxis, value);
                target.setValues(values);
            }};
}

QLWidgetCustomPane::Field divisionsField(const char* key, const char* label, unsigned QLGraphValues::*part, bool xAxis)
{
    return {QString::fromLatin1(key), QLNativeWidgetWizard::localizedFormat(label),
            [] {
                auto* formatter = new QLFractionComponentNumberFormatter;
                formatter->setMinimum(1);
                formatter->setMaximum(10);
                return formatter;
            },
            [part](const QLDrawableMathsWidget& widget) { return double(graphValuesOf(widget).*part); },
            [part, xAxis](QLDrawableMathsWidget& widget, double value) {
                QLDrawableGraph& target = asGraph(widget);
                QLGraphValues values = target.values();
                // The conversion to unsigned drops a fractional part, 4.8 becoming 4, and needs a
                // value that is not negative; the formatter's minimum of 1 sets that bound.
                values.*part = target.validateDivisions(xAxis, unsigned(value));
                target.setValues(values);
            }};
}

QLWidgetCustomPane::Switch hiding(const char* key, const char* label, bool QLGraphValues::*part)
{
    return {QString::fromLatin1(key), QLNativeWidgetWizard::localizedFormat(label),
            [part](const QLDrawableMathsWidget& widget) { return graphValuesOf(widget).*part; },
            [part](QLDrawableMathsWidget& widget, bool hidden) {
                QLGraphValues values = asGraph(widget).values();
                values.*part = hidden;
                asGraph(widget).setValues(values);
            }};
}

}  // namespace

QLGraphWizardWindowController::QLGraphWizardWindowController()
{
    for (const GraphPreset& preset : kGraphPresets) {
        auto made = graph(preset);
        // The table holds doubles but the ranged texts expect integers, so the X ends are
        // converted first: -10 and 10 give "Graph with range from -10 to 10". The other tooltips
        // have no placeholders and get no arguments.
        made->setTooltip(preset.ranged ? QLNativeWidgetWizard::localizedFormat(
                                             preset.tooltip, {qint64(std::trunc(preset.startX)), qint64(std::trunc(preset.endX))})
                                       : QLNativeWidgetWizard::localizedFormat(preset.tooltip));
        addReadyMadeWidget(made, QString::fromUtf8(preset.thumbnail));
    }
}

std::unique_ptr<QLWidgetCustomPane> QLGraphWizardWindowController::customWidgetViewController() const
{
    // The flag and the member pointer of a field must name the same axis, since nothing else ties
    // them together: true goes with the X members, false with the Y members.
    return std::make_unique<QLWidgetCustomPane>(
        std::vector<QLWidgetCustomPane::Field>{
            axisField("startNumberX", "X from", &QLGraphValues::startX, &QLDrawableGraph::validateStart, true, -1e6),
            axisField("endNumberX", "X to", &QLGraphValues::endX, &QLDrawableGraph::validateEnd, true, -1e6),
            axisField("stepCountX", "X step", &QLGraphValues::stepX, &QLDrawableGraph::validateStep, true, 0),
            divisionsField("divisionsNumberX", "X divisions", &QLGraphValues::divisionsX, true),
            axisField("startNumberY", "Y from", &QLGraphValues::startY, &QLDrawableGraph::validateStart, false, -1e6),
            axisField("endNumberY", "Y to", &QLGraphValues::endY, &QLDrawableGraph::validateEnd, false, -1e6),
            axisField("stepCountY", "Y step", &QLGraphValues::stepY, &QLDrawableGraph::validateStep, false, 0),
            divisionsField("divisionsNumberY", "Y divisions", &QLGraphValues::divisionsY, false)},
        std::vector<QLWidgetCustomPane::Switch>{hiding("hideNumbers", "Hide numbers", &QLGraphValues::hideNumbers),
                                                hiding("hideLabels", "Hide labels", &QLGraphValues::hideLabels)});
}

QString QLGraphWizardWindowController::windowTitle() const
{
    return QLNativeWidgetWizard::localizedFormat("Graphs");
}

int QLGraphWizard::type() const
{
    return kQLWidgetTypeGraph;
}

std::shared_ptr<QLDrawableMathsWidget> QLGraphWizard::defaultWidget() const
{
    return graph(kGraphPresets[0]);
}

std::shared_ptr<QLDrawableMathsWidget> QLGraphWizard::defaultCustomWidget() const
{
    // Works on a copy of the row, since the table is constant and the preset itself must stay
    // blank.
    GraphPreset shown = kGraphPresets[0];
    shown.hidden = false;
    return graph(shown);
}

std::unique_ptr<QLNativeWidgetWizardController> QLGraphWizard::makeWindowController() const
{
    return std::make_unique<QLGraphWizardWindowController>();
}
