#pragma once

#include "drawables/QLDrawableElement.h"

#include <QList>
#include <QSizeF>

#include <memory>
#include <vector>

class QLDrawableOwner;

// What the objects of an owner's list reach for hit tests, kept side by side so that a pass
// over the list rejects most objects without reading them. Entries are asked again when
// their object's reach stamp, the owner's view scale or the standard knob size changed.
class QLHitReachIndex {
public:
    using Ref = std::shared_ptr<QLDrawableElement>;

    // Follows the list, bottom to top, of objects owned by owner; while a view scale pin of
    // the owner lives, so that the scale is the one the pass reads.
    void update(const QList<Ref>& objects, const QLDrawableOwner& owner);

    // Whether the object at the index surely answers 0 to hitPart(point).
    bool missesPoint(qsizetype index, QPointF point) const;
    // Whether the object at the index surely answers false to intersectsRect(rect).
    bool missesRect(qsizetype index, const QRectF& rect) const;

private:
    struct Entry {
        const QLDrawableElement* object = nullptr;
        quint64 stamp = 0;
    };
    // What one kind of hit test rejects by: nothing while unknown, everything while the
    // object is hidden, else what lies outside the area. Point and rectangle tests read
    // lists of their own, each half as long to walk.
    struct Reach {
        enum class State : quint8 { Unknown, Hidden, Shown };
        State state = State::Unknown;
        QRectF area;
    };

    std::vector<Entry> mEntries;
    std::vector<Reach> mPointReaches;
    std::vector<Reach> mRectReaches;
    // The last stamp taken when the entries were last brought up to date.
    quint64 mLatestStamp = 0;
    double mScale = 0.0;
    QSizeF mKnobSize;
};
