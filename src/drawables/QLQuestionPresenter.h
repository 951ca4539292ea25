#pragma once

#include "platform/RegisteredService.h"

#include <QString>

// Asks the yes/no questions that canvas objects raise, titled with the application's name,
// and waits for the answer. The toolbars subsystem implements it with its confirmation
// alert and registers it at start-up; without one the question is logged and taken as yes.
class QLQuestionPresenter : public platform::RegisteredService<QLQuestionPresenter> {
public:
    virtual ~QLQuestionPresenter() = default;

    // True for yes.
    virtual bool runQuestion(const QString& question) = 0;

    static bool runSharedQuestion(const QString& question);
};
