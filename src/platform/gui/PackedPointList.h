#pragma once

#include <QList>
#include <QPointF>

#include <memory>

class QTransform;

namespace platform {

// Points kept as pairs of floats, all read through one transform, while every point given
// to it is exactly a pair of floats and no transform followed one that was stored; as
// doubles otherwise. A point reads back exactly as it was given (mapped by the transforms
// applied since), so packing never changes a coordinate.
class PackedPointList {
public:
    qsizetype size() const { return mWide ? mWords.size() / 4 : mWords.size() / 2; }
    QPointF at(qsizetype index) const;
    void append(QPointF point);
    void append(const PackedPointList& other);
    void set(qsizetype index, QPointF point);
    void reserve(qsizetype count) { mWords.reserve(count * (mWide ? 4 : 2)); }
    void clear();
    // Every point becomes transform.map(point).
    void applyTransform(const QTransform& transform);
    // Whether the points are held as floats (a test's view of the packing).
    bool isPacked() const { return !mWide; }

private:
    // Holds every point as doubles from now on.
    void widen();
    // Widens unless the point is a pair of floats that no transform is read through.
    void widenUnlessPacked(QPointF point);
    void write(qsizetype word, QPointF point);

    // Float x, y per point, or double x, y per point once wide: their bit patterns.
    QList<quint32> mWords;
    // Applied to the floats when they are read; none is as they are.
    std::shared_ptr<const QTransform> mReadTransform;
    bool mWide = false;
};

}  // namespace platform
