#pragma once

#include "model/QLPoint.h"

#include <memory>

// One rotation that a group imposes on its members: an angle in degrees about a centre.
class QLGroupRotation {
public:
    QLGroupRotation() : QLGroupRotation(0, 0, 0) {}
    QLGroupRotation(float x, float y, double angle) : mPoint(std::make_unique<QLPoint>(x, y)), mRotationAngle(angle)
    {
    }
    QLGroupRotation(const QLPoint* point, double angle)
        : QLGroupRotation(point->xComponent(), point->yComponent(), angle)
    {
    }

    QLPoint* point() const { return mPoint.get(); }
    // Copies the point's components.
    void setPoint(const QLPoint* point) { *mPoint = *point; }
    double rotationAngle() const { return mRotationAngle; }
    void setRotationAngle(double angle) { mRotationAngle = angle; }

private:
    std::unique_ptr<QLPoint> mPoint;
    double mRotationAngle;
};
