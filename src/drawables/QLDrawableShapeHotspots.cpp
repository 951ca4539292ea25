// The hotspots of QLDrawableShape.

#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/XtHotspot.h"
#include "geometry/QLKnob.h"

using Hotspots = QList<std::shared_ptr<XtHotspot>>;

// No part code is passed to the hotspots here, unlike in addHotspot.
void QLDrawableShape::setHotspots(const Hotspots& hotspots)
{
    mCustomHotSpots = hotspots;
    for (const auto& hotspot : mCustomHotSpots)
        hotspot->setOwner(this);
}

int QLDrawableShape::addHotspot(const std::shared_ptr<XtHotspot>& hotspot)
{
    mCustomHotSpots.append(hotspot);
    // The size is read after the append, so the first hotspot gets 1 + 1000 - 1 = 1000 and the
    // third 1002.
    const int partcode = int(mCustomHotSpots.size()) + kPartFirstHotspot - 1;
    hotspot->setOwner(this, partcode);
    return partcode;
}

void QLDrawableShape::removeHotspot(const std::shared_ptr<XtHotspot>& hotspot)
{
    // Compares pointers, so each entry for this same object goes and an absent one changes
    // nothing.
    mCustomHotSpots.removeAll(hotspot);
}

std::shared_ptr<XtHotspot> QLDrawableShape::hotspotForPartCode(int partcode) const
{
    for (const auto& hotspot : mCustomHotSpots) {
        if (hotspot->partcode() == partcode)
            return hotspot;
    }
    return nullptr;
}

// Where squares overlap, the hotspot earlier in the list wins.
std::shared_ptr<XtHotspot> QLDrawableShape::hotspotUnderMouse(QPointF point) const
{
    for (const auto& hotspot : mCustomHotSpots) {
        if (hotspotRect(*hotspot).contains(point))
            return hotspot;
    }
    return nullptr;
}

QRectF QLDrawableShape::hotspotRect(const XtHotspot& hotspot) const
{
    // The square is centred on the placed point: a hotspot landing at (100, 50) covers 97 to 103
    // by 47 to 53.
    const QPointF p = convertPointFromRelativeLocation(hotspot.relativeLocation());
    return QRectF(p.x() - 3, p.y() - 3, 6, 6);
}

QPointF QLDrawableShape::hotspotPointForPartcode(int partcode) const
{
    const std::shared_ptr<XtHotspot> hotspot = hotspotForPartCode(partcode);
    // An unknown part code falls back to the canonical centre.
    return convertPointFromRelativeLocation(hotspot ? hotspot->relativeLocation() : QPointF(0, 0));
}

void QLDrawableShape::drawHotspotsInState(int state) const
{
    for (const auto& hotspot : mCustomHotSpots)
        hotspot->drawHotspotAtPoint(convertPointFromRelativeLocation(hotspot->relativeLocation()), state);
}

void QLDrawableShape::drawHotspotAtPoint(QPointF point, int state) const
{
    const QLDrawablePage* page = drawing();
    if (const QLKnob* knobs = page != nullptr ? page->knobs() : nullptr)
        knobs->drawHotspotKnobAtPoint(point, state);
}

QPointF QLDrawableShape::convertPointFromRelativeLocation(QPointF point) const
{
    // The envelope works in the unit square, so it has to be applied before the transform takes
    // the point to the page.
    if (mDtransform)
        point = mDtransform->transformPoint(point, canonicalPathBounds());
    return transformIncludingParent().map(point);
}
