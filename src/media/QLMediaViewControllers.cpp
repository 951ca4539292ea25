/*
 * Picks the player for a page element by casting it to an interactive shape and testing its
 * element type; an element that is no such shape, or has another type, gets null.
 */
#include "media/QLMediaViewControllers.h"

#include "drawables/QLInteractiveShape.h"
#include "media/QLAudioViewController.h"
#include "media/QLMovieViewController.h"
#include "media/QLWebWidgetControllerMaker.h"

std::unique_ptr<QLElementViewController> QLMediaViewControllers::controllerForElement(QLDrawableElement* element)
{
    auto* shape = dynamic_cast<QLInteractiveShape*>(element);
    if (shape == nullptr)
        return nullptr;
    if (shape->elementType() == kQLElementTypeVideo)
        return QLMovieViewController::controllerForElement(shape);
    if (shape->elementType() == kQLElementTypeAudio)
        return QLAudioViewController::controllerForElement(shape);
    if (shape->elementType() == kQLElementTypeFlash || shape->elementType() == kQLElementTypeWebWidget) {
        // Looked up on each call, so a maker registered later is found; without one the element
        // gets null.
        if (QLWebWidgetControllerMaker* maker = QLWebWidgetControllerMaker::shared())
            return maker->controllerForElement(shape);
    }
    return nullptr;
}

void QLMediaViewControllers::registerWithCanvas()
{
    // A static object lives until the program ends, so the registered pointer outlasts this call.
    static QLMediaViewControllers controllers;
    QLElementViewControllerFactory::setShared(&controllers);
}
