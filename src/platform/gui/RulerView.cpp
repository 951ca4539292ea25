/*
 * Paints a ruler whose scale is probed from the client's mapping, not stored. Two client
 * coordinates are carried through the mapping and global coordinates into the ruler's pixels;
 * their distance gives pixels per point, and the unit's size turns that into pixels per unit. The
 * label step, the minor marks and the place of zero are worked out from this at each paint. New
 * settings and the client's own moves and resizes therefore only ask for a repaint.
 */
#include "platform/gui/RulerView.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace platform {

namespace {

// A labelled step is at least this wide, a minor mark this far from the next.
constexpr double kMinimumLabelSpacing = 50.0;
constexpr double kMinimumMarkSpacing = 5.0;
constexpr double kPointsPerInch = 72.0;
// Client coordinates far enough apart to read the mapping's scale precisely.
constexpr double kScaleSample = 1000.0;

const QList<RulerView::Unit>& units()
{
    // unitNamed() falls back to index 3, so Points must stay the fourth entry.
    static const QList<RulerView::Unit> table = {
        {QStringLiteral("Inches"), QStringLiteral("in"), kPointsPerInch, {8, 4, 2}},
        {QStringLiteral("Centimetres"), QStringLiteral("cm"), kPointsPerInch / 2.54, {10, 5, 2}},
        {QStringLiteral("Millimetres"), QStringLiteral("mm"), kPointsPerInch / 25.4, {10, 5, 2}},
        {QStringLiteral("Points"), QStringLiteral("pt"), 1.0, {10, 5, 2}},
        {QStringLiteral("Picas"), QStringLiteral("pc"), 12.0, {12, 6, 2}},
        {QStringLiteral("Pixels"), QStringLiteral("px"), 1.0, {10, 5, 2}},
    };
    return table;
}

}  // namespace

RulerView::Unit RulerView::unitNamed(const QString& name)
{
    // Both sides are compared in lower case and in the table's spelling: "Centimeters" becomes
    // "centimetres".
    QString wanted = name.toLower();
    wanted.replace(QLatin1String("meters"), QLatin1String("metres"));
    for (const Unit& unit : units())
        if (unit.name.toLower() == wanted)
            return unit;
    return units().at(3);
}

QString RulerView::defaultMeasurementUnits()
{
    return QLocale().measurementSystem() == QLocale::MetricSystem ? QStringLiteral("Centimetres")
                                                                  : QStringLiteral("Inches");
}

RulerView::RulerView(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), mOrientation(orientation), mUnits(defaultMeasurementUnits())
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(kThickness);
    else
        setFixedWidth(kThickness);
}

void RulerView::setOriginOffset(double offset)
{
    mOriginOffset = offset;
    update();
}

void RulerView::setMeasurementUnits(const QString& units)
{
    // The name is kept as given and looked up at each paint, so an unknown one is still returned
    // by measurementUnits() but measures in points.
    mUnits = units.isEmpty() ? defaultMeasurementUnits() : units;
    update();
}

void RulerView::setClientView(QWidget* client, ClientMapping mapping)
{
    // A client destroyed in the meantime reads as null through the QPointer and is skipped.
    if (mClient != nullptr)
        mClient->removeEventFilter(this);
    mClient = client;
    mMapping = std::move(mapping);
    if (client != nullptr)
        client->installEventFilter(this);
    update();
}

double RulerView::rulerPosition(double clientCoordinate) const
{
    // Without a client every coordinate gives 0, so the scale is 0 too and paintEvent() draws no
    // marks.
    if (mClient == nullptr || !mMapping)
        return 0.0;
    const bool horizontal = mOrientation == Qt::Horizontal;
    const QPointF inClient = mMapping(horizontal ? QPointF(clientCoordinate, 0) : QPointF(0, clientCoordinate));
    // Going through global coordinates means neither widget has to be the other's parent.
    const QPointF here = mapFromGlobal(mClient->mapToGlobal(inClient));
    return horizontal ? here.x() : here.y();
}

