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
    static double scaleFor(const QLDrawableOwner* owner);

private:
    const QLDrawableOwner& mOwner;
    double mScale;
    const QLViewScalePin* mOuter;
};
