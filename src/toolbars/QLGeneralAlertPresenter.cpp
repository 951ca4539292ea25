/*
 * Lets canvas code raise alerts and questions through shared presenters, which show them as modal
 * dialogs.
 */
#include "toolbars/QLGeneralAlertPresenter.h"

#include "toolbars/QLConfirmAlertViewController.h"
#include "toolbars/QLModalDialog.h"

void QLGeneralAlertPresenter::runAlert(const QString& description)
{
    showGeneralAlertWithDescription(description);
}

bool QLConfirmQuestionPresenter::runQuestion(const QString& question)
{
    QLConfirmAlertViewController alert;
    alert.setDescription(question);
    runModalAlert(alert);
    // A response other than kYes counts as no.
    return alert.getConfirmAlertResponse() == QLConfirmAlertViewController::kYes;
}

void QLGeneralAlertPresenter::registerWithCanvas()
{
    // Static objects last until the program ends, so the registered pointers stay valid.
    static QLGeneralAlertPresenter presenter;
    static QLConfirmQuestionPresenter questions;
    QLAlertPresenter::setShared(&presenter);
    QLQuestionPresenter::setShared(&questions);
}
