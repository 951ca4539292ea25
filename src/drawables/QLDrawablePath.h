#pragma once

#include "drawables/QLDrawableElement.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLDrawableShape;
class CutOperand;
class QLStrokeAreaIndex;
struct QLStrokeCandidate;
class QLStrokeHost;

namespace platform {
class EventTracker;
struct TrackedEvent;
}

// A canvas object of a bezier path kept in page coordinates, without a transform of its
// own: the object the line and pen tools draw with. Its path is edited point by point
// and every change of it is undoable; it is hit-tested through a grey-scale bitmap of its
// drawing and turns into a shape of the same path and stroke.
class QLDrawablePath : public QLDrawableElement {
public:
    // A point on the path found by snap detection.
    static constexpr int kPartSnappedPoint = -99;
    // Path types of lines drawn with an arrow head at their start or end.
    static constexpr int kPathTypeStartArrow = 7;
    static constexpr int kPathTypeEndArrow = 8;
    // Editing modes: the creation loop the next mouse-down on no part runs.
    enum EditingMode {
        kEditExistingPath = 0,
        kCreateLine = 1,
        kCreateBezierPath = 2,
        kCreatePolygon = 3,
        kCreateFreehand = 4,
        kCreateArc = 5,
        kCreateWedge = 6,
        kCreateLineWithStartArrow = 7,
        kCreateLineWithEndArrow = 8,
    };

    // Answers "convertToShape:", "breakApart:", "convertToOutline:", "addRandomNoise:",
    // "smoothPath:" and "smoothPathMore:", enabled while the object is unlocked ("breakApart:"
    // only for several sub-paths).
    QLDrawablePath();
    ~QLDrawablePath() override;
    static std::shared_ptr<QLDrawablePath> drawablePathWithPath(const platform::BezierPath& path);

    // The editing mode and the path; smoothing and path type keep their defaults.
    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    const platform::BezierPath& path() const { return mPathToDraw; }
    // Undoable; an equal path does nothing.
    void setPath(const platform::BezierPath& path);
    // The mode the next mouse-down on no part runs: 0 edits the existing path.
    int pathEditingMode() const { return mEditPathMode; }
    void setPathEditingMode(int mode) { mEditPathMode = mode; }
    float freehandSmoothing() const { return mFreehandEpsilon; }
    void setFreehandSmoothing(float epsilon) { mFreehandEpsilon = epsilon; }
    // 0; 7 and 8 for a line with an arrow head at its start or end.
    int pathType() const { return mPathType; }
    void setPathType(int type) { mPathType = type; }

    // Undoable; the hit bitmap is drawn again.
    void setStrokeWidth(int width) override;

    // Geometry.
    QRectF logicalBounds() const override { return mPathToDraw.bounds(); }
    QRectF apparentBounds() const override { return renderingPath().bounds(); }
    // The control points of the drawn path, grown by the object's stroke width plus 4.
    QRectF bounds() const override;
    platform::BezierPath renderingPath() const override;
    // Undoable; moves the path in place.
    void moveByX(double dx, double dy) override;
    void moveToPoint(QPointF point) override;
    // Rotates the path about the location.
    void rotateToAngle(double radians) override;
    // The end point of each element, plus the offset.
    QList<QPointF> snappingPointsWithOffset(QSizeF offset) const override;
    QPointF pointForPartcode(int partcode) const override;

    // Hit testing through a one-byte-per-pixel bitmap of the drawing; without a bitmap
    // (empty bounds) everything hits.
    QImage pathBitmap() const override;
    void invalidateCache() { mHitBitmap = QImage(); }
    void dropDrawingCaches() override { invalidateCache(); }
    bool pointHitsPath(QPointF point) const;
    bool rectHitsPath(const QRectF& rect) const;
    bool intersectsRect(const QRectF& rect) const override;
    int hitPart(QPointF point) const override;
    int hitSelectedPart(QPointF point, bool forSnapDetection) const override;

    // Mouse protocol: -1 moves the whole object; on no part a creation mode runs its loop
    // (when a view or a script feeds the event tracker); dragging another part rebuilds a
    // line with an arrow head; mouse-up names a changed path "Change Path".
    void mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseUpAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseDoubleClickedAtPoint(QPointF, int, const platform::MouseEvent&) override {}

    void drawSelectedState() const override;

    // Editing commands; each new path goes through setPath.
    // A shape of a copy of the path with this object's stroke colour, width, element type
    // and pen type.
    std::shared_ptr<QLDrawableShape> makeShape() const;
    // Joins the nearest ends that lie within the tolerance (the other path reversed where
    // needed), closing the result when the two other ends meet too; with makeColinear the
    // handles of curves at a junction are put on one line. 1 when joined; 0 when not, or
    // when either path is closed.
    int join(const QLDrawablePath& other, double tolerance, bool makeColinear);
    // The other's path appended as further sub-paths.
    void combine(const QLDrawablePath& other);
    // One new object with the element defaults per sub-path.
    QList<std::shared_ptr<QLDrawablePath>> breakApart() const;
    void convertToOutline();
    void addRandomNoise();
    // The shape of makeShape() takes this object's place and the selection on the owner
    // layer, in one undo step "Convert To Shape"; a line kind keeps its segment's bounds.
    void convertToShape();
    // The pieces of breakApart() take this object's place on the owner layer and become
    // the selection ("Break Apart"); nothing for a single sub-path.
    void breakApartOnLayer();
    // A point inserted where the point touches the path (tolerance 2); returns 0.
    int pathInsertPointAt(QPointF point, int type);
    // Whether an on-path point was deleted; part codes of 0 or less delete nothing.
    bool pathDeletePointWithPartCode(int partcode);

