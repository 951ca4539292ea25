/*
 * Builds the fraction presets and the custom pane's three number fields, and creates the dialog
 * controller that shows them. Presets and the default widget come from the same helper, so they
 * are set up alike. The pane's fields reach a widget's values through member pointers, and an edit
 * replaces the whole set of values.
 */
#include "teaching/QLFractionsWizard.h"

#include "teaching/QLDrawableFractions.h"
#include "teaching/QLWidgetCustomPane.h"
#include "teaching/QLWizardNumberFormatters.h"

namespace {

constexpr int kDenominators[] = {2, 3, 4, 5, 10};

std::shared_ptr<QLDrawableFractions> fraction(const QLFractionValues& values)
{
    auto made = std::make_shared<QLDrawableFractions>();
    made->initWithRect(QRectF());
    made->setValues(values);
    return made;
}

const QLDrawableFractions& asFraction(const QLDrawableMathsWidget& widget)
{
    return static_cast<const QLDrawableFractions&>(widget);
}

// One helper serves the three fields because the member pointer picks the part to read or write.
// The minimum is 1 for the denominator and 0 for the other two; the maximum is 99 throughout.
QLWidgetCustomPane::Field component(const char* key, const char* label, double minimum, int QLFractionValues::*part)
{
    return {QString::fromLatin1(key), QLNativeWidgetWizard::localizedFormat(label),
            [minimum] {
                auto* formatter = new QLFractionComponentNumberFormatter;
                formatter->setMinimum(minimum);
                formatter->setMaximum(99);
                return formatter;
            },
            [part](const QLDrawableMathsWidget& widget) { return double(asFraction(widget).values().*part); },
            [part](QLDrawableMathsWidget& widget, double value) {
                auto& parts = static_cast<QLDrawableFractions&>(widget);
                QLFractionValues values = parts.values();
                // The cast drops any fractional part, so 2.7 is stored as 2; the other two parts
                // keep their current values.
                values.*part = int(value);
                parts.setValues(values);
            }};
}

}  // namespace

QLFractionsWizardWindowController::QLFractionsWizardWindowController()
{
    for (const int denominator : kDenominators)
        for (int numerator = 1; numerator < denominator; ++numerator) {
            // Numerators stay below the denominator, so the order is 1/2, 1/3, 2/3, 1/4 and so on,
            // and 2/4 is a preset of its own beside 1/2.
            auto preset = fraction({0, numerator, denominator});
            preset->setTooltip(
                QLNativeWidgetWizard::localizedFormat("Fraction with numerator %1$d and denominator %2$d", {numerator, denominator}));
            addReadyMadeWidget(preset, QStringLiteral("%1_%2.png").arg(numerator).arg(denominator));
        }
}

bool QLFractionsWizardWindowController::isReadyMadeWidget(const QLDrawableMathsWidget& widget) const
{
    // The type is checked first because asFraction casts without a check.
    if (widget.type() != kQLWidgetTypeFraction)
        return false;
    const QLFractionValues& values = asFraction(widget).values();
    // Compares the parts unreduced: 2/4 passes, 3/6 fails on its denominator and 4/4 fails because
    // the numerator must be smaller.
    return values.wholeNumber == 0 && std::find(std::begin(kDenominators), std::end(kDenominators), values.denominator) != std::end(kDenominators) &&
           values.numerator > 0 && values.numerator < values.denominator;
}

std::unique_ptr<QLWidgetCustomPane> QLFractionsWizardWindowController::customWidgetViewController() const
{
    return std::make_unique<QLWidgetCustomPane>(
        std::vector<QLWidgetCustomPane::Field>{component("wholeNumber", "Whole number", 0, &QLFractionValues::wholeNumber),
                                               component("numerator", "Numerator", 0, &QLFractionValues::numerator),
                                               component("denominator", "Denominator", 1, &QLFractionValues::denominator)},
        std::vector<QLWidgetCustomPane::Switch>{});
}

QString QLFractionsWizardWindowController::windowTitle() const
{
    return QLNativeWidgetWizard::localizedFormat("Fractions");
}

int QLFractionsWizard::type() const
{
    return kQLWidgetTypeFraction;
}

std::shared_ptr<QLDrawableMathsWidget> QLFractionsWizard::defaultWidget() const
{
    return fraction({0, 1, 2});
}

std::unique_ptr<QLNativeWidgetWizardController> QLFractionsWizard::makeWindowController() const
{
    return std::make_unique<QLFractionsWizardWindowController>();
}
