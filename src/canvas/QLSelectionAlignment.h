#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLDrawableElement;
class QLElementDrawingLayer;
using QLDrawableRef = std::shared_ptr<QLDrawableElement>;
namespace platform {
struct MenuItem;
}

// Lines the selection of a layer up on a common edge or centre and spreads it evenly; the
// layer performs the commands ("alignLeftEdges:", "distributeVerticalSpace:" ...) through it.
class QLSelectionAlignment {
public:
    // Flags: one of the first six aligns, any of the last four distribute.
    static constexpr int kAlignLeftEdges = 1;
    static constexpr int kAlignTopEdges = 2;
    static constexpr int kAlignRightEdges = 4;
    static constexpr int kAlignBottomEdges = 8;
    static constexpr int kAlignVerticalCentres = 16;
    static constexpr int kAlignHorizontalCentres = 32;
    static constexpr int kDistributeVerticalCentres = 64;
    static constexpr int kDistributeHorizontalCentres = 128;
    static constexpr int kDistributeVerticalSpace = 256;
    static constexpr int kDistributeHorizontalSpace = 512;

    explicit QLSelectionAlignment(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // The commands, added to the layer.
    void addCommands();
    // The visible selection (a temporary group's members) aligned and selected again as
    // one unit, undoably under the name; nothing while locked or with nothing selected.
    void alignObjectsWithAlignment(int flag, const QString& actionName);
    // The visible selection (a temporary group's members) distributed and selected again as
    // one unit, undoably under the name; nothing while locked or with fewer than 3.
    void distributeSelection(int flags, const QString& actionName);

    // Each object moved onto the edge or centre of their common visible bounds.
    static void alignObjects(const QList<QLDrawableRef>& objects, int flag);
    // False and no move for fewer than 3 objects; the first and last never move.
    static bool distributeObjects(const QList<QLDrawableRef>& objects, int flags);
    static QList<QLDrawableRef> objectsSortedByHorizontalPosition(const QList<QLDrawableRef>& objects);
    static QList<QLDrawableRef> objectsSortedByVerticalPosition(const QList<QLDrawableRef>& objects);
    // The room between the first and last objects' logical bounds not taken by the middle
    // ones; negative when they overlap.
    static double totalHorizontalSpace(const QList<QLDrawableRef>& sorted);
    static double totalVerticalSpace(const QList<QLDrawableRef>& sorted);
    // 2 for an align command, 3 for a distribute command, 0 for any other.
    static int alignmentMenuItemRequiredObjects(const platform::MenuItem& item);

private:
    void rearrangeSelection(const std::function<void(const QList<QLDrawableRef>&)>& arrange, const QString& actionName);

    QLElementDrawingLayer& mLayer;
};
