#pragma once

#include "teaching/QLNativeWidgetWizard.h"

// Graphs: 9 presets, from a blank 0 to 10 to y=x^2.
class QLGraphWizardWindowController : public QLNativeWidgetWizardController {
public:
    QLGraphWizardWindowController();
    // Ranges, steps and divisions of both axes; numbers and labels shown or hidden.
    std::unique_ptr<QLWidgetCustomPane> customWidgetViewController() const override;
    QString windowTitle() const override;
};

class QLGraphWizard : public QLNativeWidgetWizard {
public:
    int type() const override;
    // 0 to 10 on both axes, step 1, labels and numbers hidden.
    std::shared_ptr<QLDrawableMathsWidget> defaultWidget() const override;
    // The same with labels and numbers shown.
    std::shared_ptr<QLDrawableMathsWidget> defaultCustomWidget() const override;

protected:
    std::unique_ptr<QLNativeWidgetWizardController> makeWindowController() const override;
};
