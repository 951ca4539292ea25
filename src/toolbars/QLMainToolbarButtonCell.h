#pragma once

#include <QImage>

// The look of the main toolbar's HubMenu, mode and clipboard buttons (tags 0-6): a
// normal, a hover and a chosen picture by tag, looked up once per tag.
class QLMainToolbarButtonCell {
public:
    struct Images {
        QImage chosen;
        QImage hover;
        QImage normal;
    };

    // The three pictures of the tag; none for a tag outside 0-6.
    static Images imagesForTag(int tag);
    // The picture for the state (pressed or not) and the pointer being over the button;
    // null when the tag has none.
    QImage imageFor(int tag, bool pressed) const;

    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mIsInTrackingMode = tracking; }

private:
    bool mIsInTrackingMode = false;
    // The pictures of the tag asked for last.
    mutable int mImagesTag = -1;
    mutable Images mImages;
};
