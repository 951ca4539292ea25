#include "teaching/QLNativeWidgetWizard.h"

#include "platform/LocalizedString.h"
#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLTeachingObjects.h"

namespace {

std::shared_ptr<QLDrawableMathsWidget> asWidget(const std::shared_ptr<QLDrawableElement>& made)
{
    return std::dynamic_pointer_cast<QLDrawableMathsWidget>(made);
}

struct WizardKind {
    int type;
    const char* titleKey;
    std::shared_ptr<QLDrawableMathsWidget> (*defaultWidget)();
};

const WizardKind kKinds[] = {
    {kQLWidgetTypeFraction, "Fractions", [] { return asWidget(QLTeachingObjects().makeFraction(QLFractionValues{0, 1, 2})); }},
    {kQLWidgetTypeGraph, "Graphs",
     [] {
         QLGraphValues blank;
         blank.endX = blank.endY = 10;
         blank.stepX = blank.stepY = 1;
         blank.divisionsX = blank.divisionsY = 1;
         blank.hideLabels = blank.hideNumbers = true;
         return asWidget(QLTeachingObjects().makeGraph(blank));
     }},
    {kQLWidgetTypeNumberGrid, "Number grids",
     [] { return asWidget(QLTeachingObjects().makeNumberGrid(QLNumberGridValues{1, 1, 10, 10, false, std::nullopt})); }},
    {kQLWidgetTypeNumberLine, "Number lines",
     [] { return asWidget(QLTeachingObjects().makeNumberLine(QLNumberLineValues{-10, 10, 1, false, std::nullopt})); }},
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
