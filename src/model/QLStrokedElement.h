#pragma once

#include "model/QLHeldPart.h"
#include "model/QLPageObject.h"
#include "model/QLStroke.h"

#include <vector>

class QLAttribute;

// A page object with an outline: shapes, lines and ink drawings. Written as the common
// attributes, the element's own attributes, then the children Behaviors, the effect (when
// there is one) and Stroke.
class QLStrokedElement : public QLPageObject {
public:
    ~QLStrokedElement() override;

    xmlNodePtr createNode() override;

    QLStroke* stroke() const { return mStroke.get(); }
    // Frees the Stroke held so far and keeps the given one; null is refused.
    bool setStroke(QLStroke* stroke) override;

protected:
    QLStrokedElement();

    // The element's own attributes, in writing order.
    virtual std::vector<QLAttribute*> ownAttributes() const = 0;

    // The reading convention: the common attribute names first, then ownAttributes().
    // Called from the reading constructor of the final class.
    void readOwnAttributes(const xmlChar** attributes, int count);

private:
    QLHeldPart<QLStroke> mStroke;
};