double RulerView::pixelsPerUnit() const
{
    // The difference cancels the scroll position. Positions 30 and 2030 give 2000 / 1000 = 2
    // pixels per point, so 144 pixels per inch.
    const double pixelsPerPoint = (rulerPosition(kScaleSample) - rulerPosition(0)) / kScaleSample;
    return pixelsPerPoint * unitNamed(mUnits).pointsPerUnit;
}

// At one pixel per point a centimetre is about 28.3 pixels: 1 unit is too narrow for a label, 2
// units give 56.7, so the step is 2. The limit on the decade ends the search at a tiny scale.
double RulerView::labelStep() const
{
    const double perUnit = pixelsPerUnit();
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(perUnit > 0.0))
        return 1.0;
    // 1, 2, 5, 10, 20, 50 … units: the first wide enough for its label.
    for (double decade = 1.0;; decade *= 10.0)
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * decade * perUnit >= kMinimumLabelSpacing || decade > 1e9)
                return factor * decade;
}

void RulerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf2, 0xf2, 0xf2));
    const bool horizontal = mOrientation == Qt::Horizontal;
    const double length = horizontal ? width() : height();
    // The half pixel puts the edge line on the centre of the last pixel row or column.
    painter.setPen(QColor(0xb4, 0xb4, 0xb4));
    if (horizontal)
        painter.drawLine(QPointF(0, kThickness - 0.5), QPointF(length, kThickness - 0.5));
    else
        painter.drawLine(QPointF(kThickness - 0.5, 0), QPointF(kThickness - 0.5, length));
    const double perUnit = pixelsPerUnit();
    if (mClient == nullptr || !(perUnit > 0.0))
        return;

    const Unit unit = unitNamed(mUnits);
    const double step = labelStep();
    // The first subdivision with enough room wins. A 2 cm step of 56.7 pixels split in 10 leaves
    // 5.67 pixels a mark, so 10 is taken.
    int marks = 1;
    for (int subdivision : unit.subdivisions)
        if (step * perUnit / subdivision >= kMinimumMarkSpacing) {
            marks = subdivision;
            break;
        }
    const double zero = rulerPosition(mOriginOffset);
    const double minor = step / marks;
    // Marks are numbered from zero, negative before it. Rounding outwards keeps a mark whose label
    // starts just before the visible edge.
    const qint64 first = qint64(std::floor((0.0 - zero) / perUnit / minor));
    const qint64 last = qint64(std::ceil((length - zero) / perUnit / minor));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(QColor(0x5a, 0x5a, 0x5a));
    for (qint64 k = first; k <= last; ++k) {
        // Computed from k each time, not summed, so rounding errors do not build up along the
        // ruler.
        const double at = std::round(zero + double(k) * minor * perUnit) + 0.5;
        const bool labelled = k % marks == 0;
        // The evenness test comes first: with a single mark per step, marks / 2 would be 0 and the
        // remainder a division by zero.
        const bool half = marks % 2 == 0 && k % (marks / 2) == 0;
        const double tick = labelled ? kThickness * 0.6 : half ? kThickness * 0.4 : kThickness * 0.2;
        if (horizontal)
            painter.drawLine(QPointF(at, kThickness - tick), QPointF(at, kThickness));
        else
            painter.drawLine(QPointF(kThickness - tick, at), QPointF(kThickness, at));
        if (!labelled)
            continue;
        // A labelled k is a multiple of marks, so this is a whole number of units but for
        // floating-point error, which the rounding removes: k = 20 with minor 0.2 gives 4.
        const QString label = QLocale().toString(qRound64(double(k) * minor));
        if (horizontal)
            painter.drawText(QPointF(at + 2, 9), label);
        else
            painter.drawText(QRectF(1, at + 1, kThickness - 2, 10), Qt::AlignLeft | Qt::AlignTop, label);
    }
}

bool RulerView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mClient && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                               || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        update();
    // The base class does not consume the event, so the client still handles it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
