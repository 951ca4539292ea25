// The filters that move pixels: pixellate, twirl and the ripple transition.
#include <QLineF>

#include <cmath>
#include <numbers>

#include "platform/gui/BuiltInFilters.h"
#include "platform/gui/FilterPixels.h"
#include "platform/gui/ImageFilter.h"

namespace platform::builtinfilters {

using namespace filterpixels;

namespace {

// Square blocks of scale pixels, one edge through the centre, each filled with the colour
// at its middle (kept inside the picture).
class Pixellate : public ImageFilter {
public:
    Pixellate()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputCenter", positionAttribute(QPointF(150, 150))},
                       {"inputScale", scalarAttribute(8.0, 1.0, 100.0)}})
    {
    }

protected:
    QImage render() const override
    {
        const QImage source = image("inputImage");
        // At least one pixel, so the division by scale below cannot be by zero.
        const double scale = std::max(1.0, clampToDiagonal(number("inputScale"), source));
        const QPointF centre = position("inputCenter");
        const double cx = clampToPlane(centre.x(), source);
        const double cy = clampToPlane(centre.y(), source);
        const int width = source.width();
        const int height = source.height();
        // Finds the block a pixel centre falls in, counted from the origin, and returns the pixel
        // at that block's middle. With origin 10 and scale 8, pixels 2 to 9 are block -1 and take
        // pixel 6; floor, unlike truncation, keeps blocks before the origin full size. Pixels 0
        // and 1 belong to a block whose middle is -2, which is clamped to 0. The limit must be at
        // least 1, which holds because the loops do not run for an empty picture.
        const auto blockMiddle = [scale](double coordinate, double origin, int limit) {
            const double block = std::floor((coordinate + 0.5 - origin) / scale);
            return std::clamp(int(std::floor(origin + (block + 0.5) * scale)), 0, limit - 1);
        };
        // The source column depends on x alone, so it is worked out once and reused for each row.
        std::vector<int> columns(width);
        for (int x = 0; x < width; ++x) {
            columns[x] = blockMiddle(x, cx, width);
        }
        QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(blockMiddle(y, cy, height)));
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x) {
                out[x] = in[columns[x]];
            }
        }
        return result;
    }
};

// Within the radius, pixels turn about the centre by the angle, less the farther out they lie.
class TwirlDistortion : public ImageFilter {
public:
    TwirlDistortion()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputCenter", positionAttribute(QPointF(150, 150))},
                       {"inputRadius", scalarAttribute(300.0, 0.0, 500.0)},
                       {"inputAngle", scalarAttribute(std::numbers::pi, -4 * std::numbers::pi, 4 * std::numbers::pi)}})
    {
    }

protected:
    QImage render() const override
    {
        const QImage source = image("inputImage");
        const float radius = float(clampToDiagonal(number("inputRadius"), source));
        // Leaves any angle under 32 full turns as it is and keeps the sign; the declared range is
        // two turns either way.
        const float angle = float(std::fmod(number("inputAngle"), 64 * std::numbers::pi));
        const QPointF centre = position("inputCenter");
        const float cx = float(clampToPlane(centre.x(), source));
        const float cy = float(clampToPlane(centre.y(), source));
        // The copy supplies the pixels outside the circle. It also keeps the source intact for
        // sampling, since pixels turned in place would be read again by later ones.
        QImage result = source.copy();
        if (radius <= 0.0f) {
            return result;
        }
        // The circle's bounding box, cut to the picture, with y1 and x1 exclusive. For cy 50 and
        // radius 20.5 the rows are 29 to 71. A circle wholly outside the picture gives an empty
        // range.
        const int y0 = std::max(0, int(std::floor(cy - radius)));
        const int y1 = std::min(source.height(), int(std::ceil(cy + radius)) + 1);
        const int x0 = std::max(0, int(std::floor(cx - radius)));
        const int x1 = std::min(source.width(), int(std::ceil(cx + radius)) + 1);
        for (int y = y0; y < y1; ++y) {
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            // Distances are measured from pixel centres, hence the half.
            const float dy = float(y) + 0.5f - cy;
            for (int x = x0; x < x1; ++x) {
                const float dx = float(x) + 0.5f - cx;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // The corners of the box lie outside the circle. The turn falls to zero at the
                // radius, so no seam shows there.
                if (distance >= radius) {
                    continue;
                }
                // The full angle at the centre, falling evenly to none at the edge: an angle of pi
                // gives a quarter turn at half the radius.
                const float turn = angle * (1.0f - distance / radius);
                const float c = std::cos(turn);
                const float s = std::sin(turn);
                // Works backwards, from the result pixel to the place its colour comes from, so no
                // pixel is left unfilled. With a quarter turn, the pixel 10 to the right of the
                // centre reads the point 10 below it, so a positive angle turns the picture
                // anticlockwise on screen.
                out[x] = toPixel(sampleBilinear(source, cx + dx * c - dy * s, cy + dx * s + dy * c));
            }
        }
        return result;
    }
};

