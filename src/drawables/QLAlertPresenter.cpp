#include "drawables/QLAlertPresenter.h"

namespace {

QLAlertPresenter* sPresenter = nullptr;

}  // namespace

void QLAlertPresenter::setShared(QLAlertPresenter* presenter)
{
    sPresenter = presenter;
}

void QLAlertPresenter::runSharedAlert(const QString& description)
{
    if (sPresenter != nullptr)
        sPresenter->runAlert(description);
    else
        qWarning("%s", qUtf8Printable(description));
}
