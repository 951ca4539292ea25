#pragma once

#include "platform/RegisteredService.h"

#include <memory>

class QLDrawableElement;
class QWidget;

// The controller of one live view (a movie, audio clip, Flash or web widget): it owns the
// view, keeps it placed and renders it into the image its object draws. Media implements it.
class QLElementViewController {
public:
    virtual ~QLElementViewController() = default;

    // Makes the view a child of the container.
    virtual void addToView(QWidget* container) = 0;
    virtual QWidget* view() const = 0;
    // The view that forwarded mouse and key events go to.
    virtual QWidget* postEventView() const = 0;
    virtual void update() = 0;
    virtual void remove() = 0;
    virtual void setActivate(bool activate) = 0;
    // Whether the last forwarded click fell on the view's own background.
    virtual bool isMouseHitOnBG() const = 0;
    virtual void setIsMouseHitOnBG(bool hit) = 0;
    // The view turns with its object on its own.
    virtual bool handlesRotation() const = 0;
    virtual bool needFlipedPoints() const = 0;
    virtual int elementIndex() const = 0;
};

// Makes the controllers of live objects (element types 50-53); media registers the one
// factory at start-up. Without one, objects get no live view.
class QLElementViewControllerFactory : public platform::RegisteredService<QLElementViewControllerFactory> {
public:
    virtual ~QLElementViewControllerFactory() = default;

    // Null when the object's view cannot be made.
    virtual std::unique_ptr<QLElementViewController> controllerForElement(QLDrawableElement* element) = 0;
};
