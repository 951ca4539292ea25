/*
 * Turns colours, images and drawing paths held in a QVariant into CBOR values and back.
 * addGuiValueTypes hands the registry a name, a meta type and an encoder and decoder for each of
 * the three. The encoders take the variant to hold the registered type. The decoders check kind,
 * size and numbers as they go and return an invalid QVariant at the first thing that does not fit,
 * so a caller gets a whole value or none.
 */
#include "platform/gui/ArchiveValueTypes.h"

#include "platform/gui/BezierPath.h"
#include "platform/gui/Color.h"

#include <QBuffer>
#include <QCborArray>
#include <QCborMap>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// Takes integers as well as doubles, since a whole number may arrive as either. NaN and infinity
// are refused, which keeps them out of path coordinates and settings.
std::optional<double> finiteNumber(const QCborValue& item)
{
    if (!(item.isDouble() || item.isInteger()) || !std::isfinite(item.toDouble()))
        return std::nullopt;
    return item.toDouble();
}

QCborValue encodeColor(const QVariant& value)
{
    const Color color = value.value<Color>();
    // The order red, green, blue, alpha is the format: decodeColor goes by position and wants
    // exactly four numbers.
    return QCborArray{double(color.red()), double(color.green()), double(color.blue()), double(color.alpha())};
}

QVariant decodeColor(const QCborValue& value)
{
    const QCborArray components = value.toArray();
    // toArray() on something that is not an array gives an empty one, so it may run before this
    // test.
    if (!value.isArray() || components.size() != 4)
        return {};
    float c[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> component = finiteNumber(components.at(i));
        if (!component)
            return {};
        c[i] = static_cast<float>(*component);
    }
    return QVariant::fromValue(Color(c[0], c[1], c[2], c[3]));
}

QCborValue encodeImage(const QVariant& value)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    value.value<QImage>().save(&buffer, "PNG");
    // Becomes a CBOR byte string, the only kind decodeImage accepts. A null image cannot be saved
    // and leaves png empty, which decodes to an invalid QVariant.
    return png;
}

QVariant decodeImage(const QCborValue& value)
{
    if (!value.isByteArray())
        return {};
    QByteArray data = value.toByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    // Must be set before read(): a few bytes of PNG can declare huge dimensions. An image over the
    // limit fails to read and comes back null.
    reader.setAllocationLimit(kImageAllocationLimitMB);
    const QImage image = reader.read();
    return image.isNull() ? QVariant() : QVariant(image);
}

// Bounds on what an archived path may hold.
constexpr qsizetype kMaxPathElements = 1 << 20;
constexpr qsizetype kMaxDashCount = 16;

// An integer in 0..count - 1.
std::optional<int> enumValue(const QCborValue& item, int count)
{
    // The range is tested on the 64-bit value, before the cast: 4294967296 would otherwise narrow
    // to 0 and pass as a valid enum number.
    if (!item.isInteger() || item.toInteger() < 0 || item.toInteger() >= count)
        return std::nullopt;
    return int(item.toInteger());
}

// Elements as [type, x, y, ...]; settings by name.
QCborValue encodePath(const QVariant& value)
{
    const BezierPath path = value.value<BezierPath>();
    QCborArray elements;
    for (const BezierPath::Element& e : path.elements()) {
        // The type number comes first, then x and y for each point, so an element with three
        // points has 1 + 2 * 3 = 7 fields. The enum numbers themselves are stored, here and in the
        // settings below, so renumbering those enums would change the meaning of paths already
        // archived.
        QCborArray item{int(e.type)};
        for (int i = 0; i < e.pointCount(); ++i) {
            item.append(e.points[i].x());
            item.append(e.points[i].y());
        }
        elements.append(item);
    }
    QCborArray dash;
    for (double length : path.dashPattern())
        dash.append(length);
    QCborMap map;
    map.insert(QStringLiteral("elements"), elements);
    map.insert(QStringLiteral("lineWidth"), path.lineWidth());
    map.insert(QStringLiteral("lineCap"), int(path.lineCapStyle()));
    map.insert(QStringLiteral("lineJoin"), int(path.lineJoinStyle()));
    map.insert(QStringLiteral("miterLimit"), path.miterLimit());
    map.insert(QStringLiteral("dash"), dash);
    map.insert(QStringLiteral("dashPhase"), path.dashPhase());
    map.insert(QStringLiteral("windingRule"), int(path.windingRule()));
    return map;
}

