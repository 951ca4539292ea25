/*
 * Holds the inputs of an image filter and converts them to one fixed type per kind before a
 * subclass renders. setValue() checks a value against the input's attribute and stores it
 * normalized, value() falls back to the attribute's default, and the typed getters read through
 * value(). outputImage() calls render() only once the main input image proves usable. Only
 * explicitly set values are stored, so resetting an input means erasing its entry.
 */
#include "platform/gui/ImageFilter.h"

#include <QColor>
#include <QDebug>
#include <QVector2D>

#include <cmath>

#include "platform/gui/ImageFilterRegistry.h"

namespace platform {

namespace {

bool isFinite(double value) { return std::isfinite(value); }

// Strings and booleans are refused, although QVariant could convert them to a number.
bool isNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The value in the input's own kind, or an invalid variant when it is of another kind or
// holds a number that is not finite.
QVariant normalized(FilterValueType type, const QVariant& value)
{
    switch (type) {
    case FilterValueType::Image:
        // A null QImage passes here, as its type is right; image() and outputImage() deal with it
        // later.
        return value.typeId() == QMetaType::QImage ? value : QVariant();
    case FilterValueType::Scalar:
        if (isNumberType(value) && isFinite(value.toDouble())) {
            // Stored as a double whatever the number type was, so an int 3 is kept as 3.0.
            return value.toDouble();
        }
        return {};
    case FilterValueType::Colour:
        // Color is a custom type whose id is looked up through qMetaTypeId rather than a QMetaType
        // constant.
        if (value.typeId() == qMetaTypeId<Color>()) {
            const auto colour = value.value<Color>();
            if (isFinite(colour.red()) && isFinite(colour.green()) && isFinite(colour.blue()) && isFinite(colour.alpha())) {
                return value;
            }
        } else if (value.typeId() == QMetaType::QColor) {
            // Converted so that colour(), which reads a Color, finds the type it expects.
            return QVariant::fromValue(Color::fromQColor(value.value<QColor>()));
        }
        return {};
    case FilterValueType::Position: {
        QPointF point;
        if (value.typeId() == QMetaType::QPointF || value.typeId() == QMetaType::QPoint) {
            point = value.toPointF();
        } else if (value.typeId() == QMetaType::QVector2D) {
            point = value.value<QVector2D>().toPointF();
        } else {
            return {};
        }
        return isFinite(point.x()) && isFinite(point.y()) ? QVariant(point) : QVariant();
    }
    case FilterValueType::Rectangle: {
        QRectF rect;
        if (value.typeId() == QMetaType::QRectF || value.typeId() == QMetaType::QRect) {
            rect = value.toRectF();
        } else if (value.typeId() == QMetaType::QVector4D) {
            // The components are read as x, y, width and height: (10, 20, 30, 40) gives a
            // rectangle at (10, 20), 30 wide and 40 high.
            const auto v = value.value<QVector4D>();
            rect = QRectF(v.x(), v.y(), v.z(), v.w());
        } else {
            return {};
        }
        return isFinite(rect.x()) && isFinite(rect.y()) && isFinite(rect.width()) && isFinite(rect.height())
            ? QVariant(rect)
            : QVariant();
    }
    case FilterValueType::Vector: {
        if (value.typeId() != QMetaType::QVector4D) {
            return {};
        }
        const auto v = value.value<QVector4D>();
        return isFinite(v.x()) && isFinite(v.y()) && isFinite(v.z()) && isFinite(v.w()) ? value : QVariant();
    }
    }
    return {};
}

}  // namespace

// No values are stored yet, so a new filter reads its defaults throughout.
ImageFilter::ImageFilter(FilterAttributes attributes) : mAttributes(std::move(attributes)) { }

ImageFilter::~ImageFilter() = default;

std::unique_ptr<ImageFilter> ImageFilter::filterWithName(const QString& name)
{
    return ImageFilterRegistry::shared().create(name);
}

void ImageFilter::setValue(const QString& key, const QVariant& value)
{
    const auto attribute = mAttributes.find(key);
    if (attribute == mAttributes.end()) {
        qWarning() << "Image filter: no input" << key << "- value ignored";
        return;
    }
    // An invalid result stands for a refused value, and erasing the entry brings the default back.
    // An earlier good value is lost too: after 5.0, setting a scalar to "abc" leaves the default,
    // not 5.0.
    const QVariant kept = normalized(attribute->second.type, value);
    if (kept.isValid()) {
        mValues[key] = kept;
    } else {
        mValues.erase(key);
    }
}

QVariant ImageFilter::value(const QString& key) const
{
    // A stored value wins over the default. An unknown key, or an image never set, gives an
    // invalid variant.
    if (const auto stored = mValues.find(key); stored != mValues.end()) {
        return stored->second;
    }
    const auto attribute = mAttributes.find(key);
    return attribute == mAttributes.end() ? QVariant() : attribute->second.defaultValue;
}

void ImageFilter::setDefaults()
{
    for (const auto& [key, attribute] : mAttributes) {
        // Pictures stay, so a filter can return to its default settings without being given its
        // input again.
        if (attribute.type != FilterValueType::Image) {
            mValues.erase(key);
        }
    }
}

QImage ImageFilter::outputImage() const
{
    // Spares each render() the check for a missing main image. Other image inputs are not checked
    // here, so a filter that uses them must test for null itself.
    if (image(QString::fromLatin1(kInputImageKey)).isNull()) {
        return {};
    }
    return render();
}

QImage ImageFilter::image(const QString& key) const
{
    const QImage picture = value(key).value<QImage>();
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        return {};
    }
    // One pixel format for all filters lets them read scan lines as premultiplied QRgb whatever
    // the caller supplied.
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// This getter and those below rely on setValue() having fixed the stored type. An unknown key does
// not fail but gives the type's default value, here 0.0.
double ImageFilter::number(const QString& key) const { return value(key).toDouble(); }

Color ImageFilter::colour(const QString& key) const { return value(key).value<Color>(); }

QPointF ImageFilter::position(const QString& key) const { return value(key).toPointF(); }

QRectF ImageFilter::rectangle(const QString& key) const { return value(key).toRectF(); }

QVector4D ImageFilter::vector(const QString& key) const { return value(key).value<QVector4D>(); }

// The empty default makes an unset image read as null.
FilterAttribute imageAttribute() { return {FilterValueType::Image, {}, {}, {}}; }

// The slider limits only describe the input; setValue() does not clamp to them. Defaults bypass
// normalized(), so each of these helpers must supply the type its getter reads, here a double.
FilterAttribute scalarAttribute(double defaultValue, std::optional<double> sliderMin, std::optional<double> sliderMax)
{
    return {FilterValueType::Scalar, defaultValue, sliderMin, sliderMax};
}

FilterAttribute colourAttribute(Color defaultValue)
{
    return {FilterValueType::Colour, QVariant::fromValue(defaultValue), {}, {}};
}

FilterAttribute positionAttribute(QPointF defaultValue) { return {FilterValueType::Position, defaultValue, {}, {}}; }

FilterAttribute rectangleAttribute(QRectF defaultValue) { return {FilterValueType::Rectangle, defaultValue, {}, {}}; }

FilterAttribute vectorAttribute(QVector4D defaultValue)
{
    return {FilterValueType::Vector, QVariant::fromValue(defaultValue), {}, {}};
}

}  // namespace platform
