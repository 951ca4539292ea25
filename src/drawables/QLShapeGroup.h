#pragma once

#include "drawables/QLDrawableParent.h"
#include "drawables/QLDrawableShape.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QLElementViewContainer;
class QLGroupHost;

// A shape that holds other canvas objects as one (element type 24). The members keep
// their geometry in the group's content space: origin at the group's centre, axes turned
// by the group's angle, so moving, turning or resizing the group carries what it draws.
// The element's bounds rectangle holds the group bounds: the members' union at grouping,
// its size following every resize. Groups may nest; a group owns its members.
class QLShapeGroup : public QLDrawableShape, public QLDrawableParent {
public:
    QLShapeGroup();

    // The members move into content space; undoable. The group must be held by a shared_ptr.
    void initWithObjectsInArray(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    // The members keep their page coordinates and their parent; no undo (for conversion).
    void initWithObjectsInArrayByKeepingObjectsUnaltered(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    static std::shared_ptr<QLShapeGroup> groupWithObjects(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    // One member per path with non-zero bounds: type 0 black shapes of width 2, type 1
    // drawable paths; null for any other type.
    static std::shared_ptr<QLShapeGroup> groupWithBezierPaths(const QList<platform::BezierPath>& paths, int objectType);

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // Members.
    QList<std::shared_ptr<QLDrawableElement>> groupObjects() const override { return mObjects; }
    // Undoable; each new member's parent becomes the group.
    void setObjects(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    // Fits the group to the objects and takes them into content space.
    void setGroupObjects(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    QList<std::shared_ptr<QLDrawableElement>> groupObjectswithoutAnySubgroup() const override;
    // Calls the function with each of those leaf members in order, without listing them.
    template <class Visit>
    void forEachLeafMember(const Visit& visit) const
    {
        forEachMemberAndLeaf([](const std::shared_ptr<QLDrawableElement>&) {}, visit);
    }
    // Calls visitMember with each member and then visitLeaf with each of its leaf members.
    template <class Member, class Leaf>
    void forEachMemberAndLeaf(const Member& visitMember, const Leaf& visitLeaf) const
    {
        for (const auto& member : mObjects) {
            visitMember(member);
            const QLShapeGroup* nested = member->elementType() == kQLElementTypeGroup ? member->asShapeGroup() : nullptr;
            if (nested != nullptr)
                nested->forEachLeafMember(visitLeaf);
            else
                visitLeaf(member);
        }
    }
    // Each nested group followed by its own nested groups.
    QList<std::shared_ptr<QLDrawableElement>> groupSubGroups() const;
    QRectF groupBounds() const { return mBounds; }
    // Puts the members back on the layer where they appear, at the group's index (a
    // temporary group: at each member's elementIndex, opacities untouched) and empties
    // the group; undoable. The caller removes the group.
    void ungroupToLayer(QLGroupHost& layer);
    // The "ungroupObjects:" command: dissolves the group into its owner layer and takes it
    // off, one selection undo step named "Ungroup". Nothing off a layer.
    void ungroupObjects();

    using QLDrawableElement::asShapeGroup;
    QLShapeGroup* asShapeGroup() override { return this; }

    // Geometry.
    const QLDrawableElement* parentGroup() const override { return this; }
    platform::Archivable* parentArchivable() override { return this; }
    QTransform contentTransform() const override;
    QTransform renderingTransform() const override;
    QPointF convertPointToContainer(QPointF point) const;
    QPointF convertPointFromContainer(QPointF point) const;
    // The new size over the group bounds' size, 1 for a zero dimension.
    QSizeF groupScale() const;
    void setSize(QSizeF size) override;
    static QRectF calcBoundingRectOfObjects(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    bool didMoveOrResizeBeyondLimit() const override;
    QRectF visibleBoundsWithRespectToLayer() const override;

    // Style goes to the members; the group keeps its own values.
    void setStrokeWidth(int width) override;
    void setFillColor(const std::optional<platform::Color>& color) override;
    void setStrokeColor(const std::optional<platform::Color>& color) override;
    void setOwner(QLDrawableOwner* owner) override;
    void renewElementReferences(const QHash<QString, QString>& renewedIds) override;
    void invalidateHitCache() override;
    void dropDrawingCaches() override;

    void drawContent() const override;
    void drawContentForHitBitMap() const override;
    int toolBarItemType() const override { return 0; }

    // The native views of the leaf members that need one, last member first, on the
    // page's container view. Every refresh updates them.
    void addInteractiveElements();
    void removeInteractiveElements();
    void updateInteractiveElements();
    void refresh() override;

    // A group keeps its box and offers no distortion.
    void resetBoundingBoxAndRotation() override {}
    void resetBoundingBox() override {}
    void setOperationMode(int) override {}

protected:
    void copyInto(QLDrawableElement& copy) const override;
    bool validateMenuItem(platform::MenuItem& item) override;

private:
    using Members = QList<std::shared_ptr<QLDrawableElement>>;
    static const platform::CommandTable& groupCommands();

    // A shape member's parent and location.
    struct Placement {
        std::shared_ptr<QLDrawableShape> shape;
        ParentLink parent;
        QPointF location;
    };
    // Puts the shapes there without refreshing them, in one undo step that puts them back:
    // for shapes that stay where they are on the page.
    static void placeShapes(const std::vector<Placement>& placements);
    // Registers the undo step that puts the shapes there.
    static void registerPlacing(std::vector<Placement> placements);

    // Sends each leaf member with a native view, last first, to the page's container view.
    void forEachNativeMember(void (QLElementViewContainer::*message)(QLDrawableElement*)) const;

    QList<std::shared_ptr<QLDrawableElement>> mObjects;
};
