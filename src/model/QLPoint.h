#pragma once

// A plain point in single precision; no XML form.
class QLPoint {
public:
    QLPoint() = default;
    QLPoint(float x, float y) : mX(x), mY(y) {}

    float xComponent() const { return mX; }
    void setXComponent(float x) { mX = x; }
    float yComponent() const { return mY; }
    void setYComponent(float y) { mY = y; }

private:
    float mX = 0;
    float mY = 0;
};
