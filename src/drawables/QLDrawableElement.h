#pragma once

#include "drawables/QLElementAction.h"
#include "drawables/QLElementEffect.h"
#include "platform/Archivable.h"
#include "platform/gui/BezierPath.h"
#include "platform/gui/Color.h"
#include "platform/gui/MouseEvent.h"
#include "platform/gui/Responder.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLDrawableOwner;
class QLDrawablePage;
class QLDrawableParent;
class QLShapeGroup;
class QLTextShape;

namespace platform {
class UndoManager;
}

// Lock states of canvas objects.
inline constexpr int kQLLockStateNone = 0;
inline constexpr int kQLLockStateLocked = 1;
inline constexpr int kQLLockStateClone = 2;

// Element-type codes that drawing and geometry tell apart; 1 to 9 are the line kinds.
inline constexpr int kQLElementTypeLine = 1;
inline constexpr int kQLElementTypeLineWithStartArrow = 2;
inline constexpr int kQLElementTypeLineWithEndArrow = 3;
inline constexpr int kQLElementTypeDottedLine = 4;
inline constexpr int kQLElementTypeDottedLineWithStartArrow = 5;
inline constexpr int kQLElementTypeDottedLineWithEndArrow = 6;
inline constexpr int kQLElementTypeRightAngle = 7;
inline constexpr int kQLElementTypeElbow = 8;
inline constexpr int kQLElementTypeCallOut = 9;
inline constexpr int kQLElementTypeFreehand = 10;
inline constexpr int kQLElementTypeGroup = 24;
inline constexpr int kQLElementTypeTextShape = 25;
// The text labels of maths widgets.
inline constexpr int kQLElementTypeWidgetLabel = 33;

// Metadata keys of the named values; each value is its own name.
inline const QString kXtPrivateGradientStartPointKey = QStringLiteral("kXtPrivateGradientStartPointKey");
inline const QString kXtPrivateGradientEndPointKey = QStringLiteral("kXtPrivateGradientEndPointKey");
inline const QString kXtPrivateGradientStartRadiusKey = QStringLiteral("kXtPrivateGradientStartRadiusKey");
inline const QString kXtPrivateGradientEndRadiusKey = QStringLiteral("kXtPrivateGradientEndRadiusKey");
inline const QString kXtPrivateShapeOriginalText = QStringLiteral("kXtPrivateShapeOriginalText");

inline bool isLineKind(int elementType)
{
    return elementType >= kQLElementTypeLine && elementType <= kQLElementTypeCallOut;
}

// Base of every object on a canvas page. It holds what all objects share (owner and
// parent, identifier, element type, colours, stroke, opacity, lock state, action, effect,
// metadata), answers the geometry, hit-testing and mouse operations that subclasses
// override with a base behaviour, and archives and copies itself.
//
// The undoable setters do nothing for an equal value; otherwise they register the old
// value with the page's undo manager, store the new one and, where noted, refresh. An
// object outside a layer has no undo manager and registers nothing. Undo steps hold the
// object weakly: a step whose object is gone does nothing.
class QLDrawableElement : public platform::Archivable, public platform::Responder {
public:
    // Margin added around a line with a start arrow when it is repainted.
    static constexpr double kSelectionOffset = 6.0;

    QLDrawableElement();
    QLDrawableElement(const QLDrawableElement&) = delete;
    QLDrawableElement& operator=(const QLDrawableElement&) = delete;
    ~QLDrawableElement() override;

    // A new object of the same class with a new identifier and the same parent; visibility,
    // index, snapping and picking flags and the geometry of this base are not copied.
    virtual std::shared_ptr<QLDrawableElement> copy() const;

    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // Owner, parent and what is reached through them.
    QLDrawableOwner* owner() const;
    virtual void setOwner(QLDrawableOwner* owner);
    QLDrawableParent* parent() const;
    void setParent(QLDrawableParent* parent);
    // The parent with what tells whether it still lives; set back without an undo step, a
    // parent that is gone is not.
    struct ParentLink {
        QLDrawableParent* parent = nullptr;
        std::weak_ptr<platform::Archivable> ref;
        // No parent, or one that still lives.
        bool canBeRestored() const { return parent == nullptr || !ref.expired(); }
    };
    ParentLink parentLink() const { return {mParent, mParentRef}; }
    void setParentLink(const ParentLink& link);
    QLDrawablePage* drawing() const;
    platform::UndoManager* undoManager() const;
    bool selected() const;