QVariant decodePath(const QCborValue& value)
{
    if (!value.isMap())
        return {};
    const QCborMap map = value.toMap();
    const QCborValue elements = map.value(QStringLiteral("elements"));
    const QCborValue dash = map.value(QStringLiteral("dash"));
    // The sizes are checked before any element is read, so an oversized array is refused without
    // building a path.
    if (!elements.isArray() || elements.toArray().size() > kMaxPathElements || !dash.isArray()
        || dash.toArray().size() > kMaxDashCount)
        return {};
    BezierPath path;
    for (const QCborValue& item : elements.toArray()) {
        if (!item.isArray())
            return {};
        const QCborArray fields = item.toArray();
        // An empty array gives an undefined value here, which enumValue refuses. The 4 matches the
        // four cases of the switch below and must grow with them.
        const auto type = enumValue(fields.at(0), 4);
        if (!type)
            return {};
        const auto elementType = BezierPath::ElementType(*type);
        // A temporary element is made only to ask how many points its type has, so encoder and
        // decoder share one rule.
        const int count = BezierPath::Element{elementType, {}}.pointCount();
        // The length must match exactly, which keeps the field reads below inside the array: one
        // point needs 3 fields, no points just 1.
        if (fields.size() != 1 + 2 * count)
            return {};
        std::array<QPointF, 3> points{};
        for (int i = 0; i < count; ++i) {
            const auto x = finiteNumber(fields.at(1 + 2 * i));
            const auto y = finiteNumber(fields.at(2 + 2 * i));
            if (!x || !y)
                return {};
            points[i] = QPointF(*x, *y);
        }
        switch (elementType) {
        case BezierPath::ElementType::MoveTo:
            path.moveTo(points[0]);
            break;
        case BezierPath::ElementType::LineTo:
            path.lineTo(points[0]);
            break;
        case BezierPath::ElementType::CurveTo:
            // curveTo is given the third stored point first, then the first and second; passing
            // them in array order would draw a different curve.
            path.curveTo(points[2], points[0], points[1]);
            break;
        case BezierPath::ElementType::Close:
            path.close();
            break;
        }
    }
    QList<double> pattern;
    for (const QCborValue& item : dash.toArray()) {
        const auto length = finiteNumber(item);
        if (!length)
            return {};
        pattern.append(*length);
    }
    // A missing key gives an undefined value, which finiteNumber and enumValue both refuse, so all
    // six settings must be present. None is applied until all have passed.
    const auto width = finiteNumber(map.value(QStringLiteral("lineWidth")));
    const auto miter = finiteNumber(map.value(QStringLiteral("miterLimit")));
    const auto phase = finiteNumber(map.value(QStringLiteral("dashPhase")));
    // The counts 3, 3 and 2 bound the casts to the enums below, so a new cap, join or winding rule
    // needs its count raised here.
    const auto cap = enumValue(map.value(QStringLiteral("lineCap")), 3);
    const auto join = enumValue(map.value(QStringLiteral("lineJoin")), 3);
    const auto winding = enumValue(map.value(QStringLiteral("windingRule")), 2);
    if (!width || !miter || !phase || !cap || !join || !winding)
        return {};
    path.setLineWidth(*width);
    path.setMiterLimit(*miter);
    path.setLineDash(pattern, *phase);
    path.setLineCapStyle(BezierPath::LineCap(*cap));
    path.setLineJoinStyle(BezierPath::LineJoin(*join));
    path.setWindingRule(BezierPath::WindingRule(*winding));
    return QVariant::fromValue(path);
}

}  // namespace

void addGuiValueTypes(ArchiveRegistry& registry)
{
    // Each entry pairs an encoder with the decoder that reads its output; a change to one layout
    // has to be made in both.
    registry.addValueType({QStringLiteral("color"), QMetaType::fromType<Color>(), encodeColor, decodeColor});
    registry.addValueType({QStringLiteral("image"), QMetaType::fromType<QImage>(), encodeImage, decodeImage});
    registry.addValueType({QStringLiteral("bezierpath"), QMetaType::fromType<BezierPath>(), encodePath, decodePath});
}

}  // namespace platform
