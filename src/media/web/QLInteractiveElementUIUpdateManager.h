#pragma once

#include <memory>
#include <vector>

class QLElementViewController;

// A live view's controller that refreshes its page image on each tick of the web engine.
class QLInteractiveElementUIUpdateManagerProtocol {
public:
    virtual ~QLInteractiveElementUIUpdateManagerProtocol() = default;
    virtual void updateUI() = 0;
};

// The controllers that the web engine's tick refreshes, in the order they were added; the
// same one may be listed more than once.
class QLInteractiveElementUIUpdateManager {
public:
    static QLInteractiveElementUIUpdateManager& sharedQLInteractiveElementUIUpdateManager();

    // Added only when the controller refreshes itself (QLInteractiveElementUIUpdateManagerProtocol).
    void addUIUpdater(const std::shared_ptr<QLElementViewController>& updater);
    // Takes out every entry of the controller.
    void removeUIUpdater(const QLElementViewController* updater);
    // Calls updateUI of each; one may add or remove controllers meanwhile.
    void upateAllUIUpaters();
    int count() const { return int(mUpdaterList.size()); }

private:
    std::vector<std::shared_ptr<QLElementViewController>> mUpdaterList;
};
