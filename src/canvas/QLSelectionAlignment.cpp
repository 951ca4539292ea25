// Lining up the selected objects on a common edge or centre, and spreading them evenly.

#include "canvas/QLSelectionAlignment.h"

#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLSelectionLists.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"

#include <algorithm>

namespace {

// Two tables tie command names to flags and undo names, and addCommands turns each row into a
// handler on the layer. A handler reaches rearrangeSelection, which frees the selected objects
// from their temporary group, lets alignObjects or distributeObjects move them, and selects them
// again as one unit inside one undo step. Aligning measures visible bounds against their union.
// Distributing sorts by location along an axis and shifts only the objects between the first and
// the last. The static methods touch no layer, so they also work on lists that are not selected.
struct AlignmentCommand {
    const char* command;
    int flag;
    const char* name;
};

constexpr AlignmentCommand kAlignCommands[] = {
    {"alignLeftEdges:", QLSelectionAlignment::kAlignLeftEdges, "Align Left Edges"},
    {"alignTopEdges:", QLSelectionAlignment::kAlignTopEdges, "Align Top Edges"},
    {"alignRightEdges:", QLSelectionAlignment::kAlignRightEdges, "Align Right Edges"},
    {"alignBottomEdges:", QLSelectionAlignment::kAlignBottomEdges, "Align Bottom Edges"},
    {"alignVerticalCentres:", QLSelectionAlignment::kAlignVerticalCentres, "Align Vertical Centres"},
    {"alignHorizontalCentres:", QLSelectionAlignment::kAlignHorizontalCentres, "Align Horizontal Centres"},
};

constexpr AlignmentCommand kDistributeCommands[] = {
    {"distributeVerticalCentres:", QLSelectionAlignment::kDistributeVerticalCentres, "Distribute Vertically"},
    {"distributeHorizontalCentres:", QLSelectionAlignment::kDistributeHorizontalCentres, "Distribute Horizontally"},
    {"distributeVerticalSpace:", QLSelectionAlignment::kDistributeVerticalSpace, "Distribute Vertical Space"},
    {"distributeHorizontalSpace:", QLSelectionAlignment::kDistributeHorizontalSpace, "Distribute Horizontal Space"},
};

// N is deduced from the table, so a table can grow without a change here. The match is exact,
// including case and the trailing colon.
template <std::size_t N>
bool names(const AlignmentCommand (&commands)[N], const QString& command)
{
    return std::any_of(std::cbegin(commands), std::cend(commands),
                       [&command](const AlignmentCommand& c) { return command == QLatin1String(c.command); });
}

// Gives the offset that brings bounds b onto the matching edge or centre of the union u. With u
// from x 10 to 110 and b from 30 to 50, left gives -20, right gives 60 and horizontal centres give
// 60 - 40 = 20.
QPointF moveForAlignment(const QRectF& u, const QRectF& b, int flag)
{
    switch (flag) {
    case QLSelectionAlignment::kAlignLeftEdges:
        return {u.x() - b.x(), 0};
    case QLSelectionAlignment::kAlignTopEdges:
        return {0, u.y() - b.y()};
    case QLSelectionAlignment::kAlignRightEdges:
        return {u.right() - b.right(), 0};
    case QLSelectionAlignment::kAlignBottomEdges:
        return {0, u.bottom() - b.bottom()};
    // Matching vertical centres changes y only, so the objects end up in a row; the horizontal
    // case below changes x only.
    case QLSelectionAlignment::kAlignVerticalCentres:
        return {0, (u.y() + u.height() * 0.5) - (b.y() + b.height() * 0.5)};
    case QLSelectionAlignment::kAlignHorizontalCentres:
        return {(u.x() + u.width() * 0.5) - (b.x() + b.width() * 0.5), 0};
    // The flag is compared whole, not bit by bit, so a combination of align flags lands here and
    // moves nothing.
    default:
        return {0, 0};
    }
}

// Along one axis: the location and logical bounds read as x and width, or y and height.
struct Axis {
    bool vertical;
    double at(QPointF p) const { return vertical ? p.y() : p.x(); }
    double start(const QRectF& r) const { return vertical ? r.y() : r.x(); }
    double extent(const QRectF& r) const { return vertical ? r.height() : r.width(); }
    // Replaces the coordinate along the axis and keeps the other, so spreading along one axis
    // leaves the other position alone.
    QPointF with(QPointF p, double value) const { return vertical ? QPointF(p.x(), value) : QPointF(value, p.y()); }
};

// Spaces the locations evenly, ignoring sizes. Four objects with the first at 0 and the last at 90
// have a step of 30, so the middle ones go to 30 and 60. It needs at least two objects, because it
// divides by n - 1; distributeObjects lets in no fewer than three.
void distributeCentres(const QList<QLDrawableRef>& sorted, Axis axis)
{
    const qsizetype n = sorted.size();
    const double first = axis.at(sorted.first()->location());
    const double step = (axis.at(sorted.last()->location()) - first) / double(n - 1);
    for (qsizetype i = 1; i < n - 1; ++i)
        sorted[i]->moveToPoint(axis.with(sorted[i]->location(), first + double(i) * step));
}

// Leaves equal gaps between neighbouring bounds. Take widths 20, 10 and 30, the first starting at
// 0 and the last at 100: total is 70, the gap is 35, and the middle one spans 55 to 65.
void distributeSpace(const QList<QLDrawableRef>& sorted, double total, Axis axis)
{
    // Without free room between the outer objects an even gap would be zero or negative, so
    // everything stays where it is.
    if (total <= 0)
        return;
    const double gap = total / double(sorted.size() - 1);
    for (qsizetype i = 1; i < sorted.size() - 1; ++i) {
        const QRectF b = sorted[i]->logicalBounds();
        // The previous object's bounds are read after its own move, so the loop has to run from
        // first to last; each position builds on the one before.
        const QRectF p = sorted[i - 1]->logicalBounds();
        // Half the extent is added because moveToPoint receives a location, treated here as the
        // middle of the logical bounds.
        sorted[i]->moveToPoint(axis.with(sorted[i]->location(), axis.start(p) + axis.extent(p) + gap + axis.extent(b) * 0.5));
    }
}

double totalSpace(const QList<QLDrawableRef>& sorted, Axis axis)
{
    if (sorted.size() < 2)
        return 0;
    const QRectF first = sorted.first()->logicalBounds();
    // Starts with the distance from the end of the first object to the start of the last; the loop
    // then takes off what the middle ones occupy.
    double space = axis.start(sorted.last()->logicalBounds()) - (axis.start(first) + axis.extent(first));
    for (qsizetype i = 1; i < sorted.size() - 1; ++i)
        space -= axis.extent(sorted[i]->logicalBounds());
    return space;
}

QList<QLDrawableRef> sortedAlong(const QList<QLDrawableRef>& objects, Axis axis)
{
    QList<QLDrawableRef> sorted = objects;
    // The sort is stable, so objects at the same coordinate keep their given order. Only the list
    // is copied; the pointers still refer to the same objects.
    std::stable_sort(sorted.begin(), sorted.end(), [axis](const QLDrawableRef& a, const QLDrawableRef& b) {
        return axis.at(a->location()) < axis.at(b->location());
    });
    return sorted;
}

}  // namespace

