#pragma once

#include "platform/gui/PackedPointList.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRectF>

#include <array>

class QColor;
class QPainterPath;
class QPen;
class QTransform;

namespace platform {

// A path of move, line, curve and close elements with the settings it is stroked with.
// A close is an element of its own, so element indexes count it. A line or curve that
// follows a close starts at the closed sub-path's first point; one that starts a path
// starts at (0, 0).
class BezierPath {
public:
    enum class ElementType : quint8 { MoveTo, LineTo, CurveTo, Close };
    enum class LineCap { Butt, Round, Square };
    enum class LineJoin { Miter, Round, Bevel };
    enum class WindingRule { NonZero, EvenOdd };

    struct Element {
        ElementType type = ElementType::MoveTo;
        // MoveTo and LineTo use points[0]; CurveTo holds control 1, control 2 and the end
        // point; Close uses none.
        std::array<QPointF, 3> points{};

        // How many of points the element uses: 1, 3 for a curve, 0 for a close.
        int pointCount() const { return type == ElementType::CurveTo ? 3 : type == ElementType::Close ? 0 : 1; }
        // The point the element ends on; (0, 0) for a close.
        QPointF endPoint() const { return type == ElementType::CurveTo ? points[2] : points[0]; }
        // Exact, coordinate by coordinate.
        bool operator==(const Element& other) const;
    };

    class ElementRange;

    BezierPath() = default;

    static BezierPath rect(const QRectF& rect);
    static BezierPath ovalInRect(const QRectF& rect);
    static BezierPath line(QPointF from, QPointF to);
    // Quadratic pieces become cubics; the fill rule becomes the winding rule.
    static BezierPath fromQPainterPath(const QPainterPath& path);

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void curveTo(QPointF end, QPointF control1, QPointF control2);
    void close();
    // Move to the top-left corner, lines clockwise on a flipped page, close.
    void appendRect(const QRectF& rect);
    // Four quarter curves from the right-hand middle point, then a close.
    void appendOvalInRect(const QRectF& rect);
    // An arc of the circle, angles in degrees from the +x axis towards +y; clockwise means
    // decreasing angles. It starts with a line from the current point, or a move when the
    // path is empty.
    void appendArc(QPointF centre, double radius, double startDegrees, double endDegrees, bool clockwise = false);
    void appendPath(const BezierPath& other);
    // Points the element's type does not use are not kept.
    void appendElement(const Element& element);
    void removeAllPoints();
    // Room for that many elements of one point in all, so that appending them allocates once.
    void reserve(int elementCount);

    bool isEmpty() const { return mTypes.isEmpty(); }
    int elementCount() const { return int(mTypes.size()); }
    Element elementAt(int index) const;
    ElementRange elements() const;
    // Replaces the points of one element; its type stays.
    void setElementPoints(int index, const std::array<QPointF, 3>& points);
    // Where the next element starts.
    QPointF currentPoint() const;

    double lineWidth() const { return mLineWidth; }
    void setLineWidth(double width) { mLineWidth = width; }
    LineCap lineCapStyle() const { return mLineCap; }
    void setLineCapStyle(LineCap cap) { mLineCap = cap; }
    LineJoin lineJoinStyle() const { return mLineJoin; }
    void setLineJoinStyle(LineJoin join) { mLineJoin = join; }
    // The longest miter as a multiple of the line width.
    double miterLimit() const { return mMiterLimit; }
    void setMiterLimit(double limit) { mMiterLimit = limit; }
    // Lengths in path units, alternately on and off; empty means solid.
    QList<double> dashPattern() const { return mDashPattern; }
    double dashPhase() const { return mDashPhase; }
    void setLineDash(const QList<double>& pattern, double phase);
    WindingRule windingRule() const { return mWindingRule; }
    void setWindingRule(WindingRule rule) { mWindingRule = rule; }

    // The tight box of the outline, without the stroke; empty for an empty path.
    QRectF bounds() const;
    // The box of every point, control points included.
    QRectF controlPointBounds() const;
    // Inside the filled area under the winding rule (open sub-paths count as closed).
    bool contains(QPointF point) const;

    // Each sub-path runs the other way; closed sub-paths stay closed.
    BezierPath reversed() const;
    BezierPath transformed(const QTransform& transform) const;
    void applyTransform(const QTransform& transform);

    // Elements and settings, exactly.
    bool operator==(const BezierPath& other) const;

    QPainterPath toQPainterPath() const;
    // A pen of the colour with this path's width, cap, join, miter limit and dash.
    QPen pen(const QColor& colour) const;

private:
    // The element whose points start at point slot `slot`.
    Element elementAtSlot(int index, qsizetype slot) const;
    // The first point slot of the element: one slot an element, three a curve.
    qsizetype slotOf(int index) const;

    QList<ElementType> mTypes;
    // The element indexes of the curves, in order.
    QList<int> mCurves;
    // Each element's points in order: one for a move, line or close (unused), three for a curve.
    PackedPointList mPoints;
    double mLineWidth = 1.0;
    LineCap mLineCap = LineCap::Butt;
    LineJoin mLineJoin = LineJoin::Miter;
    double mMiterLimit = 10.0;
    QList<double> mDashPattern;
    double mDashPhase = 0.0;
    WindingRule mWindingRule = WindingRule::NonZero;
};

// The elements in order, read from the path one by one; the path must outlive it.
class BezierPath::ElementRange {
public:
    class Iterator {
    public:
        Element operator*() const { return mPath->elementAtSlot(mIndex, mSlot); }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return mIndex == other.mIndex; }

    private:
        friend class ElementRange;
        Iterator(const BezierPath* path, int index) : mPath(path), mIndex(index) {}
        const BezierPath* mPath;
        int mIndex;
        qsizetype mSlot = 0;
    };

    explicit ElementRange(const BezierPath& path) : mPath(&path) {}
    Iterator begin() const { return Iterator(mPath, 0); }
    Iterator end() const { return Iterator(mPath, mPath->elementCount()); }
    Element last() const { return mPath->elementAt(mPath->elementCount() - 1); }

private:
    const BezierPath* mPath;
};

inline BezierPath::ElementRange BezierPath::elements() const
{
    return ElementRange(*this);
}

}  // namespace platform

Q_DECLARE_METATYPE(platform::BezierPath)
