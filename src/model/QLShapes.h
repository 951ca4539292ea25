#pragma once

// The five closed shapes. The regular polygons (rectangle, triangle, pentagon, hexagon,
// octagon) are all one "CyclicPolygon" with its number of sides.

#include "model/QLElementNameSpace.h"
#include "model/QLHeldPart.h"
#include "model/QLPoints.h"
#include "model/QLShape.h"
#include "model/QLShapeAndMediaAttributes.h"

// A shape whose outline is a list of corner points ("Points", offsets from Left and Top).
class QLPolygonShape : public QLShape {
public:
    ~QLPolygonShape() override;

    QLPoints* points() const { return mPoints.get(); }
    void setPoints(const std::string& points) { mPoints.get()->setPointsInString(points); }

protected:
    QLPolygonShape();

    std::vector<QLAttribute*> outlineAttributes() const override { return {mPoints.get()}; }
    // Frees the Points held so far and keeps the given one; null is refused.
    void replacePoints(QLPoints* points);

private:
    QLHeldPart<QLPoints> mPoints;
};

// "Cross": 12 corner points.
class QLCross : public QLPolygonShape {
public:
    QLCross() = default;
    QLCross(const xmlChar*, const xmlChar** attributes, int count);
    std::string name() const override { return QLElementNameSpace::cross; }
    void setPointsElement(QLPoints* points) { replacePoints(points); }
};

// "Star": 10 corner points.
class QLStar : public QLPolygonShape {
public:
    QLStar() = default;
    QLStar(const xmlChar*, const xmlChar** attributes, int count);
    std::string name() const override { return QLElementNameSpace::star; }
};

// "Parallelogram": 4 corner points.
class QLParallelogram : public QLPolygonShape {
public:
    QLParallelogram() = default;
    QLParallelogram(const xmlChar*, const xmlChar** attributes, int count);
    std::string name() const override { return QLElementNameSpace::parallelogram; }
};

// "CyclicPolygon": as many corner points as "Sides".
class QLCyclicPolygon : public QLPolygonShape {
public:
    QLCyclicPolygon();
    QLCyclicPolygon(const xmlChar*, const xmlChar** attributes, int count);
    ~QLCyclicPolygon() override;
    std::string name() const override { return QLElementNameSpace::cyclicPolygon; }

    QLSides* sides() const { return &mSides; }
    void setSides(const std::string& sides) { mSides.setSidesAsString(sides); }

protected:
    std::vector<QLAttribute*> outlineAttributes() const override;

private:
    mutable QLSides mSides;
};

// "Circle": no points; its outline follows from Left, Top, Width and Height.
class QLCircle : public QLShape {
public:
    QLCircle() = default;
    QLCircle(const xmlChar*, const xmlChar** attributes, int count);
    std::string name() const override { return QLElementNameSpace::circle; }

protected:
    std::vector<QLAttribute*> outlineAttributes() const override { return {}; }
};
