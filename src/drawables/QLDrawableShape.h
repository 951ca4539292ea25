#pragma once

#include "drawables/QLDrawableElement.h"
#include "geometry/QLDistortionTransform.h"

#include <QImage>
#include <QPainterPath>

#include <array>

class QLDrawablePath;
class XtHotspot;

// A canvas object whose outline, its canonical path, lies in the unit square
// (-0.5, -0.5, 1, 1) and is placed on the page by a location, a size, a rotation angle
// (radians), an offset, two flips and an optional distortion envelope. A canonical point
// p lands at location + R(angle) * S(size) * (p - offset): the offset is the canonical
// point that sits at the location ((0, 0) the centre, (-0.5, -0.5) the top-left corner).
// Closed shapes, the line kinds and strokes kept as shapes are instances; groups, text and
// images derive from it.
//
// A selected shape shows a dashed frame with a bar above it, corner knobs, a rotation
// knob at the end of the bar and a contextual-menu knob; the mouse moves it, resizes it
// by a knob (with the aspect lock) and rotates it in steps.
//
// Line kinds also keep their interchange frame (the frame the lesson stores, in the
// element's bounds rectangle) and the corrections deltaX and deltaY of its origin.
class QLDrawableShape : public QLDrawableElement {
public:
    // Part codes of the knobs (the edge bits 1 left, 2 top, 4 right, 8 bottom combine).
    static constexpr int kPartNone = 0;
    static constexpr int kPartBody = -1;
    static constexpr int kPartLeft = 1;
    static constexpr int kPartTop = 2;
    static constexpr int kPartTopLeft = 3;
    static constexpr int kPartRight = 4;
    static constexpr int kPartTopRight = 6;
    static constexpr int kPartBottom = 8;
    static constexpr int kPartBottomLeft = 9;
    static constexpr int kPartBottomRight = 12;
    static constexpr int kPartCentre = 16;
    static constexpr int kPartOrigin = 32;
    static constexpr int kPartRotation = 103;
    static constexpr int kPartContextMenu = 104;
    static constexpr int kPartSelectHandle = 105;
    // The rotation step of a constrained rotation, pi / 12 in single precision.
    static constexpr float kDefaultAngleStep = 0.2617994f;
    // Hotspots take 1000 and up.
    static constexpr int kPartFirstHotspot = 1000;

    QLDrawableShape();

    // A unit-square path, size and centre from the rectangle.
    void initWithRect(const QRectF& rect);
    void initWithOvalInRect(const QRectF& rect);
    void initWithCanonicalPath(const platform::BezierPath& path);
    // Raises unless the path's bounds are the unit square.
    static std::shared_ptr<QLDrawableShape> drawableShapeWithCanonicalPath(const platform::BezierPath& path);
    // A shape of the outline in page coordinates; a path already rotated by the angle is
    // stored unrotated and the shape carries the angle. The width is truncated. A path moved
    // in is moved into the shape's own coordinates where it lies, without a copy.
    static std::shared_ptr<QLDrawableShape> drawableShapeWithPath(platform::BezierPath path, double initialRotation,
                                                                  const std::optional<platform::Color>& strokeColor,
                                                                  double strokeWidth);
    static std::shared_ptr<QLDrawableShape> drawableShapeWithPath(platform::BezierPath path,
                                                                  const std::optional<platform::Color>& strokeColor,
                                                                  double strokeWidth);
    static QRectF unitRectAtOrigin();

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // Plain values.
    QPointF location() const override { return mLocation; }
    QSizeF size() const override { return mScale; }
    QSizeF offset() const override { return mOffset; }
    double angle() const override { return mRotationAngle; }
    bool flipH() const { return mFlipH; }
    bool flipV() const { return mFlipV; }
    int operationMode() const { return mOpMode; }
    std::shared_ptr<QLDistortionTransform> distortionTransform() const { return mDtransform; }
    QRectF canonicalPathBounds() const { return unitRectAtOrigin(); }
    platform::BezierPath canonicalPath() const { return mPathToDraw; }
    float deltaX() const { return mDx; }
    float deltaY() const { return mDy; }
    QRectF boundsAfterApplyingStrokeWidth() const { return mBounds; }

