/*
 * Folds a list of rotations and translations into one affine transform, then stores its effect as
 * a new position and angle of the element. The transform is applied to the element's centre alone,
 * because the size stays unchanged and the angle is summed separately.
 */
#include "cff/QLTransformation.h"

#include "cff/QLCFFPointText.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBTransformation.h"
#include "model/QLElement.h"
#include "model/QLPoint.h"
#include "model/QLStringConversion.h"

#include <cmath>
#include <numbers>

namespace {

// x' = a·x + c·y + e, y' = b·x + d·y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This transform applied after `inner`.
    Affine after(const Affine& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    void map(double& x, double& y) const
    {
        // Held apart because the next line still needs the old x.
        double mappedX = a * x + c * y + e;
        y = b * x + d * y + f;
        x = mappedX;
    }
    static Affine translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Affine rotation(double degrees, double cx, double cy)
    {
        double radians = degrees * std::numbers::pi / 180;
        double cosine = std::cos(radians);
        double sine = std::sin(radians);
        // The last two values keep the centre fixed: 90 degrees about (10, 0) gives e = 10 and f =
        // -10, so (10, 0) maps to itself.
        return {cosine, sine, -sine, cosine, cx - cosine * cx + sine * cy, cy - sine * cx - cosine * cy};
    }
};

}  // namespace

void QLTransformation::ApplyTransformation(QLElement* element, IWBHandle transformations, const QLPoint& viewOrigin)
{
    int count = IWB_ArrayGetCount(transformations);
    // Returning here leaves the element's texts as written, not reformatted.
    if (transformations < 1 || count <= 0)
        return;
    double left = fromString<double>(element->leftElement()->left());
    double top = fromString<double>(element->topElement()->top());
    double centreX = left + 0.5 * fromString<double>(element->widthElement()->width());
    double centreY = top + 0.5 * fromString<double>(element->heightElement()->height());
    double angle = fromString<float>(element->rotateAngleElement()->rotateAngle());
    Affine transform;
    for (int index = 0; index < count; ++index) {
        IWBHandle item = IWB_ArrayGetAtIndex(transformations, index);
        switch (IWB_TransformationGetType(item)) {
        case IWBTransformationRotate: {
            double degrees = IWB_TransformationGetRotation(item);
            // The total is not brought back into 0 to 360: 270 and 180 give 450.
            angle += degrees;
            // The new item goes inside the transform, so it acts before those already gathered.
            transform = transform.after(Affine::rotation(degrees,
                                                         IWB_TransformationGetRotationPointX(item) - viewOrigin.xComponent(),
                                                         IWB_TransformationGetRotationPointY(item) - viewOrigin.yComponent()));
            break;
        }
        case IWBTransformationTranslate:
            transform = transform.after(
                Affine::translation(IWB_TransformationGetDeltaX(item), IWB_TransformationGetDeltaY(item)));
            break;
        default:
            break;
        }
    }
    double mappedX = centreX;
    double mappedY = centreY;
    transform.map(mappedX, mappedY);
    // Left and top shift as far as the centre does. A 20 by 20 element at (0, 0) turned 90 degrees
    // about (0, 0) has its centre go from (10, 10) to (-10, 10), so left becomes -20 and top stays
    // 0.
    element->leftElement()->setLeft(QLCFFPointText::text(float(left + mappedX - centreX)));
    element->topElement()->setTop(QLCFFPointText::text(float(top + mappedY - centreY)));
    element->rotateAngleElement()->setRotateAngle(QLCFFPointText::text(float(angle)));
}
