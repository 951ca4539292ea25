#include "media/QLMediaViewControllers.h"

#include "drawables/QLInteractiveShape.h"
#include "media/QLMovieViewController.h"

std::unique_ptr<QLElementViewController> QLMediaViewControllers::controllerForElement(QLDrawableElement* element)
{
    auto* shape = dynamic_cast<QLInteractiveShape*>(element);
    if (shape == nullptr || shape->elementType() != kQLElementTypeVideo)
        return nullptr;
    return QLMovieViewController::controllerForElement(shape);
}

void QLMediaViewControllers::registerWithCanvas()
{
    static QLMediaViewControllers controllers;
    QLElementViewControllerFactory::setShared(&controllers);
}
