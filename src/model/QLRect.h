/*
 * Holds position and size in double precision; the right and bottom edges are not stored but
 * follow as left + width and top + height. Values are kept as given, negative sizes included.
 */
#pragma once

// A plain rectangle; no XML form.
class QLRect {
public:
    QLRect() = default;
    QLRect(double left, double top, double width, double height)
        : mLeft(left), mTop(top), mWidth(width), mHeight(height)
    {
    }

    double left() const { return mLeft; }
    void setLeft(double left) { mLeft = left; }
    double top() const { return mTop; }
    void setTop(double top) { mTop = top; }
    double width() const { return mWidth; }
    void setWidth(double width) { mWidth = width; }
    double height() const { return mHeight; }
    void setHeight(double height) { mHeight = height; }

    // The smallest rectangle that holds both.
    QLRect rectUnion(const QLRect& other) const;

    // Compares the four doubles exactly, without tolerance, so results that differ by rounding are
    // unequal.
    bool operator==(const QLRect&) const = default;

private:
    double mLeft = 0;
    double mTop = 0;
    double mWidth = 0;
    double mHeight = 0;
};
