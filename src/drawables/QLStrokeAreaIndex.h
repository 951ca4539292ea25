#pragma once

#include "geometry/PathCutting.h"
#include "platform/gui/BezierPath.h"

#include <QList>
#include <QRectF>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLDrawableElement;

// A stroke the index hands on: the object, and its rendering path with its stroke width as
// the eraser's test and cut measure it, kept by the index while the stroke stays.
struct QLStrokeCandidate {
    const std::shared_ptr<QLDrawableElement>& stroke;
    const CutOperand& path;
};

// The strokes of a layer that an eraser can cut, found by where they may reach: each one's
// bounds grown by its own and the eraser's width, kept in a grid of cells, and then the
// meeting boxes of its segments, worked out when the eraser first comes near it. The index
// answers for the layer as it was at one geometry generation.
class QLStrokeAreaIndex {
public:
    using Ref = std::shared_ptr<QLDrawableElement>;

    // Free-hand strokes of any pen but the eraser.
    static bool isCuttable(const QLDrawableElement& object);

    // The cuttable objects of the list, bottom to top, other than the eraser.
    QLStrokeAreaIndex(const QList<Ref>& objects, const QLDrawableElement& eraser);

    // Whether nothing on any layer changed since the index was made or last followed a cut.
    bool isCurrent() const;

    // Hands the visitor, bottom to top, the strokes that the eraser's segments from element
    // fromSegment on (its path with its line width) may meet, until it answers true: those
    // that reach the segments' box, and one of whose segments' meeting boxes meets one of
    // those segments'.
    void visitStrokesNearSegments(const platform::BezierPath& eraser, int fromSegment,
                                  const std::function<bool(const QLStrokeCandidate&)>& visitor);

    // Follows the eraser's own cut made right after it asked: the stroke has left its layer
    // and the pieces stand in its place, bottom to top. The index is current again.
    void replaceStroke(const QLDrawableElement* stroke, const QList<Ref>& pieces);

private:
    struct Entry {
        // Null once cut.
        Ref stroke;
        // Its place among the layer's objects.
        qsizetype order = 0;
        QRectF area;
        // Both made when the eraser first comes near.
        std::unique_ptr<const CutOperand> path;
        std::vector<QRectF> segmentBoxes;
        unsigned visit = 0;
    };

    QRectF areaOf(const QLDrawableElement& stroke) const;
    // The first and last column, then row, of the cells the rectangle meets.
    std::array<int, 4> cellsOf(const QRectF& rect) const;
    // Each entry whose area is finite, once for each cell it meets.
    template <class Each>
    void forEachCellOf(int entry, Each each) const;
    bool segmentsMeet(Entry& entry, const std::vector<QRectF>& boxes) const;

    double mEraserWidth = 0;
    quint64 mGeneration = 0;
    std::vector<Entry> mEntries;
    // The grid over the strokes found at the start: the entries of cell c are
    // mCellEntries[mCellStarts[c]] up to mCellStarts[c + 1].
    QPointF mOrigin;
    double mCellSize = 0;
    int mColumns = 0;
    int mRows = 0;
    std::vector<int> mCellStarts;
    std::vector<int> mCellEntries;
    // Entries from this one on came with cuts; they are few and looked through in turn.
    int mFirstAdded = 0;
    unsigned mVisit = 0;
    // The entry last handed to a visitor, the one a cut mostly replaces.
    size_t mHanded = 0;
};