    // Arrow heads built from the element factory's unit paths (empty without them). Kinds
    // 1, 7 and 8 are the path's own closed head (8 with a bar); others place copies of
    // arrowHeadElementForKind along the path.
    static platform::BezierPath arrowHeadForPathStart(const platform::BezierPath& path);
    static platform::BezierPath arrowHeadForPathEnd(const platform::BezierPath& path);
    static platform::BezierPath arrowHeadForPath(const platform::BezierPath& path, int kind, bool atEnd);
    // The unit head of the kind, reversed; empty for kind 0 and unknown kinds.
    static platform::BezierPath arrowHeadElementForKind(int kind);
    static float trimLengthForKind(int kind);

    // Creation loops, each from the mouse-down point on the page until its gesture ends;
    // they pull the press's events from the event tracker and end with mode 0.
    void lineCreateLoop(QPointF point);
    void freehandCreateLoop(QPointF point);
    void polyCreateLoop(QPointF point);
    void arcCreateLoop(QPointF point);
    void pathCreateLoop(QPointF point);
    void lineWithStartArrowCreateLoop(QPointF point) { arrowLineCreateLoop(point, kPathTypeStartArrow); }
    void lineWithEndArrowCreateLoop(QPointF point) { arrowLineCreateLoop(point, kPathTypeEndArrow); }
    // A double click.
    static bool shouldEndPathCreationWithEvent(const platform::MouseEvent& event);
    // The eraser: cuts the first free-hand stroke of the layer that its path since the last
    // cut crosses, then restarts that path at the point.
    void eraseIntersectingLinesAtPoint(QPointF point);
    // Replaces the stroke by its pieces outside the eraser's widened path, in its place in
    // the stacking order; a stroke the eraser does not meet stays. Returns false.
    bool eraseObject(const std::shared_ptr<QLDrawableElement>& stroke, QPointF point);
    // The layer's free-hand strokes, bottom to top, whose drawn area grown by both widths,
    // then one of whose segment boxes, meets the segments the eraser's path took last (all
    // of its segments when a stroke changed since); only these can be cut.
    std::vector<std::shared_ptr<QLDrawableElement>> strokesTheEraserMayMeet() const;

protected:
    void copyInto(QLDrawableElement& copy) const override;
    bool validateMenuItem(platform::MenuItem& item) override;

private:
    static const platform::CommandTable& pathCommands();
    // The line's start or end point that is at dragged moves to point, and the head is
    // drawn again.
    void rebuildArrowLine(QPointF dragged, QPointF point);
    void runCreationLoop(QPointF point);
    void arrowLineCreateLoop(QPointF point, int pathType);
    QLStrokeHost* strokeHost() const;
    // The tracked event's location on the page, snapped when asked, angle-constrained about
    // the anchor with Shift.
    QPointF trackedPoint(const platform::TrackedEvent& event, bool snapped) const;
    QPointF constrainedPoint(const platform::TrackedEvent& event, QPointF anchor) const;
    // A creation's end: the path is edited as an existing one from now on and drawn again;
    // when the loop answered the press that ended it, the host's mouse-up ends that press.
    void finishCreation(platform::EventTracker& tracker, QLStrokeHost* host, const platform::TrackedEvent& event,
                        bool endsPress);
    void autoscrollTo(const platform::TrackedEvent& event) const;
    // Adds a dragged point to a free-hand stroke; the area of the new segments, none when
    // nothing was added.
    struct FreehandRun {
        QPointF start;
        bool alongRow = false;
        bool alongColumn = false;
    };
    std::optional<QRectF> addFreehandPoint(QPointF point, FreehandRun& run);
    // Hands the visitor the strokes strokesTheEraserMayMeet lists until it answers true.
    using StrokeVisitor = std::function<bool(const QLStrokeCandidate&)>;
    void visitStrokesTheEraserMayMeet(const platform::BezierPath& eraser, const StrokeVisitor& visitor) const;
    // eraseObject with the stroke's rendering path as the cut measures it.
    void cutStroke(const std::shared_ptr<QLDrawableElement>& stroke, const CutOperand& path);

    platform::BezierPath mPathToDraw;
    mutable QImage mHitBitmap;
    // The strokes an eraser drag may cut, while it runs.
    mutable std::unique_ptr<QLStrokeAreaIndex> mStrokeAreas;
    // The path as a drag of its points found it, for that drag's undo step.
    std::optional<platform::BezierPath> mPathBeforeDrag;
    // Where the last snap test met the stroke (kPartSnappedPoint).
    mutable QPointF mSnapPoint;
    int mEditPathMode = 0;
    float mFreehandEpsilon = 2.0f;
    int mPathType = 0;
};
