#include "toolbars/QLGeneralAlertPresenter.h"

#include "toolbars/QLModalDialog.h"

void QLGeneralAlertPresenter::runAlert(const QString& description)
{
    showGeneralAlertWithDescription(description);
}

void QLGeneralAlertPresenter::registerWithCanvas()
{
    static QLGeneralAlertPresenter presenter;
    QLAlertPresenter::setShared(&presenter);
}
