#pragma once

#include <QTimer>

#include <memory>

class QLDrawableElement;
class QLElementOwnerLayer;

// Fades one object of a layer out, or in, by a tenth of full opacity every 0.02 s; the
// last step leaves an undo step back to where the fade started. The object is held weakly:
// when it is gone or no longer on the layer, the fade ends where it is. The timer belongs
// to the fade, which belongs to the layer.
class QLObjectFade {
public:
    explicit QLObjectFade(const QLElementOwnerLayer& layer);
    QLObjectFade(const QLObjectFade&) = delete;
    QLObjectFade& operator=(const QLObjectFade&) = delete;

    // Out when the object is at all opaque, else in; nothing for null or while a fade runs.
    void hideReveal(const std::shared_ptr<QLDrawableElement>& element);
    bool timerActive() const { return mTimer.isActive(); }

private:
    void hide(QLDrawableElement& element);
    void reveal(QLDrawableElement& element);
    void finish(QLDrawableElement& element, double end, double undoTo);
    bool onLayer(const QLDrawableElement& element) const;

    const QLElementOwnerLayer& mLayer;
    QTimer mTimer;
    std::weak_ptr<QLDrawableElement> mElement;
    bool mFadingOut = false;
};
