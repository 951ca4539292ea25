#pragma once

#include "teaching/QLNativeWidgetWizardController.h"

#include <memory>

class QLDrawableMathsWidget;

// The wizard of one maths-widget type: a new widget starts from the type's default widget,
// a change of settings from a copy of the widget; both return the chosen widget, or null
// when the teacher cancels. One wizard serves one request.
class QLNativeWidgetWizard {
public:
    explicit QLNativeWidgetWizard(int type);

    int type() const { return mType; }
    std::shared_ptr<QLDrawableMathsWidget> nativeWidget();
    // Never the given widget itself, which stays as it was.
    std::shared_ptr<QLDrawableMathsWidget> editWidget(const QLDrawableMathsWidget& widget);
    // A new widget of the type's first preset: fractions 0 1/2, a blank graph 0 to 10, a
    // number grid 1 to 100, a number line -10 to 10 step 1.
    std::shared_ptr<QLDrawableMathsWidget> defaultWidget() const;
    // The dialog, made on first use.
    QLNativeWidgetWizardController& wizardWindowController();

private:
    int mType;
    std::unique_ptr<QLNativeWidgetWizardController> mWizardWC;
};

class QLNativeWidgetWizardFactory {
public:
    // The wizard of types 1 (fractions) to 4 (number line); null for any other.
    static std::unique_ptr<QLNativeWidgetWizard> wizardForNativeWidget(int type);
};
