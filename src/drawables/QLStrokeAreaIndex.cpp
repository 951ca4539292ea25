/*
 * Narrows a layer's strokes down to those an eraser may touch, in steps that grow dearer: grid
 * cells, then grown areas, then boxes around single segments. The constructor files the strokes in
 * a grid fixed from then on. A visit gathers nearby entries, orders them by their place on the
 * layer and builds a stroke's path only when its turn comes. After a cut, replaceStroke blanks the
 * old entry and appends the pieces behind the gridded ones, where visits scan them in turn. The
 * stored generation number tells whether the answers still hold.
 */
#include "drawables/QLStrokeAreaIndex.h"

#include "drawables/QLDrawableElement.h"
#include "drawables/QLGeometryGeneration.h"
#include "geometry/PathIntersections.h"
#include "geometry/RectFunctions.h"
#include "geometry/StrokeWidthHit.h"

#include <algorithm>
#include <cmath>

using platform::BezierPath;

namespace {

constexpr double kCellSize = 64;
// A page spread far wider gets larger cells instead of more.
constexpr int kMostCellsAlong = 128;

// A NaN edge would pass through the clamp in cellIndex and have no defined value as an int.
bool finite(const QRectF& rect)
{
    return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.right())
           && std::isfinite(rect.bottom());
}

// The clamp puts offsets beyond the grid into its border cells, so a rectangle partly or wholly
// outside still gets valid indexes. It works on doubles, before a huge offset could overflow the
// int. With cells of 64, an offset of 200 gives 3 and one of -10 gives 0.
int cellIndex(double offset, double cellSize, int count)
{
    return int(std::clamp(std::floor(offset / cellSize), 0.0, double(count - 1)));
}

}  // namespace

bool QLStrokeAreaIndex::isCuttable(const QLDrawableElement& object)
{
    return object.elementType() == kQLElementTypeFreehand && object.penType() != QLatin1String("Eraser");
}

QLStrokeAreaIndex::QLStrokeAreaIndex(const QList<Ref>& objects, const QLDrawableElement& eraser)
    : mEraserWidth(eraser.strokeWidth())
    , mGeneration(QLGeometryGeneration::current())
{
    // The order kept is the place in the whole list, counting objects that are not cuttable,
    // because replaceStroke shifts places by whole-layer counts.
    for (qsizetype i = 0; i < objects.size(); ++i)
        if (objects[i].get() != &eraser && isCuttable(*objects[i]))
            mEntries.push_back({objects[i], i, areaOf(*objects[i]), nullptr, {}});
    mFirstAdded = int(mEntries.size());
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const Entry& entry : mEntries) {
        if (!finite(entry.area))
            continue;
        // The first finite area seeds the extents; starting from zero would stretch the grid to
        // the page's origin.
        left = any ? std::min(left, entry.area.left()) : entry.area.left();
        top = any ? std::min(top, entry.area.top()) : entry.area.top();
        right = any ? std::max(right, entry.area.right()) : entry.area.right();
        bottom = any ? std::max(bottom, entry.area.bottom()) : entry.area.bottom();
        any = true;
    }
    mOrigin = QPointF(left, top);
    // A spread of 16384 gives cells of 128 and, with the one added below, 129 columns. With no
    // finite area the spread is zero and the grid is a single cell.
    mCellSize = std::max(kCellSize, std::max(right - left, bottom - top) / kMostCellsAlong);
    mColumns = int((right - left) / mCellSize) + 1;
    mRows = int((bottom - top) / mCellSize) + 1;
    // Counted, then filled.
    mCellStarts.assign(size_t(mColumns) * size_t(mRows) + 1, 0);
    // Counting one slot ahead lets the running sum turn counts into starts: cells holding 2, 0 and
    // 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (int entry = 0; entry < mFirstAdded; ++entry)
        forEachCellOf(entry, [this](size_t cell) { ++mCellStarts[cell + 1]; });
    for (size_t cell = 1; cell < mCellStarts.size(); ++cell)
        mCellStarts[cell] += mCellStarts[cell - 1];
    mCellEntries.resize(size_t(mCellStarts.back()));
    // The next free slot of each cell, advanced on a copy because mCellStarts must keep the starts
    // for later visits.
    std::vector<int> filled(mCellStarts.begin(), mCellStarts.end() - 1);
    for (int entry = 0; entry < mFirstAdded; ++entry)
        forEachCellOf(entry, [&](size_t cell) { mCellEntries[size_t(filled[cell]++)] = entry; });
}

bool QLStrokeAreaIndex::isCurrent() const
{
    return mGeneration == QLGeometryGeneration::current();
}

QRectF QLStrokeAreaIndex::areaOf(const QLDrawableElement& stroke) const
{
    // As far as the width hit reaches: the stroke widened one and a half times, the eraser
    // at its own width, and a little for rounding.
    const double grow = kWidenedStrokeFactor * stroke.strokeWidth() / 2 + mEraserWidth / 2 + 1.0;
    // A stroke 10 wide under an eraser 20 wide grows by 7.5 + 10 + 1 = 18.5 on each side. The
    // eraser's width is the one taken at construction, so a wider eraser needs a new index.
    return stroke.visibleBoundsWithRespectToLayer().adjusted(-grow, -grow, grow, grow);
}

