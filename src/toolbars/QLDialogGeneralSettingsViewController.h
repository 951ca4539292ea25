#pragma once

#include "toolbars/QLSettingsController.h"

// The tab of the general settings in the settings window, filled from the stored
// values each time the window opens. Its controls are not built yet: it applies nothing.
class QLDialogGeneralSettingsViewController : public QLSettingsController {
    Q_OBJECT
public:
    using QLSettingsController::QLSettingsController;

    void setInitialValues() { setIsDirty(false); }
    bool clickedOK(QWidget*) override { return true; }
};
