#pragma once

class QLDrawableOwner;

// While one lives on a thread, the objects of its owner read the view scale worked out on its
// making instead of asking their page through the view each time: for passes over a layer's
// objects (hit tests) that change no view, no zoom and no page.
class QLViewScalePin {
public:
    explicit QLViewScalePin(const QLDrawableOwner& owner);
    ~QLViewScalePin();
    QLViewScalePin(const QLViewScalePin&) = delete;
    QLViewScalePin& operator=(const QLViewScalePin&) = delete;

    // The zoom of the view showing the owner's page, 1 without one.
    static double scaleFor(const QLDrawableOwner* owner)
    {
        // Told here for the innermost pin: a pass asks it for each object.
        const QLViewScalePin* pin = sInnermost;
        return pin != nullptr && &pin->mOwner == owner ? pin->mScale : outerScaleFor(owner);
    }

private:
    // Through every pin, then the page.
    static double outerScaleFor(const QLDrawableOwner* owner);

    // Pages are copied and changed on worker threads too.
    static constinit thread_local const QLViewScalePin* sInnermost;
    const QLDrawableOwner& mOwner;
    double mScale;
    const QLViewScalePin* mOuter;
};