std::array<int, 4> QLStrokeAreaIndex::cellsOf(const QRectF& rect) const
{
    return {cellIndex(rect.left() - mOrigin.x(), mCellSize, mColumns),
            cellIndex(rect.right() - mOrigin.x(), mCellSize, mColumns),
            cellIndex(rect.top() - mOrigin.y(), mCellSize, mRows),
            cellIndex(rect.bottom() - mOrigin.y(), mCellSize, mRows)};
}

// The counting and filling passes both go through here and must see the same cells, or entries
// would land in another cell's slots.
template <class Each>
void QLStrokeAreaIndex::forEachCellOf(int entry, Each each) const
{
    const QRectF& area = mEntries[size_t(entry)].area;
    // An area that is not finite meets nothing.
    if (!finite(area))
        return;
    const auto [firstColumn, lastColumn, firstRow, lastRow] = cellsOf(area);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            each(size_t(row) * size_t(mColumns) + size_t(column));
}

bool QLStrokeAreaIndex::segmentsMeet(Entry& entry, const std::vector<QRectF>& boxes) const
{
    if (!entry.path) {
        BezierPath path = entry.stroke->renderingPath();
        path.setLineWidth(entry.stroke->strokeWidth());
        // Measured with the stroke's width already set, and before the path is moved away into the
        // operand.
        entry.segmentBoxes = widthMeetingBoxes(path, true);
        entry.path = std::make_unique<const CutOperand>(std::move(path));
    }
    for (const QRectF& segment : entry.segmentBoxes)
        for (const QRectF& box : boxes)
            if (BoxesMeet(segment, box))
                return true;
    return false;
}

void QLStrokeAreaIndex::visitStrokesNearSegments(const BezierPath& eraser, int fromSegment,
                                                 const std::function<bool(const QLStrokeCandidate&)>& visitor)
{
    const std::vector<QRectF> boxes = widthMeetingBoxes(eraser, false, fromSegment);
    if (boxes.empty())
        return;
    QRectF reach = boxes.front();
    for (const QRectF& box : boxes)
        reach = reach.united(box);
    std::vector<int> near;
    // A fresh number for each visit marks the entries already seen, so a stroke lying in several
    // cells is taken once without clearing any flags.
    ++mVisit;
    const auto take = [&](int index) {
        Entry& entry = mEntries[size_t(index)];
        if (entry.visit == mVisit || entry.stroke == nullptr)
            return;
        entry.visit = mVisit;
        // Sharing a cell is only a coarse match; the areas themselves must meet.
        if (BoxesMeet(entry.area, reach))
            near.push_back(index);
    };
    const auto [firstColumn, lastColumn, firstRow, lastRow] = cellsOf(reach);
    for (int row = firstRow; row <= lastRow; ++row) {
        const size_t rowStart = size_t(row) * size_t(mColumns);
        for (size_t cell = rowStart + size_t(firstColumn); cell <= rowStart + size_t(lastColumn); ++cell)
            for (int i = mCellStarts[cell]; i < mCellStarts[cell + 1]; ++i)
                take(mCellEntries[size_t(i)]);
    }
    for (int index = mFirstAdded; index < int(mEntries.size()); ++index)
        take(index);
    // Lowest first; the visitor mostly stops at one of the first few.
    const auto higher = [this](int a, int b) { return mEntries[size_t(a)].order > mEntries[size_t(b)].order; };
    // A heap costs less than a full sort when the visitor stops early: only the entries actually
    // reached are put in order.
    std::make_heap(near.begin(), near.end(), higher);
    for (auto end = near.end(); end != near.begin(); --end) {
        // Moves the lowest remaining stroke to the end of the heap, which then shrinks by one.
        std::pop_heap(near.begin(), end, higher);
        mHanded = size_t(*(end - 1));
        Entry& entry = mEntries[mHanded];
        // The candidate refers into mEntries. It holds only until replaceStroke, which resets the
        // cut entry and may move the others as it appends.
        if (segmentsMeet(entry, boxes) && visitor({entry.stroke, *entry.path}))
            return;
    }
}

void QLStrokeAreaIndex::replaceStroke(const QLDrawableElement* stroke, const QList<Ref>& pieces)
{
    const auto holds = [stroke](const Entry& entry) { return entry.stroke.get() == stroke; };
    // The remembered entry is tried first but must still hold this stroke; otherwise all entries
    // are searched.
    const auto cut = mHanded < mEntries.size() && holds(mEntries[mHanded])
        ? mEntries.begin() + qsizetype(mHanded)
        : std::find_if(mEntries.begin(), mEntries.end(), holds);
    // A stroke the index does not hold leaves it answering for an older generation.
    if (cut == mEntries.end())
        return;
    const qsizetype place = cut->order;
    // The entry is emptied but not erased, since the grid and mFirstAdded refer to entries by
    // index.
    cut->stroke.reset();
    cut->path.reset();
    cut->segmentBoxes = {};
    // With three pieces at place 5, the stroke from place 6 moves to 8 and the pieces take 5, 6
    // and 7. With no pieces, those above move down by one. Pieces that are not cuttable count too,
    // as they also take up places on the layer.
    for (Entry& entry : mEntries)
        if (entry.order > place)
            entry.order += pieces.size() - 1;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (isCuttable(*pieces[i]))
            mEntries.push_back({pieces[i], place + i, areaOf(*pieces[i]), nullptr, {}});
    // Takes over the number the cut led to. Another change made before this call would go
    // unnoticed.
    mGeneration = QLGeometryGeneration::current();
}
