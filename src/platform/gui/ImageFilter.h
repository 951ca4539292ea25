#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector4D>

#include <map>
#include <memory>
#include <optional>

#include "platform/gui/Color.h"

namespace platform {

// The kinds of value a filter input takes. A value of another kind, or a number that is not
// finite, leaves the input at its default.
enum class FilterValueType { Image, Scalar, Colour, Position, Rectangle, Vector };

// What a filter tells about one input: its kind, its default and the slider range a settings
// panel offers. Images have no default.
struct FilterAttribute {
    FilterValueType type = FilterValueType::Scalar;
    QVariant defaultValue;
    std::optional<double> sliderMin;
    std::optional<double> sliderMax;
};
using FilterAttributes = std::map<QString, FilterAttribute>;

// An image filter made by name ("CIBoxBlur", "MaskFromColor", ...): inputs set by key as
// QVariants (images as QImage, numbers as double, colours as platform::Color, positions as
// QPointF, rectangles as QRectF, four-component vectors as QVector4D), output on QImage in
// ARGB32 premultiplied. Pixel coordinates are Qt's, from the top left.
class ImageFilter {
public:
    explicit ImageFilter(FilterAttributes attributes);
    virtual ~ImageFilter();
    ImageFilter(const ImageFilter&) = delete;
    ImageFilter& operator=(const ImageFilter&) = delete;

    // A new filter of that name, built in or registered, holding its defaults; null when no
    // filter has that name.
    static std::unique_ptr<ImageFilter> filterWithName(const QString& name);

    // Unknown keys are ignored (and logged); a value of the wrong kind resets the input.
    void setValue(const QString& key, const QVariant& value);
    QVariant value(const QString& key) const;
    void setDefaults();
    const FilterAttributes& customAttributes() const { return mAttributes; }

    // The filtered picture; null when the first input image is missing or empty.
    QImage outputImage() const;

protected:
    // Called with a non-empty "inputImage".
    virtual QImage render() const = 0;

    QImage image(const QString& key) const;
    double number(const QString& key) const;
    Color colour(const QString& key) const;
    QPointF position(const QString& key) const;
    QRectF rectangle(const QString& key) const;
    QVector4D vector(const QString& key) const;

private:
    FilterAttributes mAttributes;
    std::map<QString, QVariant> mValues;
};

inline constexpr const char* kInputImageKey = "inputImage";

// Attribute shorthands for the filters' tables.
FilterAttribute imageAttribute();
FilterAttribute scalarAttribute(double defaultValue, std::optional<double> sliderMin = {},
                                std::optional<double> sliderMax = {});
FilterAttribute colourAttribute(Color defaultValue);
FilterAttribute positionAttribute(QPointF defaultValue);
FilterAttribute rectangleAttribute(QRectF defaultValue);
FilterAttribute vectorAttribute(QVector4D defaultValue);

}  // namespace platform
