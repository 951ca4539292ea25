#pragma once

// A 2-D affine transform in SVG's order: x' = a x + c y + e, y' = b x + d y + f.
struct IWBAffine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
    double determinant() const { return a * d - b * c; }
    void apply(double x, double y, double& outX, double& outY) const
    {
        outX = a * x + c * y + e;
        outY = b * x + d * y + f;
    }
};

// `first` applied after `second` (SVG's "first second" list).
IWBAffine operator*(const IWBAffine& first, const IWBAffine& second);

IWBAffine IWBP_AffineTranslate(double dx, double dy);
IWBAffine IWBP_AffineScale(double sx, double sy);
// Degrees, clockwise on screen (y down), about cx, cy.
IWBAffine IWBP_AffineRotate(double degrees, double cx, double cy);
IWBAffine IWBP_AffineSkewX(double degrees);
IWBAffine IWBP_AffineSkewY(double degrees);

// The transform as a scale along x and y followed by a rotation (degrees) and a
// translation; skew is lost, a mirror shows as a negative scaleY.
struct IWBAffineParts {
    double scaleX, scaleY, degrees;
};
IWBAffineParts IWBP_AffineDecompose(const IWBAffine& transform);