void QLSelectionAlignment::addCommands()
{
    // Each handler holds its own copy of the row but a plain pointer to this object, which
    // therefore has to outlive the handlers kept by the layer.
    for (const AlignmentCommand& align : kAlignCommands)
        mLayer.addCommand(QString::fromLatin1(align.command), [this, align](const void*) {
            alignObjectsWithAlignment(align.flag, QString::fromLatin1(align.name));
        });
    for (const AlignmentCommand& distribute : kDistributeCommands)
        mLayer.addCommand(QString::fromLatin1(distribute.command), [this, distribute](const void*) {
            distributeSelection(distribute.flag, QString::fromLatin1(distribute.name));
        });
}

void QLSelectionAlignment::alignObjectsWithAlignment(int flag, const QString& actionName)
{
    rearrangeSelection([flag](const QList<QLDrawableRef>& objects) { alignObjects(objects, flag); }, actionName);
}

// A multiple selection is one temporary group: its members are the objects arranged, with
// the group dissolved while they move and made again of them afterwards.
void QLSelectionAlignment::rearrangeSelection(const std::function<void(const QList<QLDrawableRef>&)>& arrange,
                                               const QString& actionName)
{
    if (mLayer.locked())
        return;
    const QList<QLDrawableRef> objects = mLayer.selectedAvailableObjectsForGrouping();
    if (objects.isEmpty())
        return;
    // Recorded before deselecting, so that undo knows the selection as the user had it.
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    arrange(objects);
    mLayer.layerSelection().selectAsOneUnit(objects);
    mLayer.layerSelection().scrollToSelection();
    mLayer.commitSelectionUndoWithActionName(actionName);
}

