#pragma once

#include "teaching/QLNativeWidgetWizard.h"

class QLDrawableNumberLine;

// Number lines: 9 presets, from -10 to 10 step 1 to 0 to 100 step 5.
class QLNumberLineWizardWindowController : public QLNativeWidgetWizardController {
public:
    QLNumberLineWizardWindowController();
    // Start, end and step; numbers shown or hidden.
    std::unique_ptr<QLWidgetCustomPane> customWidgetViewController() const override;
    QString windowTitle() const override;

    // The number in single precision, up to six significant digits in the locale; "0" for
    // zero.
    static QString stringFromFloat64(double value);
    // "0.1" as it is; else the "NW_NumberLine_<text>" entry when the table has one, else
    // the number text.
    static QString stringFromFloat64ForStepValue(double step);
    static void setTooltipForNumberLine(QLDrawableNumberLine& line);
    // "<start>_to_<end>_by_<step>.png", the step's decimal separator written ".".
    static QString thumbnailImageNameForNumberLine(const QLDrawableNumberLine& line);
};

class QLNumberLineWizard : public QLNativeWidgetWizard {
public:
    int type() const override;
    // -10 to 10 step 1.
    std::shared_ptr<QLDrawableMathsWidget> defaultWidget() const override;
    // 0 to 20 step 2.
    std::shared_ptr<QLDrawableMathsWidget> defaultCustomWidget() const override;

protected:
    std::unique_ptr<QLNativeWidgetWizardController> makeWindowController() const override;
};
