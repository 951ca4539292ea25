#include "toolbars/QLSettingsController.h"

#include <QWidget>

QLSettingsController::~QLSettingsController()
{
    mIsDirty = false;
    delete mView;
}

QWidget* QLSettingsController::view()
{
    if (!mView)
        mView = loadView();
    return mView;
}

QWidget* QLSettingsController::loadView()
{
    return new QWidget;
}