void QLSelectionAlignment::alignObjects(const QList<QLDrawableRef>& objects, int flag)
{
    QRectF u;
    // The union is finished before anything moves, so all objects are measured against the same
    // bounds.
    for (const QLDrawableRef& object : objects)
        u = u.isNull() ? object->visibleBoundsWithRespectToLayer() : u.united(object->visibleBoundsWithRespectToLayer());
    for (const QLDrawableRef& object : objects) {
        const QPointF d = moveForAlignment(u, object->visibleBoundsWithRespectToLayer(), flag);
        object->moveByX(d.x(), d.y());
    }
}

bool QLSelectionAlignment::distributeObjects(const QList<QLDrawableRef>& objects, int flags)
{
    if (objects.size() < 3)
        return false;
    const Axis vertical{true};
    const Axis horizontal{false};
    // The flags are tested one by one and may be combined. Each pass sorts again, since an earlier
    // pass may have moved objects.
    if ((flags & kDistributeVerticalCentres) != 0)
        distributeCentres(sortedAlong(objects, vertical), vertical);
    if ((flags & kDistributeHorizontalCentres) != 0)
        distributeCentres(sortedAlong(objects, horizontal), horizontal);
    if ((flags & kDistributeVerticalSpace) != 0) {
        const QList<QLDrawableRef> sorted = sortedAlong(objects, vertical);
        distributeSpace(sorted, totalSpace(sorted, vertical), vertical);
    }
    if ((flags & kDistributeHorizontalSpace) != 0) {
        const QList<QLDrawableRef> sorted = sortedAlong(objects, horizontal);
        distributeSpace(sorted, totalSpace(sorted, horizontal), horizontal);
    }
    return true;
}

void QLSelectionAlignment::distributeSelection(int flags, const QString& actionName)
{
    // Checked before rearrangeSelection, because distributeObjects would refuse too few objects
    // only after the undo step had begun and the selection had been cleared.
    if (mLayer.selectionLists().countSelectedAvailableObjectsForGrouping() < 3)
        return;
    rearrangeSelection([flags](const QList<QLDrawableRef>& objects) { distributeObjects(objects, flags); },
                       platform::localizedString(actionName));
}

QList<QLDrawableRef> QLSelectionAlignment::objectsSortedByHorizontalPosition(const QList<QLDrawableRef>& objects)
{
    return sortedAlong(objects, Axis{false});
}

QList<QLDrawableRef> QLSelectionAlignment::objectsSortedByVerticalPosition(const QList<QLDrawableRef>& objects)
{
    return sortedAlong(objects, Axis{true});
}

double QLSelectionAlignment::totalHorizontalSpace(const QList<QLDrawableRef>& sorted)
{
    return totalSpace(sorted, Axis{false});
}

double QLSelectionAlignment::totalVerticalSpace(const QList<QLDrawableRef>& sorted)
{
    return totalSpace(sorted, Axis{true});
}

// Searches the same tables that addCommands registers, so a new row is covered here as well.
int QLSelectionAlignment::alignmentMenuItemRequiredObjects(const platform::MenuItem& item)
{
    if (names(kAlignCommands, item.command))
        return 2;
    if (names(kDistributeCommands, item.command))
        return 3;
    return 0;
}
