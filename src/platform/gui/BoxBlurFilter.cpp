/*
 * Offers the box blur as an image filter: render() reads the image and radius inputs, limits and
 * rounds the radius to whole pixels, and hands both to the shared blur routine.
 */
#include <cmath>

#include "platform/gui/BoxBlur.h"
#include "platform/gui/BuiltInFilters.h"
#include "platform/gui/FilterPixels.h"
#include "platform/gui/ImageFilter.h"

namespace platform::builtinfilters {

namespace {

class BoxBlurFilter : public ImageFilter {
public:
    BoxBlurFilter() : ImageFilter({{"inputImage", imageAttribute()}, {"inputRadius", scalarAttribute(10.0, 1.0, 100.0)}}) { }

protected:
    QImage render() const override
    {
        const QImage source = image("inputImage");
        // No radius past the picture's diagonal.
        const int radius = int(std::lround(filterpixels::clampToDiagonal(number("inputRadius"), source)));
        // Qualified, since plain boxBlur here would name the factory below.
        return platform::boxBlur(source, radius);
    }
};

}  // namespace

std::unique_ptr<ImageFilter> boxBlur() { return std::make_unique<BoxBlurFilter>(); }

}  // namespace platform::builtinfilters
