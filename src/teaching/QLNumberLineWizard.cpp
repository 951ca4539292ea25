/*
 * Supplies the ready-made number lines and the custom line form of the teaching wizard. Table rows
 * become widgets through one helper; the constructor then derives each tooltip and thumbnail name
 * from the widget itself, so both follow the table. Both use one number formatter, which writes in
 * the default locale. In the custom form, each typed number passes one of the widget's validate
 * methods before it is stored.
 */
#include "teaching/QLNumberLineWizard.h"

#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLNumberLinePreviewBgView.h"
#include "teaching/QLWidgetCustomPane.h"
#include "teaching/QLWizardNumberFormatters.h"

#include <QLocale>

namespace {

struct LinePreset {
    double start, end, step;
};

// The first row doubles as the default widget. The third number is the step size, which the widget
// keeps as stepCount: 0.1 for the line from 0 to 1, not the 10 steps it takes.
const LinePreset kLinePresets[] = {{-10, 10, 1}, {0, 1, 0.1},   {0, 10, 1},   {0, 20, 1},  {0, 100, 10},
                               {10, 100, 10}, {0, 1000, 100}, {0, 50, 5}, {0, 100, 5}};

std::shared_ptr<QLDrawableNumberLine> line(const LinePreset& preset)
{
    auto made = std::make_shared<QLDrawableNumberLine>();
    made->setValues(QLNumberLineValues{preset.start, preset.end, preset.step, false, std::nullopt});
    return made;
}

// The cast is unchecked, so the pane that holds these callbacks must be given number lines.
QLDrawableNumberLine& asLine(QLDrawableMathsWidget& widget)
{
    return static_cast<QLDrawableNumberLine&>(widget);
}

const QLNumberLineValues& lineValuesOf(const QLDrawableMathsWidget& widget)
{
    return static_cast<const QLDrawableNumberLine&>(widget).values();
}

// part and validate must name the same quantity: the first says where the number is stored, the
// second which check of the widget it passes. The upper bound of 1e6 is shared by the fields, so
// only the lower one is a parameter.
QLWidgetCustomPane::Field lineField(const char* key, const char* label, double QLNumberLineValues::*part,
                                    double (QLDrawableNumberLine::*validate)(double) const, double minimum)
{
    return {QString::fromLatin1(key), QLNativeWidgetWizard::localizedFormat(label),
            [minimum] {
                auto* formatter = new QLGraphComponentNumberFormatter;
                formatter->setMinimum(minimum);
                formatter->setMaximum(1e6);
                return formatter;
            },
            [part](const QLDrawableMathsWidget& widget) { return lineValuesOf(widget).*part; },
            [part, validate](QLDrawableMathsWidget& widget, double value) {
                QLDrawableNumberLine& target = asLine(widget);
                QLNumberLineValues values = target.values();
                // validate runs while the widget still holds its old values, and the number it
                // returns, not the typed one, is stored.
                values.*part = (target.*validate)(value);
                target.setValues(values);
            }};
}

}  // namespace

QLNumberLineWizardWindowController::QLNumberLineWizardWindowController()
{
    for (const LinePreset& preset : kLinePresets) {
        auto made = line(preset);
        setTooltipForNumberLine(*made);
        addReadyMadeWidget(made, thumbnailImageNameForNumberLine(*made));
    }
}

QString QLNumberLineWizardWindowController::stringFromFloat64(double value)
{
    QLocale locale;
    // Without this, 1000 could come out as "1,000", and the thumbnail name for 0 to 1000 would
    // change with it.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Going through float drops digits beyond single precision, and six significant digits hide
    // the rounding that is left: 0.1 becomes about 0.1000000015 and still prints as "0.1" where
    // the separator is a point.
    const QString text = locale.toString(double(float(value)), 'g', 6);
    if (text == QLatin1String("0") || text == QStringLiteral("0%10").arg(locale.decimalPoint()))
        return QStringLiteral("0");
    return text;
}

QString QLNumberLineWizardWindowController::stringFromFloat64ForStepValue(double step)
{
    const QString text = stringFromFloat64(step);
    if (text == QLatin1String("0.1"))
        return text;
    // Step 5 asks for NW_NumberLine_5 and shows "5" when the table has no such entry.
    return QLNativeWidgetWizard::tableEntry(QStringLiteral("NW_NumberLine_") + text).value_or(text);
}

void QLNumberLineWizardWindowController::setTooltipForNumberLine(QLDrawableNumberLine& line)
{
    // The numbers are passed as finished texts, hence %@ for all three.
    line.setTooltip(QLNativeWidgetWizard::localizedFormat("Number line with range from %1$@ to %2$@ with step value %3$@",
                                                          {stringFromFloat64(line.startNumber()),
                                                           stringFromFloat64(line.endNumber()),
                                                           stringFromFloat64ForStepValue(line.stepCount())}));
}

QString QLNumberLineWizardWindowController::thumbnailImageNameForNumberLine(const QLDrawableNumberLine& line)
{
    QString step = stringFromFloat64(line.stepCount());
    // Among the presets only the step can have a fraction. In a locale with a decimal comma, "0,1"
    // is turned back so that the name stays 0_to_1_by_0.1.png.
    step.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return QStringLiteral("%1_to_%2_by_%3.png")
        .arg(stringFromFloat64(line.startNumber()), stringFromFloat64(line.endNumber()), step);
}

std::unique_ptr<QLWidgetCustomPane> QLNumberLineWizardWindowController::customWidgetViewController() const
{
    // The step's lower bound is 0, while start and end may go down to -1e6. The function at the
    // end makes the ground for the preview, which the number grid form does not pass.
    return std::make_unique<QLWidgetCustomPane>(
        std::vector<QLWidgetCustomPane::Field>{
            lineField("startNumber", "From", &QLNumberLineValues::startNumber, &QLDrawableNumberLine::validateStartNumber, -1e6),
            lineField("endNumber", "To", &QLNumberLineValues::endNumber, &QLDrawableNumberLine::validateEndNumber, -1e6),
            lineField("stepCount", "Step", &QLNumberLineValues::stepCount, &QLDrawableNumberLine::validateStepCount, 0)},
        std::vector<QLWidgetCustomPane::Switch>{
            {QStringLiteral("hideNumbers"), QLNativeWidgetWizard::localizedFormat("Hide numbers"),
             [](const QLDrawableMathsWidget& widget) { return lineValuesOf(widget).hideNumbers; },
             [](QLDrawableMathsWidget& widget, bool hidden) {
                 // Copied and set back whole, so that start, end and step are kept.
                 QLNumberLineValues values = asLine(widget).values();
                 values.hideNumbers = hidden;
                 asLine(widget).setValues(values);
             }}},
        [](QSize size) { return new QLNumberLinePreviewBgView(size); });
}

QString QLNumberLineWizardWindowController::windowTitle() const
{
    return QLNativeWidgetWizard::localizedFormat("Number lines");
}

int QLNumberLineWizard::type() const
{
    return kQLWidgetTypeNumberLine;
}

std::shared_ptr<QLDrawableMathsWidget> QLNumberLineWizard::defaultWidget() const
{
    return line(kLinePresets[0]);
}

std::shared_ptr<QLDrawableMathsWidget> QLNumberLineWizard::defaultCustomWidget() const
{
    // Matches none of the presets, whose line from 0 to 20 has step 1.
    return line({0, 20, 2});
}

std::unique_ptr<QLNativeWidgetWizardController> QLNumberLineWizard::makeWindowController() const
{
    return std::make_unique<QLNumberLineWizardWindowController>();
}