    // Plain setters: no undo, no refresh.
    void setLocation(QPointF location)
    {
        mLocation = location;
        invalidateAllCaches();
    }
    void setRotationAngle(double radians)
    {
        mRotationAngle = radians;
        invalidateAllCaches();
    }
    void setRotationAngleInDegrees(double degrees);
    // Takes the link and then the location, as setParentLink and setLocation would one after
    // the other, and answers the link it replaced.
    ParentLink placeAt(const ParentLink& link, QPointF location);
    void setBoundsAfterApplyingStrokeWidth(const QRectF& frame) { mBounds = frame; }

    // Undoable geometry; an equal value does nothing.
    void moveToPoint(QPointF point) override;
    void moveByX(double dx, double dy) override;
    void setSize(QSizeF size) override;
    void rotateToAngle(double radians) override;
    void rotateByAngle(double radians);
    // Re-anchors the shape: the location moves so that the shape stays where it is.
    void setOffset(QSizeF offset) override;
    void resetOffset() override;
    void setFlippedHorizontally(bool flip);
    void setFlippedVertically(bool flip);
    // A new canonical path; clears both flips first when shouldConsiderFlipConstants.
    void setPath(const platform::BezierPath& path);
    // 0 normal; any other mode distorts through an envelope made on entry and baked into
    // the canonical path on leaving.
    virtual void setOperationMode(int mode);
    // Registers no undo step; null also leaves the distortion mode.
    void setDistortionTransform(std::shared_ptr<QLDistortionTransform> transform);

    // Derived geometry.
    QTransform transform() const override;
    QTransform transformToInitialPosition() const;
    QTransform transformIncludingParent() const;
    // The unscaled box onto its parent, the way text is drawn in it: located, rotated and
    // flipped about the box's centre, without its size.
    QTransform textTransform() const;
    QTransform textTransformIncludingParent() const;
    // A singular transform is inverted with its zero diagonal entries taken as 1.
    QTransform inverseTransform() const;
    // The canonical path flipped, then distorted.
    platform::BezierPath path() const;
    platform::BezierPath transformedPath() const;
    platform::BezierPath renderingPath() const override { return transformedPath(); }
    // The outline kept with the bounds.
    RenderedOutline renderedOutline() const override;
    platform::BezierPath transformedPathForSaving() const override;
    QRectF logicalBounds() const override { return transformedPath().bounds(); }
    // The zoom of the page's view, 1.0 when there is none.
    double scale() const;
    // The selection outline of text: the unrotated box grown by 6, rotated about the location.
    platform::BezierPath selectionTextPath() const;
    QRectF selectionTextPathBounds() const;

    // The outline in page coordinates becomes the shape's, fitting size and location.
    void adoptPath(const platform::BezierPath& path);
    // A drawable path of the outline in page coordinates, in this shape's style.
    std::shared_ptr<QLDrawablePath> makePath() const;
    // Fits the box to the drawn outline, keeping the angle.
    virtual void resetBoundingBox();
    // Bakes the rotation into an unrotated shape.
    virtual void resetBoundingBoxAndRotation();
    // Called by setSize; nothing here.
    virtual void reshapePath() {}
    virtual bool shouldConsiderFlipConstants() const { return true; }

    // Drops the hit bitmap and the kept bounds and outline; every change of what the
    // geometry is worked out from calls it (a subclass's own geometry too).
    virtual void invalidateHitCache();
    void invalidateAllCaches() { invalidateHitCache(); }
    void dropDrawingCaches() override;

    // Where the shape stood on its parent and what was worked out there, kept while a
    // temporary group holds it: taken before it joins, held once it is inside, dropped by any
    // change of its geometry (the group's included).
    struct Standing;
    // The standing, the geometry worked out there moved out of the shape, whose caches are
    // dropped: for a shape about to move.
    Standing leaveStanding();
    // The standing may share its allocation with those of the other members.
    void holdStanding(std::shared_ptr<const Standing> standing);
    // The standing taken from the shape for its return to the parent, none when none is held
    // or it was taken on another parent; with the reach stamp the shape had there, 0 unless
    // its reach stayed as it was while held.
    struct Return {
        std::shared_ptr<const Standing> standing;
        quint64 reachStamp = 0;
    };
    Return takeStanding(const QLDrawableParent* parent);
    // Put back on its parent at the standing's location, the shape takes back the geometry
    // worked out there.
    void resumeStanding(const Standing& standing);
    // The reach stamp of a return, once the shape's owner holds it again as it stood.
    void resumeReachStamp(quint64 stamp);
    // Adopting its own outline would give the shape back as it is: no distortion, no flips,
    // no offset, and a canonical path that fills the unit square.
    bool fitsItsOutline() const;

