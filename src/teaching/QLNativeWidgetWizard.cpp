#include "teaching/QLNativeWidgetWizard.h"

#include "platform/LocalizedString.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"

namespace {

template <class Widget, class Values>
std::shared_ptr<QLDrawableMathsWidget> widgetWith(const Values& values)
{
    auto widget = std::make_shared<Widget>();
    widget->initWithRect(QRectF());
    widget->setValues(values);
    return widget;
}

struct WizardKind {
    int type;
    const char* titleKey;
    std::shared_ptr<QLDrawableMathsWidget> (*defaultWidget)();
};

const WizardKind kKinds[] = {
    {kQLWidgetTypeFraction, "Fractions", [] { return widgetWith<QLDrawableFractions>(QLFractionValues{0, 1, 2}); }},
    {kQLWidgetTypeGraph, "Graphs",
     [] {
         QLGraphValues blank;
         blank.endX = blank.endY = 10;
         blank.stepX = blank.stepY = 1;
         blank.divisionsX = blank.divisionsY = 1;
         blank.hideLabels = blank.hideNumbers = true;
         return widgetWith<QLDrawableGraph>(blank);
     }},
    {kQLWidgetTypeNumberGrid, "Number grids",
     [] { return widgetWith<QLDrawableNumberGrid>(QLNumberGridValues{1, 1, 10, 10, false, std::nullopt}); }},
    {kQLWidgetTypeNumberLine, "Number lines",
     [] { return widgetWith<QLDrawableNumberLine>(QLNumberLineValues{-10, 10, 1, false, std::nullopt}); }},
};

const WizardKind* kindOf(int type)
{
    for (const WizardKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

}  // namespace

QLNativeWidgetWizard::QLNativeWidgetWizard(int type) : mType(type) {}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizard::defaultWidget() const
{
    const WizardKind* kind = kindOf(mType);
    return kind != nullptr ? kind->defaultWidget() : nullptr;
}

QLNativeWidgetWizardController& QLNativeWidgetWizard::wizardWindowController()
{
    if (mWizardWC == nullptr) {
        const WizardKind* kind = kindOf(mType);
        mWizardWC = std::make_unique<QLNativeWidgetWizardController>(
            kind != nullptr ? platform::localizedString(QString::fromLatin1(kind->titleKey), QStringLiteral("NativeWidgets"))
                            : QString());
    }
    return *mWizardWC;
}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizard::nativeWidget()
{
    return wizardWindowController().showWizardDialogBySelectingWidget(defaultWidget());
}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizard::editWidget(const QLDrawableMathsWidget& widget)
{
    return wizardWindowController().showWizardDialogBySelectingWidget(widget.copyWidget());
}

std::unique_ptr<QLNativeWidgetWizard> QLNativeWidgetWizardFactory::wizardForNativeWidget(int type)
{
    return kindOf(type) != nullptr ? std::make_unique<QLNativeWidgetWizard>(type) : nullptr;
}
