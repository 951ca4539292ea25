#pragma once

#include "teaching/QLNativeWidgetWizard.h"

class QLDrawableNumberGrid;

// Number grids: 9 presets, runs of numbers, even and odd numbers, primes and two
// multiplication squares.
class QLNumberGridWizardWindowController : public QLNativeWidgetWizardController {
public:
    QLNumberGridWizardWindowController();
    // Start, step, rows and columns; numbers shown or hidden.
    std::unique_ptr<QLWidgetCustomPane> customWidgetViewController() const override;
    QString windowTitle() const override;

    // "<first> to <last>.png", last = start + rows x columns x step - 1.
    static QString thumbnailImageNameForNumberGrid(const QLDrawableNumberGrid& grid);
    // With the step's "NW_NumberGrid_<step>" entry when the table has one, else the step.
    static void setTooltipForNumberGrid(QLDrawableNumberGrid& grid);
};

class QLNumberGridWizard : public QLNativeWidgetWizard {
public:
    int type() const override;
    // 1 to 100: start 1, step 1, 10 x 10.
    std::shared_ptr<QLDrawableMathsWidget> defaultWidget() const override;

protected:
    std::unique_ptr<QLNativeWidgetWizardController> makeWindowController() const override;
};
