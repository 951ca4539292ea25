#pragma once

#include "model/QLColor.h"
#include "model/QLHeldPart.h"
#include "model/QLStrokedElement.h"

// Base of the closed shapes: an outline (Stroke) and a fill colour written as "Fill", before
// the shape's own point attributes.
class QLShape : public QLStrokedElement {
public:
    ~QLShape() override;

    QLFill* fill() const { return mFill.get(); }
    // Frees the Fill held so far and keeps the given one; null is refused.
    void setFill(QLFill* fill);

protected:
    QLShape();

    std::vector<QLAttribute*> ownAttributes() const final;
    // The attributes after Fill: the point list, for a polygon also the number of sides.
    virtual std::vector<QLAttribute*> outlineAttributes() const = 0;

private:
    QLHeldPart<QLFill> mFill;
};