    // Plain properties.
    int elementType() const { return mElementType; }
    void setElementType(int type)
    {
        mElementType = type;
        reachChanged();
    }
    QString elementID() const { return mElementID; }
    void setElementID(const QString& identifier) { mElementID = identifier; }
    int elementIndex() const { return mElementIndex; }
    void setElementIndex(int index) { mElementIndex = index; }
    bool canFillPath() const { return mCanFillPath; }
    void setCanFillPath(bool canFill) { mCanFillPath = canFill; }
    bool groupedTemporarly() const { return mGroupedTemporarly; }
    void setGroupedTemporarly(bool temporary) { mGroupedTemporarly = temporary; }
    bool mouseSnappingEnabled() const { return mSnapEnable; }
    void setMouseSnappingEnabled(bool enabled) { mSnapEnable = enabled; }
    bool objectPickingMode() const { return mObjectPickingMode; }
    void setObjectPickingMode(bool picking) { mObjectPickingMode = picking; }
    bool isAcceleratorMenuDispalyed() const { return mIsAcceleratorMenuDispalyed; }
    void setIsAcceleratorMenuDispalyed(bool displayed) { mIsAcceleratorMenuDispalyed = displayed; }
    // "Normal", "Highlighter" or "Eraser" for a free-hand stroke; null otherwise.
    QString penType() const { return mPenType; }
    void setPenType(const QString& penType) { mPenType = penType; }
    // Metadata; empty when there is none.
    QVariantMap userInfo() const { return mUserInfo; }
    void setUserInfo(const QVariantMap& userInfo) { mUserInfo = userInfo; }

    // Typed metadata by key; reading a missing key gives null, 0 or 0.0 and stores nothing.
    // Storing refreshes; removing does not.
    void setMetadataObject(const QString& key, const QVariant& value);
    QVariant metadataObjectForKey(const QString& key) const { return mUserInfo.value(key); }
    bool hasMetadataForKey(const QString& key) const { return mUserInfo.contains(key); }
    void removeMetadataForKey(const QString& key) { mUserInfo.remove(key); }
    void setString(const QString& value, const QString& key) { setMetadataObject(key, value); }
    QString stringForKey(const QString& key) const;
    void setColour(const platform::Color& value, const QString& key);
    std::optional<platform::Color> colourForKey(const QString& key) const;
    void setIntValue(int value, const QString& key) { setMetadataObject(key, value); }
    int intValueForKey(const QString& key) const;
    void setFloatValue(float value, const QString& key) { setMetadataObject(key, value); }
    float floatValueForKey(const QString& key) const;

    // Gradient points are given and answered in page coordinates and kept in the
    // element's own, so they follow moves, resizes and turns; (0, 0) own when unset.
    void setGradientStartPoint(QPointF point) { setPointInOwnSpace(point, kXtPrivateGradientStartPointKey); }
    QPointF gradientStartPoint() const { return pointFromOwnSpace(kXtPrivateGradientStartPointKey); }
    void setGradientEndPoint(QPointF point) { setPointInOwnSpace(point, kXtPrivateGradientEndPointKey); }
    QPointF gradientEndPoint() const { return pointFromOwnSpace(kXtPrivateGradientEndPointKey); }
    void setGradientStartRadius(float radius) { setFloatValue(radius, kXtPrivateGradientStartRadiusKey); }
    float gradientStartRadius() const { return floatValueForKey(kXtPrivateGradientStartRadiusKey); }
    void setGradientEndRadius(float radius) { setFloatValue(radius, kXtPrivateGradientEndRadiusKey); }
    float gradientEndRadius() const { return floatValueForKey(kXtPrivateGradientEndRadiusKey); }
    // The text of a text object that was turned into outlines.
    void setOriginalText(const QString& text) { setString(text, kXtPrivateShapeOriginalText); }
    QString originalText() const { return stringForKey(kXtPrivateShapeOriginalText); }
    QSizeF mouseOffset() const { return mMouseOffset; }

    // Undoable state and style.
    bool visible() const { return mVisible; }
    void setVisible(bool visible);
    int lockState() const { return mLockState; }
    void setLockState(int lockState);
    std::optional<platform::Color> fillColor() const { return mFillColor; }
    virtual void setFillColor(const std::optional<platform::Color>& color);
    std::optional<platform::Color> strokeColor() const { return mStrokeColor; }
    virtual void setStrokeColor(const std::optional<platform::Color>& color);
    int strokeWidth() const { return mStrokeWidth; }
    virtual void setStrokeWidth(int width);
    double opacity() const { return mOpacity; }
    virtual void setOpacityValue(double opacity);
    // Stores and refreshes without an undo step (the steps of a fade).
    void setElementOpacity(double opacity);
    // Registers setOpacityValue(opacity) as an undo step and changes nothing.
    void registerOpacityForUndo(double opacity);
    // The opacity times that of each enclosing group, up to a temporary selection group.
    double opacityIncludingParent() const;

