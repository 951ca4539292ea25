#pragma once

#include "platform/RegisteredService.h"

#include <QString>

// Shows the one-button alerts that canvas objects raise, titled with the application's
// name, and waits for the answer. The toolbars subsystem implements it with its general
// alert and registers it at start-up; without one the text is logged.
class QLAlertPresenter : public platform::RegisteredService<QLAlertPresenter> {
public:
    virtual ~QLAlertPresenter() = default;

    virtual void runAlert(const QString& description) = 0;

    static void runSharedAlert(const QString& description);
};
