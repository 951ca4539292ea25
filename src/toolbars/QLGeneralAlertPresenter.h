#pragma once

#include "drawables/QLAlertPresenter.h"
#include "drawables/QLQuestionPresenter.h"

// The alerts that canvas objects raise, shown as general alerts.
class QLGeneralAlertPresenter : public QLAlertPresenter {
public:
    void runAlert(const QString& description) override;

    // Registers the one presenter and the one question presenter; called at start-up.
    static void registerWithCanvas();
};

// The yes/no questions that canvas objects raise, shown as confirmation alerts.
class QLConfirmQuestionPresenter : public QLQuestionPresenter {
public:
    bool runQuestion(const QString& question) override;
};