    // Hit testing through a one-byte-per-pixel bitmap of the content.
    QImage pathBitmap() const override;
    virtual bool pointHitsPath(QPointF point) const;
    bool rectHitsPath(const QRectF& rect) const;
    bool intersectsRect(const QRectF& rect) const override;
    int hitPart(QPointF point) const override;
    // Subclasses test and measure their own way, and a distortion changes in place: neither
    // tells.
    std::optional<HitReach> hitReach() const override;
    // The select handle of media placeholders; none here.
    virtual bool shapeSelectHandleAtPoint(QPointF) const { return false; }
    // The members of a group; none here.
    virtual QList<std::shared_ptr<QLDrawableElement>> groupObjects() const { return {}; }
    // The members of a group, nested groups dissolved; none here.
    virtual QList<std::shared_ptr<QLDrawableElement>> groupObjectswithoutAnySubgroup() const { return {}; }

    void objectIsNoLongerSelected() override;
    void setStrokeWidth(int width) override;
    QPointF pointForPartcode(int partcode) const override;
    int toolBarItemType() const override { return 1; }

    // Knobs and the selection frame.
    // The knobs this class offers, as a mask of part bits: -1 every knob.
    virtual int knobMask() const { return -1; }
    virtual bool allowSizeKnobsToRotateShape() const { return false; }
    // The rotation step of the drags that start from now on.
    void setAngularConstraintAngle(float radians) { mAngleStep = radians; }
    float angularConstraintAngle() const { return mAngleStep; }
    // The selection frame in unrotated page coordinates.
    QRectF boundsWithRespectToInitialPosition() const;
    // [0] the dashed frame, [1] the bar above it, both rotated with the shape.
    QList<platform::BezierPath> selectionPath() const override;
    QPointF knobPoint(int partcode) const;
    QPointF rotationKnobPoint() const { return knobPoint(kPartRotation); }
    // Keeps its screen size at every zoom.
    QRectF knobRect(int partcode) const;
    QRectF knobBounds() const;
    // The knob bounds.
    QRectF bounds() const override;
    QRectF apparentBounds() const override;
    QRectF visibleBoundsWithRespectToLayer() const override;
    float knobAngleFromOrigin(int partcode) const;
    QList<QPointF> snappingPointsWithOffset(QSizeF offset) const override;
    bool pointHitsSelectionPath(QPointF point) const;
    void drawSelectedState() const override;
    void drawKnob(int partcode) const;
    void drawSelectionIndicator() const override;
    int hitSelectedPart(QPointF point, bool forSnapDetection) const override;
    // 1, 2, 4 or 8 for a point on a side of the frame; -1 otherwise.
    int hitsSelectionLinePartCodeforPoint(QPointF point) const;

    // Mouse operations.
    void mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseUpAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseDoubleClickedAtPoint(QPointF, int, const platform::MouseEvent&) override {}
    int initialPartcodeForObjectCreation() const override;
    void setDragAnchorToPart(int partcode);
    static int partcodeOppositeKnob(int partcode);
    void moveKnob(int partcode, QPointF point, bool allowRotate, bool constrain);
    void rotateUsingReferencePoint(QPointF point, bool constrain);
    void prepareRotation() { refresh(); }
    static QString undoActionNameForPartCode(int partcode);
    // Less than 40 x 40 points of the outline would stay on a page that does not hold it.
    virtual bool didMoveOrResizeBeyondLimit() const;
    static bool checkForAutoResizeObject(const QLDrawableElement& object);
    void adjustToFitRect(const QRectF& rect);

