/*
 * Passes the strip's calls on to the effects controller it owns, which holds the view, the
 * key-view chain and the polling; activation simply gives that controller's view the focus.
 */
#include "toolbars/QLEffectsToolbar.h"

#include "effects/QLEffectsToolbarController.h"

#include <QWidget>

QLEffectsToolbar::QLEffectsToolbar(QLActionDocument* document)
    : mController(std::make_unique<QLEffectsToolbarController>(document))
{
}

QLEffectsToolbar::~QLEffectsToolbar() = default;

QWidget* QLEffectsToolbar::view()
{
    return mController->view();
}

int QLEffectsToolbar::toolbarIdentifier() const
{
    return QLEffectsToolbarController::kIdentifier;
}

void QLEffectsToolbar::didBecomeActive()
{
    view()->setFocus();
}

QWidget* QLEffectsToolbar::setNextKeyViews()
{
    return mController->setNextKeyViews();
}

void QLEffectsToolbar::stopPolling()
{
    mController->stopPolling();
}
