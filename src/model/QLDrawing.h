#pragma once

#include "model/QLElementNameSpace.h"
#include "model/QLPoints.h"
#include "model/QLShapeAndMediaAttributes.h"
#include "model/QLStrokedElement.h"

// "Drawing": a free-hand ink stroke with the pen it was drawn with and all its points in
// drawing order. A drawing carries no effect.
class QLDrawing : public QLStrokedElement {
public:
    QLDrawing();
    QLDrawing(const xmlChar*, const xmlChar** attributes, int count);
    ~QLDrawing() override;

    std::string name() const override { return QLElementNameSpace::drawing; }

    // Refused: the caller keeps the effect.
    bool setEffect(QLEffectModel* effect) override;

    QLPenType* penType() const { return &mPenType; }
    void setPenType(const std::string& type) { mPenType.setType(type); }
    QLPoints* points() const { return &mPoints; }
    void setPoints(const std::string& points) { mPoints.setPointsInString(points); }

protected:
    std::vector<QLAttribute*> ownAttributes() const override;

private:
    mutable QLPenType mPenType;
    mutable QLPoints mPoints;
};