    // Hotspots: handles at canonical points, handed the mouse-down and mouse-up of their
    // part codes. The shape's own hit test does not look for them.
    QList<std::shared_ptr<XtHotspot>> hotspots() const { return mCustomHotSpots; }
    // Every hotspot of the list gets the shape as owner.
    void setHotspots(const QList<std::shared_ptr<XtHotspot>>& hotspots);
    // The part code given: the list's new count + 999.
    int addHotspot(const std::shared_ptr<XtHotspot>& hotspot);
    // Part codes are left as they are.
    void removeHotspot(const std::shared_ptr<XtHotspot>& hotspot);
    // The first of the part code, or null.
    std::shared_ptr<XtHotspot> hotspotForPartCode(int partcode) const;
    std::shared_ptr<XtHotspot> hotspotUnderMouse(QPointF point) const;
    // 6 x 6 around the hotspot's point.
    QRectF hotspotRect(const XtHotspot& hotspot) const;
    QPointF hotspotPointForPartcode(int partcode) const;
    void drawHotspotsInState(int state) const;
    void drawHotspotAtPoint(QPointF point, int state) const;
    // A canonical point on the page: distorted, then placed through the enclosing groups; not flipped.
    QPointF convertPointFromRelativeLocation(QPointF point) const;

    // Interchange frames of line kinds; the points change in place.
    QRectF boundsForLineSegmentWithStrokeWidth(int width, std::array<QPointF, 2>& points);
    QRectF boundsForRightAngleWithStrokeWidth(int width, std::array<QPointF, 3>& points);
    QRectF boundsForElbowWithStrokeWidth(int width, std::array<QPointF, 4>& points);
    QRectF boundsForCallOutWithStrokeWidth(int width, std::array<QPointF, 3>& points);
    // The same from the points of the path as saved; nothing for an empty path.
    QRectF updateLineSegmentBoundsWithStrokeWidth(int width);
    void updateRightAngleBoundsWithStrokeWidth(int width);
    void updateElbowBoundsWithStrokeWidth(int width);
    void updateCallOutBoundsWithStrokeWidth(int width);
    // A stroke kept as a shape moves by half the change of width.
    void updateStrokeWidth(int width, int oldWidth);

protected:
    // Extends the element's commands; the tables of subclasses extend this one.
    static const platform::CommandTable& shapeCommands();
    void copyInto(QLDrawableElement& copy) const override;
    bool validateMenuItem(platform::MenuItem& item) override;

private:
    // hitPart for a point the element's own test puts on the body.
    int bodyHitPart(QPointF point) const;
    // Where the hit bitmap lies: the visible bounds without the selection border.
    QRectF hitBitmapArea() const;
    // The frame of a centred shape, stored as the interchange frame when there is none.
    QRectF interchangeFrame();
    // Moves by the change of the correction and keeps the new one.
    void applyCorrection(double dx, double dy);
    template <std::size_t N>
    std::array<QPointF, N> savedPathPoints() const;
    // What the knobs are placed from: the selection frame's corners (top-left, top-right,
    // bottom-right, bottom-left) and its bar, turned with the shape; the shape's turn about
    // the origin and its inverse; the shape's transform onto the layer for the knobs on the
    // outline; the view's zoom.
    struct KnobFrame {
        std::array<QPointF, 4> corners;
        QPointF barStart;
        QPointF barEnd;
        QTransform turn;
        QTransform upright;
        QTransform placed;
        double scale = 1.0;
    };
    KnobFrame knobFrame() const;
    QPointF canonicalKnobPoint(int partcode, const QTransform& placed) const;
    QPointF knobPoint(int partcode, const KnobFrame& frame) const;
    QRectF knobRect(int partcode, const KnobFrame& frame) const;
    void setOperationModeNamingUndo(int mode);