// A ring of the given width runs out from the centre as time goes from 0 to 1: inside it
// the target picture, outside it the picture, on it the picture bent along the ring and lit
// from the shading picture.
class RippleTransition : public ImageFilter {
public:
    RippleTransition()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputTargetImage", imageAttribute()},
                       {"inputShadingImage", imageAttribute()},
                       {"inputCenter", positionAttribute(QPointF(150, 150))},
                       {"inputExtent", rectangleAttribute(QRectF(0, 0, 300, 300))},
                       {"inputTime", scalarAttribute(0.0, 0.0, 1.0)},
                       {"inputWidth", scalarAttribute(100.0, 1.0, 300.0)},
                       {"inputScale", scalarAttribute(50.0, -50.0, 50.0)}})
    {
    }

protected:
    QImage render() const override
    {
        const QImage source = image("inputImage");
        QImage target = image("inputTargetImage");
        // Without a target the ring runs over the one picture and leaves it unchanged behind.
        if (target.isNull()) {
            target = source;
        }
        const QImage shading = image("inputShadingImage");
        const QPointF centre(clampToPlane(position("inputCenter").x(), source), clampToPlane(position("inputCenter").y(), source));
        const QRectF extent = rectangle("inputExtent");
        const double time = std::clamp(number("inputTime"), 0.0, 1.0);
        const double width = clampToDiagonal(number("inputWidth"), source);
        const double diagonal = diagonalOf(source);
        const double scale = std::clamp(number("inputScale"), -diagonal, diagonal);
        // The ring's outer edge runs from the centre to beyond the extent's farthest corner.
        double reach = 0.0;
        for (const QPointF& corner : {extent.topLeft(), extent.topRight(), extent.bottomLeft(), extent.bottomRight()}) {
            reach = std::max(reach, QLineF(centre, corner).length());
        }
        // An endless or very large extent would make the ring cross the picture in a tiny part of
        // the time, so the reach stops at two diagonals.
        reach = std::isfinite(reach) ? std::min(reach, 2.0 * diagonal) : 2.0 * diagonal;
        // At time 0 the outer edge is 0 and each pixel still shows the source; at time 1 the inner
        // edge has come to the full reach. With reach 200 and width 100, time 0.5 puts the ring
        // between 50 and 150.
        const float outer = float(time * (reach + width));
        const float inner = outer - float(width);
        const float cx = float(centre.x());
        const float cy = float(centre.y());
        QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < source.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            // The target may be smaller than the source; where it has no pixel, the result is
            // transparent.
            const QRgb* behind = y < target.height() ? reinterpret_cast<const QRgb*>(target.constScanLine(y)) : nullptr;
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            const float dy = float(y) + 0.5f - cy;
            for (int x = 0; x < source.width(); ++x) {
                const float dx = float(x) + 0.5f - cx;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // The width test also guards the division by width for the ring.
                if (distance >= outer || width <= 0.0) {
                    out[x] = in[x];
                } else if (distance <= inner) {
                    out[x] = behind && x < target.width() ? behind[x] : 0;
                } else {
                    out[x] = onRing(source, shading, cx, cy, dx, dy, distance, (distance - inner) / float(width), float(scale));
                }
            }
        }
        return result;
    }

private:
    // The colour of one ring pixel; across runs from 0 at the inner edge to 1 at the outer.
    static QRgb onRing(const QImage& source, const QImage& shading, float cx, float cy, float dx, float dy, float distance,
                       float across, float scale)
    {
        // The sine is zero at both edges, so the bent picture meets its neighbours without a jump.
        // Scale 50 bends by at most 10 pixels, in the middle of the ring.
        const float bend = std::sin(across * float(std::numbers::pi)) * scale * 0.2f;
        // Scales the offset from the centre so that the sample lies bend pixels nearer to it: at
        // distance 100 a bend of 10 gives 0.9 and reads at 90. A negative scale reads farther out.
        const float pull = distance > 0.0f ? (distance - bend) / distance : 1.0f;
        Sample colour = sampleBilinear(source, cx + dx * pull, cy + dy * pull);
        if (!shading.isNull()) {
            // Only the middle row of the shading picture is used, its width stretched across the
            // ring.
            const Sample light = sampleBilinear(shading, across * float(shading.width()), 0.5f * float(shading.height()));
            // Light is weighted by the pixel's alpha, so a transparent pixel is not lit.
            const float lit = colour.a / 255.0f;
            colour.r += light.r * lit;
            colour.g += light.g * lit;
            colour.b += light.b * lit;
        }
        return toPixel(colour);
    }
};

}  // namespace

std::unique_ptr<ImageFilter> pixellate() { return std::make_unique<Pixellate>(); }
std::unique_ptr<ImageFilter> twirlDistortion() { return std::make_unique<TwirlDistortion>(); }
std::unique_ptr<ImageFilter> rippleTransition() { return std::make_unique<RippleTransition>(); }

}  // namespace platform::builtinfilters
