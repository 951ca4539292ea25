/*
 * Turns a path into nested maps, lists and strings, and reads such a structure back. Both
 * directions share the key constants; pointString fixes the text form of a point and
 * pointFromString accepts it again. Loading replays the entries on the path in list order, and an
 * entry that cannot be used is passed over while the rest still load.
 */
#include "geometry/PathPropertyList.h"

#include <QRegularExpression>
#include <QVariantList>

#include <optional>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

const QString kElements = QStringLiteral("elements");
const QString kElement = QStringLiteral("element");
const QString kPoint = QStringLiteral("point");
const QString kControl1 = QStringLiteral("control1");
const QString kControl2 = QStringLiteral("control2");

// Writes the fewest digits that read back as the same double, so 0.1 stays 0.1 and a finite
// coordinate survives saving and loading unchanged.
QString pointString(QPointF p)
{
    return QStringLiteral("{%1, %2}")
        .arg(QString::number(p.x(), 'g', QLocale::FloatingPointShortest),
             QString::number(p.y(), 'g', QLocale::FloatingPointShortest));
}

std::optional<QPointF> pointFromString(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral("^\\s*\\{\\s*([^,\\s]+)\\s*,\\s*([^}\\s]+)\\s*\\}\\s*$"));
    const QRegularExpressionMatch match = form.match(value.toString());
    if (!match.hasMatch())
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const double x = match.captured(1).toDouble(&xOk);
    const double y = match.captured(2).toDouble(&yOk);
    if (!xOk || !yOk)
        return std::nullopt;
    return QPointF(x, y);
}

}  // namespace

QVariantMap propertyListRepresentation(const BezierPath& path)
{
    QVariantList elements;
    for (const BezierPath::Element& e : path.elements()) {
        QVariantMap entry;
        switch (e.type) {
        case ElementType::MoveTo:
            entry.insert(kElement, QStringLiteral("MOVETO"));
            entry.insert(kPoint, pointString(e.points[0]));
            break;
        case ElementType::LineTo:
            entry.insert(kElement, QStringLiteral("LINETO"));
            entry.insert(kPoint, pointString(e.points[0]));
            break;
        case ElementType::CurveTo:
            entry.insert(kElement, QStringLiteral("CURVETO"));
            // An element keeps a curve's two controls first and its end last, so the end comes
            // from index 2.
            entry.insert(kPoint, pointString(e.points[2]));
            entry.insert(kControl1, pointString(e.points[0]));
            entry.insert(kControl2, pointString(e.points[1]));
            break;
        case ElementType::Close:
            entry.insert(kElement, QStringLiteral("CLOSE"));
            break;
        }
        elements.append(entry);
    }
    return {{kElements, elements}};
}

void loadPropertyListRepresentation(BezierPath& path, const QVariantMap& list)
{
    for (const QVariant& item : list.value(kElements).toList()) {
        const QVariantMap entry = item.toMap();
        const QString kind = entry.value(kElement).toString();
        const std::optional<QPointF> point = pointFromString(entry.value(kPoint));
        if (kind == QLatin1String("CURVETO")) {
            const std::optional<QPointF> control1 = pointFromString(entry.value(kControl1));
            const std::optional<QPointF> control2 = pointFromString(entry.value(kControl2));
            // curveTo takes the end before the controls, not in the order an element stores them.
            // One unreadable point drops the whole curve, and the next entry then continues from
            // wherever the path stood before.
            if (point && control1 && control2)
                path.curveTo(*point, *control1, *control2);
        } else if (kind == QLatin1String("LINETO")) {
            if (point)
                path.lineTo(*point);
        } else if (kind == QLatin1String("MOVETO")) {
            if (point)
                path.moveTo(*point);
        } else if (kind == QLatin1String("CLOSE")) {
            path.close();
        }
    }
}
