#pragma once

class QLDrawableElement;

// The view over a page that holds the native views of media and widget objects, keyed
// by the object's element identifier. The canvas's container view implements it; objects
// reach it through their page.
class QLElementViewContainer {
public:
    virtual ~QLElementViewContainer() = default;

    // Nothing when the object already has a view.
    virtual void addElement(QLDrawableElement* element) = 0;
    virtual void deleteElement(QLDrawableElement* element) = 0;
    // The object's view asks it again where to stand.
    virtual void updateElement(QLDrawableElement* element) = 0;
    // Switches the event handling of the object's view on or off.
    virtual void setActivate(bool activate, QLDrawableElement* element) = 0;
};
