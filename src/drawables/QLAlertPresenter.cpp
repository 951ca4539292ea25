/*
 * Passes alert text to the registered presenter, or to the warning log without one.
 */
#include "drawables/QLAlertPresenter.h"

void QLAlertPresenter::runSharedAlert(const QString& description)
{
    if (QLAlertPresenter* presenter = shared())
        presenter->runAlert(description);
    else
        qWarning("%s", qUtf8Printable(description));
}