    QLElementAction* behavior() const { return mBehavior.get(); }
    void setBehavior(std::shared_ptr<QLElementAction> behavior);
    // Objects that got new element ids (old id to new): what this object names of them
    // (its action's target, a widget's labels, a group's members' references) follows.
    virtual void renewElementReferences(const QHash<QString, QString>& renewedIds);
    QLElementEffect* effect() const { return mEffect.get(); }
    // Targets the new effect at this object and applies it.
    void setEffect(std::shared_ptr<QLElementEffect> effect);
    bool hasEffect() const { return mEffect != nullptr; }
    virtual bool canApplyEffect() const { return true; }
    virtual bool shouldRenderEffect() const { return true; }

    virtual void objectDidBecomeSelected() {}
    virtual void objectIsNoLongerSelected();

    // Geometry.
    virtual QRectF bounds() const { return mBounds; }
    // Radians.
    virtual double angle() const { return 0.0; }
    virtual void rotateToAngle(double) {}
    virtual void setOffset(QSizeF) {}
    virtual QSizeF offset() const { return QSizeF(0, 0); }
    virtual void resetOffset() {}
    virtual QTransform transform() const { return {}; }
    virtual QPointF location() const { return logicalBounds().topLeft(); }
    // Bounds for layout and alignment.
    virtual QRectF logicalBounds() const { return bounds(); }
    // Bounds including decorations.
    virtual QRectF apparentBounds() const { return bounds(); }
    virtual QSizeF size() const { return logicalBounds().size(); }
    virtual void setSize(QSizeF size);
    virtual void moveToPoint(QPointF point);
    virtual void moveByX(double dx, double dy);
    // Touching counts; an invisible object meets nothing.
    virtual bool intersectsRect(const QRectF& rect) const;
    // The remainder of the angle in degrees after division by 360, keeping its sign.
    float angleInDegrees() const;
    float convertLength(float length) const;
    virtual QList<QPointF> snappingPointsWithOffset(QSizeF offset) const;
    QList<QPointF> snappingPoints() const { return snappingPointsWithOffset(QSizeF(0, 0)); }
    // The frame centred on the object's location, in layer coordinates.
    virtual QRectF visibleFrameWithRespectToLayer() const;
    // The rectangle the object covers on its layer (repaints and hit tests).
    virtual QRectF visibleBoundsWithRespectToLayer() const;

    // Hit testing: part codes 0 nothing, -1 the whole object.
    virtual int hitPart(QPointF point) const;
    virtual int hitSelectedPart(QPointF point, bool forSnapDetection) const;
    // What hit tests reject by, holding while reachStamp() stays and so do the owner's view
    // scale and the standard knob size: hitPart answers 0 for a point outside pointArea (as
    // mouseInFlippedRect tells) and intersectsRect false for a rectangle not meeting
    // rectArea; both always when the object is hidden. None when the class cannot tell.
    struct HitReach {
        bool visible = false;
        QRectF pointArea;
        QRectF rectArea;
    };
    virtual std::optional<HitReach> hitReach() const { return std::nullopt; }
    // Taken anew by every change of what hitReach answers; no other object takes it.
    quint64 reachStamp() const { return mReachStamp; }
    virtual QPointF pointForPartcode(int partcode) const;

