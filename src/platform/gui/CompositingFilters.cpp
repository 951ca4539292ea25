// Filters that combine or cut pictures: addition compositing and crop.
#include <QPainter>

#include <cfloat>

#include "platform/gui/BuiltInFilters.h"
#include "platform/gui/ImageFilter.h"

namespace platform::builtinfilters {

namespace {

// The two pictures' premultiplied components added and clamped, both placed at the origin;
// the result covers both.
class AdditionCompositing : public ImageFilter {
public:
    AdditionCompositing() : ImageFilter({{"inputImage", imageAttribute()}, {"inputBackgroundImage", imageAttribute()}}) { }

protected:
    QImage render() const override
    {
        const QImage top = image("inputImage");
        const QImage background = image("inputBackgroundImage");
        if (background.isNull()) {
            return top;
        }
        QImage result(top.size().expandedTo(background.size()), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, background);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.drawImage(0, 0, top);
        return result;
    }
};

// The part of the picture inside the rectangle (rounded out to whole pixels).
class Crop : public ImageFilter {
public:
    Crop()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputRectangle", rectangleAttribute(QRectF(-DBL_MAX / 4, -DBL_MAX / 4, DBL_MAX / 2, DBL_MAX / 2))}})
    {
    }

protected:
    QImage render() const override
    {
        const QImage source = image("inputImage");
        const QRectF wanted = rectangle("inputRectangle").normalized().intersected(QRectF(source.rect()));
        if (wanted.isEmpty()) {
            return {};
        }
        return source.copy(wanted.toAlignedRect());
    }
};

}  // namespace

std::unique_ptr<ImageFilter> additionCompositing() { return std::make_unique<AdditionCompositing>(); }
std::unique_ptr<ImageFilter> crop() { return std::make_unique<Crop>(); }

}  // namespace platform::builtinfilters