    // Bounds and outline kept while the shape's own geometry is unchanged (its setters
    // drop them through invalidateHitCache) and so is what they depend on beside it.
    struct GeometryKey {
        double viewScale = 0.0;
        double knobWidth = 0.0;
        double knobHeight = 0.0;
        const QLDrawableParent* parent = nullptr;
        int elementType = 0;
        bool operator==(const GeometryKey&) const = default;
    };
    // What the outline tells of a rectangle's hit: the rectangle misses all the outline may
    // mark, or the pixel it is told by lies inside the outline, or neither.
    enum class OutlineHit : quint8 { Misses, Inside, Unsure };
    struct GeometryCache {
        GeometryKey key;
        std::optional<QRectF> bounds;
        std::optional<QRectF> apparentBounds;
        std::optional<QRectF> visibleBounds;
        std::optional<QPainterPath> outline;
        // The outline is its bounding rectangle.
        std::optional<bool> outlineIsBox;
        // What the outline tells of every rectangle covering the hit bitmap's area.
        std::optional<OutlineHit> coveringHit;
    };

public:
    struct Standing {
        QPointF location;
        const QLDrawableParent* parent = nullptr;
        quint64 reachStamp = 0;
        std::optional<GeometryCache> geometry;
        QRectF bounds;
        QImage hitBitmap;
    };

private:
    // The cache for the current key; none while a distortion transform, which changes in
    // place, is set.
    GeometryCache* geometryCache() const;
    // Apart from geometryCache so that a hit costs little.
    [[gnu::noinline]] GeometryCache* freshGeometryCache(const GeometryKey& key) const;
    // While one lives, geometryCache() answers the cache found on its making without
    // working out the key again: for queries that change nothing the key depends on.
    class GeometryPin {
    public:
        explicit GeometryPin(const QLDrawableShape& shape);
        ~GeometryPin();
        GeometryPin(const GeometryPin&) = delete;
        GeometryPin& operator=(const GeometryPin&) = delete;

    private:
        const QLDrawableShape& mShape;
        GeometryCache* mOuter;
    };
    // The rectangle kept in the slot, worked out when missing.
    template <class Compute>
    QRectF cachedRect(std::optional<QRectF> GeometryCache::*slot, Compute compute) const
    {
        GeometryCache* cache = geometryCache();
        if (cache == nullptr)
            return compute();
        std::optional<QRectF>& kept = cache->*slot;
        if (!kept)
            kept = compute();
        return *kept;
    }
    // transformedPath() as a painter path.
    QPainterPath outline() const;
    // The outline kept in the geometry cache; null without one.
    const QPainterPath* keptOutline() const;
    // Whether the outline contains rect, told from its bounding box for a rectangle well
    // inside a rectangular outline; fill is the outline when no cache keeps it.
    bool outlineContains(const QPainterPath* fill, const QRectF& box, const QRectF& rect) const;
    // What rectHitsPath answers, when that is told by the outline alone; none when the
    // hit bitmap has to be drawn and read.
    std::optional<bool> rectHitWithoutBitmap(const QRectF& rect) const;
    // What the outline tells of a normalized rectangle's hit on the hit bitmap's area.
    OutlineHit outlineHit(const QRectF& rect, const QRectF& area) const;
    // A null hit bitmap is left as it is, without making and freeing a null one.
    void dropHitBitmap() const
    {
        if (!mHitBitmap.isNull())
            mHitBitmap = QImage();
    }

    // What hit tests and the walks over a large selection read, side by side and beside the
    // element's own.
    mutable GeometryCache* mPinnedGeometry = nullptr;
    std::shared_ptr<QLDistortionTransform> mDtransform;
    mutable std::optional<GeometryCache> mGeometry;
    mutable QRectF mCachedBounds;
    mutable QImage mHitBitmap;
    QPointF mLocation = QPointF(0, 0);
    bool mFlipH = false;
    bool mFlipV = false;
    bool mInMouseOp = false;
    int mOpMode = 0;
    // Dropped by invalidateHitCache.
    std::shared_ptr<const Standing> mHeldStanding;
    // The reach stamp when the standing was taken into hold.
    quint64 mHeldReachStamp = 0;
    platform::BezierPath mPathToDraw;
    double mRotationAngle = 0.0;
    QSizeF mScale = QSizeF(0, 0);
    QSizeF mOffset = QSizeF(0, 0);
    QSizeF mSavedOffset = QSizeF(0, 0);
    float mDx = 0.0f;
    float mDy = 0.0f;
    // The rotation step of the knob drags that start from now on.
    float mAngleStep = kDefaultAngleStep;
    // What a knob drag keeps from its mouse-down: the height over the width for the aspect
    // lock, and the rotation step.
    struct KnobDrag {
        float aspect = 0.0f;
        float angleStep = kDefaultAngleStep;
    };
    KnobDrag mKnobDrag;
    QList<std::shared_ptr<XtHotspot>> mCustomHotSpots;
};