    // Mouse protocol, points in page coordinates.
    virtual void mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event);
    virtual void mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event);
    virtual void mouseUpAtPoint(QPointF point, int partcode, const platform::MouseEvent& event);
    virtual void mouseDoubleClickedAtPoint(QPointF, int, const platform::MouseEvent&) {}
    // Part code dragged while a new object of this class is being created.
    virtual int initialPartcodeForObjectCreation() const { return 0; }
    // Snapped to the page's grid and guides (the point itself when snapping is off).
    QPointF snappedMousePointForSnappingPoints(QPointF point) const;
    // Snapped by the owner layer (the point itself when snapping is off).
    QPointF snappedMousePoint(QPointF point) const;

    // Kinds of objects.
    virtual bool requireRenderingView() const { return false; }
    virtual bool requireSelectionTool() const { return false; }
    virtual bool supportsFlippingInRederingView() const { return false; }
    virtual int toolBarItemType() const { return 0; }
    virtual bool handlesSoftGrouping() const { return false; }
    virtual bool isNativeWidget() const { return false; }
    // The object as a text shape or a group (their subclasses included), null for any other
    // kind: what a cast would answer, at the cost of a call.
    virtual const QLTextShape* asTextShape() const { return nullptr; }
    // Whether asTextShape() answers the object, without the call.
    bool isTextShape() const { return mTextShape; }
    virtual QLShapeGroup* asShapeGroup() { return nullptr; }
    const QLShapeGroup* asShapeGroup() const { return const_cast<QLDrawableElement*>(this)->asShapeGroup(); }

    // Repaints the object's area, updates its effect, posts
    // kQLDrawableDidChangeNotification and marks the page's rendering cache stale.
    virtual void refresh();
    // The same for a part of the object only (a stroke's newest segment).
    void refreshArea(const QRectF& area);
    // Held on a thread while it builds a page no view shows: the objects it changes there
    // are known to no observer yet, so they post no change notification.
    class SilentBuild {
    public:
        SilentBuild();
        ~SilentBuild();
        SilentBuild(const SilentBuild&) = delete;
        SilentBuild& operator=(const SilentBuild&) = delete;
    };
    void setNeedsDisplayInRect(const QRectF& rect);

    // Drawing, into the current graphics context (nothing without one).
    // The outline as drawn on the layer, through the enclosing groups; empty when none.
    virtual platform::BezierPath renderingPath() const { return {}; }
    // renderingPath() as a painter path, with the path whose stroke settings it is drawn
    // with (its points are not used).
    struct RenderedOutline {
        QPainterPath outline;
        platform::BezierPath settings;
    };
    virtual RenderedOutline renderedOutline() const;
    // The outline in page coordinates as the lesson stores it; empty when none.
    virtual platform::BezierPath transformedPathForSaving() const { return {}; }
    // The selection outline and its bar; empty when the object shows none.
    virtual QList<platform::BezierPath> selectionPath() const { return {}; }
    // Lines, arrows, dotted lines, strokes and closed shapes from the colours, width,
    // opacity and element type; on screen, in images, PDF and print alike.
    virtual void drawContent() const;
    // The content with the selection, picking indicator and diagnostics.
    void drawContentWithSelectedState(bool selected) const;
    // The effect's current frame in place of the content.
    void drawContentWithEffectAndSelectedState(bool selected) const;
    virtual void drawSelectedState() const {}
    virtual void drawSelectionIndicator() const {}
    // Called back by the effect with its output, which reaches outset beyond the bounds on
    // every side.
    virtual void renderCurrentFrame(const QImage& image, double outset = 0.0) const;
    // Redisplays the views that show the object at once (an effect's animation frame).
    void dispaly();
    // Marks the object and its effect's area for the views' next paint.
    void setEffectAreaNeedsDisplay();
    // Where the effect draws beyond the bounds; empty when it draws within them.
    QRectF effectArea() const;
    // The arrow head at the path's first or last point, filled in the colour.
    void drawArrowAtBeginningWithStrokeColor(const platform::Color& colour) const;
    void drawArrowAtEndWithStrokeColor(const platform::Color& colour) const;
    // The head's three points: from the path as saved when forSaving, else as drawn.
    std::array<QPointF, 3> getStartArrowPointsWithRespectToInitialPosition(bool forSaving) const;
    std::array<QPointF, 3> getEndArrowPointsWithRespectToInitialPosition(bool forSaving) const;
    // The light outline of a selection; only on the screen.
    void drawSelectionPath(const platform::BezierPath& path) const;
    // The content in black, for hit-test bitmaps.
    virtual void drawContentForHitBitMap() const;
    // The hit-test bitmap; null when the object has none.
    virtual QImage pathBitmap() const { return {}; }
    // Lets go of what drawing and hit tests made and can make again (outlines, hit bitmaps,
    // pictures of text); the object itself does not change.
    virtual void dropDrawingCaches() {}
    // drawContentForHitBitMap() over area as a grey bitmap, white where nothing is drawn;
    // null when area is not finite, under a pixel, or too large to build.
    QImage renderHitBitmap(const QRectF& area) const;
    // The same with another drawing in place of drawContentForHitBitMap().
    QImage renderHitBitmap(const QRectF& area, const std::function<void()>& draw) const;
    // Whether renderHitBitmap makes a bitmap over area.
    static bool hitBitmapFits(const QRectF& area);
    // The grey level of the bitmap laid over area at point; none outside it.
    static std::optional<uchar> hitBitmapLevelAt(const QImage& bitmap, const QRectF& area, QPointF point);
    // Whether any pixel of the bitmap laid over area, inside rect less a pixel border, is not white.
    static bool hitBitmapMarksRect(const QImage& bitmap, const QRectF& area, const QRectF& rect);
    // A copy of the object drawn into an image of the size; null for an empty size.
    QImage swatchImageWithSize(QSizeF size) const;
    // The object at its bounds, the input of its effect; null for empty bounds.
    virtual QImage imageRepresentation() const;
    void drawInteractiveShapeSelectionWithState(bool state) const;
    void drawDummyContent(QSizeF size) const;
    virtual bool isAutoResizableText() const { return false; }

    // Diagnostic drawing switches, toggled by "toggleShowBBox:" and its siblings.
    bool showsBBox() const { return mShowBBox; }
    bool clipsToBBox() const { return mClipToBBox; }
    bool showsHitBits() const { return mShowHitBits; }
    bool showsPartcodes() const { return mShowPartcodes; }
    bool showsTargets() const { return mShowTargets; }

