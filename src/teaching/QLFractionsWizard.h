#pragma once

#include "teaching/QLNativeWidgetWizard.h"

// Fractions: 19 presets, the proper fractions of the denominators 2, 3, 4, 5 and 10.
class QLFractionsWizardWindowController : public QLNativeWidgetWizardController {
public:
    QLFractionsWizardWindowController();
    // Whole number 0, denominator 2, 3, 4, 5 or 10, numerator between 0 and it.
    bool isReadyMadeWidget(const QLDrawableMathsWidget& widget) const override;
    std::unique_ptr<QLWidgetCustomPane> customWidgetViewController() const override;
    QString windowTitle() const override;
};

class QLFractionsWizard : public QLNativeWidgetWizard {
public:
    int type() const override;
    // 0 1/2.
    std::shared_ptr<QLDrawableMathsWidget> defaultWidget() const override;

protected:
    std::unique_ptr<QLNativeWidgetWizardController> makeWindowController() const override;
};
