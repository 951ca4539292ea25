/*
 * Declares an adapter that owns one effects controller and offers it through the secondary toolbar
 * interface.
 */
#pragma once

#include "toolbars/QLSecondaryToolbar.h"

#include <memory>

class QLActionDocument;
class QLEffectsToolbarController;

// The actions and effects toolbar as the lesson window's strip (identifier 3).
class QLEffectsToolbar : public QLSecondaryToolbar {
public:
    explicit QLEffectsToolbar(QLActionDocument* document);
    // Defined in the .cpp file, because unique_ptr can delete the controller only where its type
    // is complete.
    ~QLEffectsToolbar() override;

    QWidget* view() override;
    int toolbarIdentifier() const override;
    void didBecomeActive() override;
    QWidget* setNextKeyViews() override;
    void stopPolling() override;
    QLEffectsToolbarController& controller() const { return *mController; }

private:
    std::unique_ptr<QLEffectsToolbarController> mController;
};
