#pragma once

#include "drawables/QLAlertPresenter.h"

// The alerts that canvas objects raise, shown as general alerts.
class QLGeneralAlertPresenter : public QLAlertPresenter {
public:
    void runAlert(const QString& description) override;

    // Registers the one presenter; called at start-up.
    static void registerWithCanvas();
};
