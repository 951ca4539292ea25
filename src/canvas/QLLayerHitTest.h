#pragma once

#include "canvas/QLElementOwnerLayer.h"

#include <QList>
#include <QPointF>

class QLElementDrawingLayer;

// Hit testing of a selection layer's objects, with the selection's knobs first, and the soft
// grouping of the objects drawn over a widget. Keeps the part code of the last test.
class QLLayerHitTest {
public:
    explicit QLLayerHitTest(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // A knob of the selection first, then the objects from the top down. Null (part code
    // unchanged) while a pen is the document's tool.
    QLDrawableRef hitTest(QPointF point, int* partcode = nullptr) const;
    int latestPartCode() const { return mCurrentPartCode; }
    void setLatestPartCode(int partcode) { mCurrentPartCode = partcode; }

    // The objects drawn over a widget that handles soft grouping, bottom to top, and the
    // temporary group of the widget with them (the object itself when there is none).
    QList<QLDrawableRef> getSoftGroupableElementsForElement(const QLDrawableRef& widget) const;
    QLDrawableRef getSoftGroupElementForElement(const QLDrawableRef& object);

private:
    QLElementDrawingLayer& mLayer;
    mutable int mCurrentPartCode = 0;
};
