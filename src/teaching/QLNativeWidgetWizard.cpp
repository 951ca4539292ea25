/*
 * Picks the wizard for a widget type, runs its dialog for a new or an existing widget, and looks
 * up the wizards' texts. Subclasses supply the default widgets and the controller; the shared code
 * here creates that controller once and passes it the widget to select.
 */
#include "teaching/QLNativeWidgetWizard.h"

#include "platform/LocalizedString.h"
#include "platform/PositionalFormat.h"
#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLFractionsWizard.h"
#include "teaching/QLGraphWizard.h"
#include "teaching/QLNumberGridWizard.h"
#include "teaching/QLNumberLineWizard.h"

namespace {

// The dialog controller spells out this table name again for its tab titles, so both must change
// together.
const QString kTable = QStringLiteral("NativeWidgets");

}  // namespace

QLNativeWidgetWizard::~QLNativeWidgetWizard() = default;

QLNativeWidgetWizardController& QLNativeWidgetWizard::wizardWindowController()
{
    // Created on demand, since a base constructor could not reach the subclass's
    // makeWindowController.
    if (mWizardWC == nullptr)
        mWizardWC = makeWindowController();
    return *mWizardWC;
}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizard::nativeWidget()
{
    std::shared_ptr<QLDrawableMathsWidget> selecting = defaultWidget();
    QLNativeWidgetWizardController& controller = wizardWindowController();
    return controller.showWizardDialogBySelectingWidget(std::move(selecting), defaultCustomWidget());
}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizard::editWidget(const QLDrawableMathsWidget& widget)
{
    // The copy is both the selection and the widget the pane edits, so changes made before a
    // cancel stay in the copy.
    std::shared_ptr<QLDrawableMathsWidget> copy = widget.copyWidget();
    return wizardWindowController().showWizardDialogBySelectingWidget(std::move(copy));
}

QString QLNativeWidgetWizard::localizedFormat(const char* key, const QVariantList& arguments)
{
    return platform::formatPositional(platform::localizedString(QString::fromUtf8(key), kTable), arguments);
}

std::optional<QString> QLNativeWidgetWizard::tableEntry(const QString& key)
{
    const QString entry = platform::localizedString(key, kTable);
    // A key that comes back unchanged counts as missing, and so does an entry whose text equals
    // its key.
    return entry != key ? std::optional<QString>(entry) : std::nullopt;
}

std::unique_ptr<QLNativeWidgetWizard> QLNativeWidgetWizardFactory::wizardForNativeWidget(int type)
{
    switch (type) {
    case kQLWidgetTypeFraction:
        return std::make_unique<QLFractionsWizard>();
    case kQLWidgetTypeGraph:
        return std::make_unique<QLGraphWizard>();
    case kQLWidgetTypeNumberGrid:
        return std::make_unique<QLNumberGridWizard>();
    case kQLWidgetTypeNumberLine:
        return std::make_unique<QLNumberLineWizard>();
    default:
        return nullptr;
    }
}
