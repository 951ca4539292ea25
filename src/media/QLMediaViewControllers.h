#pragma once

#include "canvas/QLElementViewController.h"

// Makes the live players of the page's media: movie players for video elements (50), audio
// players for audio elements (51); Flash (52) and web widgets (53) get theirs from the web
// engine's maker when one is registered.
class QLMediaViewControllers : public QLElementViewControllerFactory {
public:
    std::unique_ptr<QLElementViewController> controllerForElement(QLDrawableElement* element) override;

    // Registers the one factory with the canvas; called at start-up.
    static void registerWithCanvas();
};