protected:
    // Called by each change of what hitReach answers.
    void reachChanged();
    // Takes the link as setParentLink does, leaving the new reach stamp and the generation's
    // advance to the caller; none when the link is not taken.
    std::optional<ParentLink> swapParentLink(const ParentLink& link);
    // Gives back a stamp the object had, for a state it has again as it was then.
    void restoreReachStamp(quint64 stamp) { mReachStamp = stamp; }
    // The commands of every canvas object; a subclass's table extends it.
    static const platform::CommandTable& elementCommands();
    // Names the undo step being recorded, when there is an undo manager.
    void nameUndo(const QString& key) const;
    // Sets the copy's properties from this object; subclasses extend it, base first.
    virtual void copyInto(QLDrawableElement& copy) const;
    template <class T>
    std::shared_ptr<QLDrawableElement> copyAs() const
    {
        auto result = std::make_shared<T>();
        copyInto(*result);
        return result;
    }
    // Registers an undo step that runs on this object while it is alive.
    template <class T>
    void registerUndo(std::function<void(T&)> step) const
    {
        registerUndoStep([step = std::move(step)](QLDrawableElement& self) { step(static_cast<T&>(self)); });
    }
    std::weak_ptr<QLDrawableElement> weakSelf() const;
    // For the text shape's constructor.
    void markAsTextShape() { mTextShape = true; }
    bool mouseEverMoved() const { return mMouseEverMoved; }
    void setMouseEverMoved(bool moved) { mMouseEverMoved = moved; }
    // The colours drawContent uses: opaque black for both while a hit bitmap is drawn.
    std::optional<platform::Color> drawingFillColor() const;
    std::optional<platform::Color> drawingStrokeColor() const;

    QRectF mBounds;

private:
    void setPointInOwnSpace(QPointF point, const QString& key);
    QPointF pointFromOwnSpace(const QString& key) const;
    void registerUndoStep(std::function<void(QLDrawableElement&)> step) const;
    void assignParent(QLDrawableParent* parent);
    void toggleDiagnostic(bool& flag);

    QSizeF mMouseOffset = QSizeF(0, 0);
    bool mMouseEverMoved = false;
    bool mSnapEnable = true;
    bool mShowBBox = false;
    bool mClipToBBox = false;
    bool mShowHitBits = false;
    bool mShowPartcodes = false;
    bool mShowTargets = false;
    bool mIsAcceleratorMenuDispalyed = false;
    bool mObjectPickingMode = false;
    mutable bool mDrawingHitBitmap = false;
    QVariantMap mUserInfo;
    QString mElementID;
    std::optional<platform::Color> mFillColor;
    std::optional<platform::Color> mStrokeColor;
    int mStrokeWidth = 2;
    QString mPenType;
    std::shared_ptr<QLElementAction> mBehavior;
    // What hit tests and the walks over a large selection read, side by side at the end, where
    // a subclass's own such fields follow.
    quint64 mReachStamp;
    QLDrawableOwner* mOwner = nullptr;
    std::weak_ptr<platform::Archivable> mOwnerRef;
    QLDrawableParent* mParent = nullptr;
    std::weak_ptr<platform::Archivable> mParentRef;
    double mOpacity = 1.0;
    std::shared_ptr<QLElementEffect> mEffect;
    int mElementType = 0;
    int mElementIndex = 0;
    int mLockState = kQLLockStateNone;
    bool mVisible = true;
    bool mCanFillPath = false;
    bool mGroupedTemporarly = false;
    bool mTextShape = false;
};
