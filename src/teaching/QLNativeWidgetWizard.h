#pragma once

#include "teaching/QLNativeWidgetWizardController.h"

#include <QVariantList>

#include <memory>

class QLDrawableMathsWidget;

// The wizard of one maths-widget type: a new widget starts from the type's default widget
// (equal to its first preset), a change of settings from a copy of the widget; both return
// the chosen widget, or null when the teacher cancels. One wizard serves one request.
class QLNativeWidgetWizard {
public:
    virtual ~QLNativeWidgetWizard();

    virtual int type() const = 0;
    std::shared_ptr<QLDrawableMathsWidget> nativeWidget();
    // Never the given widget itself, which stays as it was.
    std::shared_ptr<QLDrawableMathsWidget> editWidget(const QLDrawableMathsWidget& widget);
    // A new widget equal to the type's first preset.
    virtual std::shared_ptr<QLDrawableMathsWidget> defaultWidget() const = 0;
    // A new widget for the custom pane of a new widget; none shows the default widget.
    virtual std::shared_ptr<QLDrawableMathsWidget> defaultCustomWidget() const { return nullptr; }
    // The dialog, made on first use; its presets are made with it.
    QLNativeWidgetWizardController& wizardWindowController();

    // A text of the "NativeWidgets" table, filled with the arguments.
    static QString localizedFormat(const char* key, const QVariantList& arguments = {});
    // The table's entry for the key, or nothing.
    static std::optional<QString> tableEntry(const QString& key);

protected:
    virtual std::unique_ptr<QLNativeWidgetWizardController> makeWindowController() const = 0;

private:
    std::unique_ptr<QLNativeWidgetWizardController> mWizardWC;
};

class QLNativeWidgetWizardFactory {
public:
    // The wizard of types 1 (fractions) to 4 (number line); null for any other.
    static std::unique_ptr<QLNativeWidgetWizard> wizardForNativeWidget(int type);
};
