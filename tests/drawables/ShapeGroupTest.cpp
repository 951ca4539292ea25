/*
 * Checks groups of shapes: forming, drawing, resizing, archiving, copying and dissolving them. A
 * group takes its members over from the layer and stores their positions relative to its own
 * centre, so the tests compare two views of a member: location() in the group's space and
 * transformedPath() on the page, which runs through the transforms of the groups around it. The
 * first fixture uses a plain fake layer. The ungrouping fixture needs a layer with an ordered
 * object list, because dissolved members are inserted at list positions. Nested groups are
 * compared leaf by leaf through their page bounds.
 */
#include "DrawablesRegistry.h"
#include "FakeLayer.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLShapeGroup.h"
#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/GraphicsContext.h"

#include <QCborArray>
#include <QCborMap>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Color;
using Members = QList<std::shared_ptr<QLDrawableElement>>;

void expectGroupRect(const QRectF& actual, const QRectF& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

std::shared_ptr<QLDrawableShape> rectangleShape(const QRectF& rect)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(rect);
    shape->setStrokeColor(Color(1, 0, 0));
    shape->setStrokeWidth(4);
    return shape;
}

QImage drawnGroup(const QLDrawableElement& element)
{
    QImage image(QSize(400, 300), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // drawContentWithSelectedState() takes no painter, so the context must be set up first and
    // stay in scope while the element draws.
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    element.drawContentWithSelectedState(false);
    return image;
}

bool isRedPixel(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

class ShapeGroup : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        layer->snapShift = QPointF(0, 0);
        layer->hold(left);
        layer->hold(right);
        group = QLShapeGroup::groupWithObjects({left, right});
        layer->hold(group);
        page.undo.removeAllActions();
    }

    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<QLDrawableShape> left = rectangleShape(QRectF(10, 20, 100, 50));
    std::shared_ptr<QLDrawableShape> right = rectangleShape(QRectF(200, 100, 50, 50));
    std::shared_ptr<QLShapeGroup> group;
};

TEST_F(ShapeGroup, GroupingFitsTheBoxToTheMembersAndKeepsThemInPlace)
{
    EXPECT_EQ(group->elementType(), kQLElementTypeGroup);
    expectGroupRect(group->groupBounds(), QRectF(10, 20, 240, 130));
    EXPECT_EQ(group->size(), QSizeF(240, 130));
    // The members span x 10 to 250 and y 20 to 150, so the centre is (130, 85). The left member's
    // centre (60, 45) less that centre gives the (-70, -40) it now stores.
    EXPECT_EQ(group->location(), QPointF(130, 85));
    // Members now live in the group's content space but draw where they were.
    EXPECT_EQ(left->location(), QPointF(-70, -40));
    EXPECT_EQ(left->parent(), group.get());
    expectGroupRect(left->transformedPath().bounds(), QRectF(10, 20, 100, 50));
    expectGroupRect(right->transformedPath().bounds(), QRectF(200, 100, 50, 50));
    EXPECT_EQ(left->owner(), layer.get());
}

TEST_F(ShapeGroup, MembersDrawAndHitThroughTheGroupTransform)
{
    group->moveByX(100, 0);
    expectGroupRect(left->transformedPath().bounds(), QRectF(110, 20, 100, 50));
    const QImage image = drawnGroup(*group);
    EXPECT_TRUE(isRedPixel(image, 110, 45));
    EXPECT_FALSE(isRedPixel(image, 10, 45));
    EXPECT_EQ(group->hitPart(QPointF(110, 45)), QLDrawableShape::kPartBody);
    // Inside the group's box, away from both members.
    EXPECT_EQ(group->hitPart(QPointF(250, 40)), QLDrawableShape::kPartNone);

    // The left member's offset (-70, -40) turns into (40, -70), putting its centre at (270, 15).
    // Its 100 x 50 outline then stands 50 wide and 100 high from (245, -35).
    group->rotateToAngle(std::numbers::pi / 2);
    // A quarter turn about the group's centre (230, 85).
    expectGroupRect(left->transformedPath().bounds(), QRectF(245, -35, 50, 100));
}

TEST_F(ShapeGroup, TemporaryGroupsDrawNothing)
{
    // The pixel at (10, 45) lies on the left member's outline, so it would be red if a temporary
    // group drew its members.
    group->setGroupedTemporarly(true);
    EXPECT_FALSE(isRedPixel(drawnGroup(*group), 10, 45));
}

TEST_F(ShapeGroup, ResizingScalesTheMembersAndUndoRestoresThem)
{
    // Doubling the width scales the members' x values by 480 / 240 = 2: width 100 becomes 200 and
    // location -70 becomes -140, while the y values keep a factor of 1.
    group->setSize(QSizeF(480, 130));
    EXPECT_EQ(left->size(), QSizeF(200, 50));
    EXPECT_EQ(left->location(), QPointF(-140, -40));
    expectGroupRect(left->transformedPath().bounds(), QRectF(-110, 20, 200, 50));
    EXPECT_EQ(group->groupBounds().size(), QSizeF(480, 130));
    // The next resize scales from the new size.
    group->setSize(QSizeF(240, 130));
    EXPECT_EQ(left->size(), QSizeF(100, 50));
    // This last resize leaves a size that differs from the starting one; without it the undo below
    // would have nothing visible to revert. The three resizes share one event group, so one undo
    // takes the three back.
    group->setSize(QSizeF(480, 130));

    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_EQ(group->size(), QSizeF(240, 130));
    EXPECT_EQ(left->size(), QSizeF(100, 50));
    EXPECT_EQ(left->location(), QPointF(-70, -40));
    page.undo.redo();
    EXPECT_EQ(left->size(), QSizeF(200, 50));
    EXPECT_EQ(left->location(), QPointF(-140, -40));
}

TEST_F(ShapeGroup, UndoingTheGroupingGivesTheMembersBack)
{
    auto a = rectangleShape(QRectF(0, 0, 20, 20));
    auto b = rectangleShape(QRectF(40, 0, 20, 20));
    layer->hold(a);
    layer->hold(b);
    page.undo.removeAllActions();
    auto made = std::make_shared<QLShapeGroup>();
    // The group is on the layer before it takes its members, so that the grouping happens with the
    // page's undo manager in reach. Undoing it must restore the members' page coordinates as well
    // as their parent.
    layer->hold(made);
    made->initWithObjectsInArray({a, b});
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_TRUE(made->groupObjects().isEmpty());
    EXPECT_EQ(a->parent(), layer.get());
    EXPECT_EQ(a->location(), QPointF(10, 10));
}

TEST_F(ShapeGroup, StyleGoesToTheMembers)
{
    group->setStrokeWidth(9);
    group->setFillColor(Color(0, 0, 1));
    EXPECT_EQ(left->strokeWidth(), 9);
    EXPECT_EQ(right->fillColor(), Color(0, 0, 1));
    // The group hands style on to its members and keeps its own values, so its stroke width stays
    // 2 and its fill unset.
    EXPECT_EQ(group->strokeWidth(), 2);
    EXPECT_FALSE(group->fillColor());
}

TEST(ShapeGroupFromPaths, OneMemberPerPathWithAnOutline)
{
    using platform::BezierPath;
    // The empty path and the rectangle of zero width and height give no member. The line has no
    // height either but is 30 long, so it is kept, which makes two members.
    const QList<BezierPath> paths = {BezierPath(), BezierPath::rect(QRectF(5, 5, 0, 0)),
                                     BezierPath::rect(QRectF(0, 0, 40, 20)), BezierPath::line(QPointF(0, 50), QPointF(30, 50))};
    const auto shapes = QLShapeGroup::groupWithBezierPaths(paths, 0);
    ASSERT_TRUE(shapes);
    ASSERT_EQ(shapes->groupObjects().size(), 2);
    EXPECT_EQ(shapes->groupObjects()[0]->strokeColor(), Color(0, 0, 0));
    EXPECT_TRUE(dynamic_cast<QLDrawableShape*>(shapes->groupObjects()[0].get()));
    // The second argument picks the kind of member: 0 builds shapes, 1 builds paths, and 2 is
    // refused with a null group.
    const auto drawnGroup = QLShapeGroup::groupWithBezierPaths(paths, 1);
    ASSERT_TRUE(drawnGroup);
    EXPECT_TRUE(dynamic_cast<QLDrawablePath*>(drawnGroup->groupObjects()[1].get()));
    EXPECT_FALSE(QLShapeGroup::groupWithBezierPaths(paths, 2));
}

TEST(ShapeGroupNesting, LeavesAndSubgroupsInDrawingOrder)
{
    auto a = rectangleShape(QRectF(0, 0, 10, 10));
    auto b = rectangleShape(QRectF(20, 0, 10, 10));
    auto c = rectangleShape(QRectF(40, 0, 10, 10));
    auto inner = QLShapeGroup::groupWithObjects({b, c});
    auto outer = QLShapeGroup::groupWithObjects({a, inner});
    // Flattening goes depth first and puts a subgroup's leaves where the subgroup stood;
    // groupSubGroups() returns the subgroup itself instead.
    EXPECT_EQ(outer->groupObjectswithoutAnySubgroup(), (Members{a, b, c}));
    EXPECT_EQ(outer->groupSubGroups(), (Members{inner}));
    // The inner members reach the page through both content transforms.
    outer->moveByX(5, 7);
    expectGroupRect(c->transformedPath().bounds(), QRectF(45, 7, 10, 10));
}

std::shared_ptr<QLShapeGroup> nestedGroup()
{
    // The archive and copy tests rely on this layout: a plain shape at index 0, the subgroup at
    // index 1. The turn makes page positions differ from stored ones, so a lost transform shows.
    auto inner = QLShapeGroup::groupWithObjects({rectangleShape(QRectF(20, 0, 10, 10)), rectangleShape(QRectF(40, 0, 10, 10))});
    auto outer = QLShapeGroup::groupWithObjects({rectangleShape(QRectF(0, 0, 10, 10)), inner});
    outer->rotateToAngle(0.5);
    return outer;
}

// Requires that each leaf is a QLDrawableShape, because the cast below is unchecked.
QList<QRectF> leafBounds(const QLShapeGroup& group)
{
    QList<QRectF> result;
    for (const auto& leaf : group.groupObjectswithoutAnySubgroup())
        result.append(std::static_pointer_cast<QLDrawableShape>(leaf)->transformedPath().bounds());
    return result;
}

void expectSameLeaves(const QLShapeGroup& actual, const QLShapeGroup& expected)
{
    const QList<QRectF> a = leafBounds(actual);
    const QList<QRectF> e = leafBounds(expected);
    ASSERT_EQ(a.size(), e.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        expectGroupRect(a[i], e[i]);
}

TEST(ShapeGroupArchive, NestedGroupsRoundTrip)
{
    const auto original = nestedGroup();
    const auto decoded = std::dynamic_pointer_cast<QLShapeGroup>(platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *original)));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->groupBounds(), original->groupBounds());
    EXPECT_EQ(decoded->canonicalPath(), platform::BezierPath::rect(QLDrawableShape::unitRectAtOrigin()));
    ASSERT_EQ(decoded->groupSubGroups().size(), 1);
    // Parent pointers have to be set again on decoding; without them the leaves could not reach
    // the page through the groups.
    EXPECT_EQ(decoded->groupObjects()[1]->parent(), decoded.get());
    expectSameLeaves(*decoded, *original);
}

TEST(ShapeGroupArchive, DamagedArchivesGiveNull)
{
    namespace fmt = platform::archive_format;
    const auto original = nestedGroup();
    const QByteArray data = platform::KeyedArchiver::archivedData(drawablesRegistry(), *original);
    QCborMap archive = QCborValue::fromCbor(data).toMap();
    QCborArray objects = archive.value(fmt::objectsKey()).toArray();
    QCborMap body = objects.at(0).toMap();
    // The group made a member of itself.
    QCborArray members = body.value(QStringLiteral("groupedobjects")).toArray();
    members.append(members.at(1));
    // Qt's CBOR containers are values, so a change to a copy must be stored back level by level:
    // the list into the body, the body into the object table, the table into the archive.
    body.insert(QStringLiteral("groupedobjects"), members);
    objects[0] = body;
    archive.insert(fmt::objectsKey(), objects);

    // One archive is cut in half, the other is well-formed CBOR with wrong content. Both must
    // decode to null and not to a partly filled group.
    const QList<QByteArray> damaged = {data.left(data.size() / 2), QCborValue(archive).toCbor()};
    for (const QByteArray& bytes : damaged)
        EXPECT_FALSE(platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(drawablesRegistry(), bytes));
}

TEST(ShapeGroupCopy, CopiesOwnTheirMembers)
{
    const auto original = nestedGroup();
    const auto copied = std::dynamic_pointer_cast<QLShapeGroup>(original->copy());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->groupBounds(), original->groupBounds());
    ASSERT_EQ(copied->groupObjects().size(), 2);
    EXPECT_NE(copied->groupObjects()[0], original->groupObjects()[0]);
    EXPECT_EQ(copied->groupObjects()[1]->parent(), copied.get());
    expectSameLeaves(*copied, *original);
    const QList<QRectF> before = leafBounds(*original);
    copied->moveByX(30, 0);
    EXPECT_EQ(leafBounds(*original), before);
}

}  // namespace

namespace {

// A fake layer that holds its objects in a list, as ungrouping needs.
class HostLayer : public FakeLayer, public QLGroupHost {
public:
    Members objects;

    QLDrawableParent* hostParent() override { return this; }
    qsizetype indexOfObject(const QLDrawableElement* object) const override
    {
        for (qsizetype i = 0; i < objects.size(); ++i)
            if (objects[i].get() == object)
                return i;
        return -1;
    }
    // Pairs the objects with the indexes in ascending order, as a std::set iterates. Each index is
    // a final position: with {below, group} and indexes 0 and 2, the result is {first, below,
    // second, group}. Positions past the end are clamped to the end. The set must hold at least as
    // many indexes as there are objects, since the iterator is not compared with the end.
    void addObjectsAtIndexesInSet(const Members& added, const std::set<qsizetype>& indexes) override
    {
        auto index = indexes.cbegin();
        for (const auto& object : added) {
            objects.insert(std::min(*index++, objects.size()), object);
            hold(object);
        }
    }
};

class Ungrouping : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        for (const auto& object : {below, left, right}) {
            layer->hold(object);
            layer->objects.append(object);
        }
        group = QLShapeGroup::groupWithObjects({left, right});
        // The setup itself puts the group into the layer's list in place of its two members, after
        // the shape that stays outside.
        layer->objects = {below, group};
        layer->hold(group);
    }

    void ungroup()
    {
        // The group is still listed while it dissolves, so indexOfObject() can tell where its
        // members belong. ungroupToLayer() leaves the group in the list, and the caller removes it
        // afterwards.
        group->ungroupToLayer(*layer);
        layer->objects.removeOne(group);
    }

    FakePage page;
    std::shared_ptr<HostLayer> layer = std::make_shared<HostLayer>();
    std::shared_ptr<QLDrawableShape> below = rectangleShape(QRectF(300, 200, 20, 20));
    std::shared_ptr<QLDrawableShape> left = rectangleShape(QRectF(10, 20, 100, 50));
    std::shared_ptr<QLDrawableShape> right = rectangleShape(QRectF(200, 100, 50, 50));
    std::shared_ptr<QLShapeGroup> group;
};

TEST_F(Ungrouping, AnUnchangedGroupGivesTheMembersBackWhereTheyWere)
{
    ungroup();
    EXPECT_EQ(layer->objects, (Members{below, left, right}));
    EXPECT_EQ(left->parent(), layer.get());
    EXPECT_TRUE(group->groupObjects().isEmpty());
    EXPECT_NEAR(left->location().x(), 60, 1e-4);
    EXPECT_NEAR(left->location().y(), 45, 1e-4);
    EXPECT_NEAR(left->size().width(), 100, 1e-4);
    EXPECT_NEAR(left->angle(), 0, 1e-9);
    expectGroupRect(right->transformedPath().bounds(), QRectF(200, 100, 50, 50));
}

TEST_F(Ungrouping, ARotatedGroupTurnsAndMovesItsMembers)
{
    group->rotateToAngle(std::numbers::pi / 2);
    const QRectF drawnGroup = left->transformedPath().bounds();
    ungroup();
    EXPECT_NEAR(left->angle(), std::numbers::pi / 2, 1e-9);
    expectGroupRect(left->transformedPath().bounds(), drawnGroup);
    // The group's centre (130, 85) plus the turned offset (-70, -40).
    EXPECT_NEAR(left->location().x(), 170, 1e-4);
    EXPECT_NEAR(left->location().y(), 15, 1e-4);
}

TEST_F(Ungrouping, OpacityMultipliesUnlessTheGroupIsTemporary)
{
    left->setOpacityValue(0.8);
    group->setOpacityValue(0.5);
    // The copy is made first because ungrouping empties the group. For the ordinary group the
    // opacities multiply: 0.8 * 0.5 = 0.4; the temporary one leaves the member at 0.8.
    auto temporary = group->copy();
    ungroup();
    EXPECT_NEAR(left->opacity(), 0.4, 1e-9);

    auto copied = std::static_pointer_cast<QLShapeGroup>(temporary);
    copied->setGroupedTemporarly(true);
    layer->objects = {below, copied};
    layer->hold(copied);
    // The list is fetched now because ungrouping empties the group. The element indexes set next,
    // 0 and 2, are the positions the members of a temporary group return to.
    const auto members = copied->groupObjects();
    members[0]->setElementIndex(0);
    members[1]->setElementIndex(2);
    copied->ungroupToLayer(*layer);
    EXPECT_NEAR(members[0]->opacity(), 0.8, 1e-9);
    // Each member back at its own index.
    EXPECT_EQ(layer->objects, (Members{members[0], below, members[1], copied}));
}

TEST_F(Ungrouping, UndoRefillsTheGroup)
{
    // The setup does not clear the undo history, so it is emptied here to make the ungrouping the
    // one step that undo reverts.
    page.undo.removeAllActions();
    ungroup();
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_EQ(group->groupObjects(), (Members{left, right}));
    EXPECT_EQ(left->parent(), group.get());
    expectGroupRect(left->transformedPath().bounds(), QRectF(10, 20, 100, 50));
}

// A shape that, like a media placeholder, shows a native view over the page.
class NativeViewShape : public QLDrawableShape {
public:
    bool requireRenderingView() const override { return true; }
};

TEST(ShapeGroupViews, NativeViewsOfLeafMembersGoToTheContainerLastFirst)
{
    FakePage page;
    FakeViewContainer container;
    page.container = &container;
    auto layer = std::make_shared<FakeLayer>();
    layer->page = &page;
    auto first = std::make_shared<NativeViewShape>();
    first->initWithRect(QRectF(0, 0, 20, 20));
    auto plain = rectangleShape(QRectF(40, 0, 20, 20));
    auto second = std::make_shared<NativeViewShape>();
    second->initWithRect(QRectF(80, 0, 20, 20));
    auto inner = QLShapeGroup::groupWithObjects({plain, second});
    auto outer = QLShapeGroup::groupWithObjects({first, inner});
    layer->hold(outer);

    container.calls.clear();
    outer->addInteractiveElements();
    // The leaves in drawing order are first, plain, second. The two with views are added from the
    // end, so second comes before first.
    ASSERT_EQ(container.calls.size(), 2);
    EXPECT_EQ(container.calls[0].element, second.get());
    EXPECT_EQ(container.calls[1].element, first.get());
    EXPECT_TRUE(container.messagesFor(plain.get()).isEmpty());

    container.calls.clear();
    outer->moveByX(10, 0);
    EXPECT_TRUE(container.messagesFor(first.get()).contains("update"));
    EXPECT_TRUE(container.messagesFor(second.get()).contains("update"));

    container.calls.clear();
    outer->removeInteractiveElements();
    EXPECT_EQ(container.messagesFor(first.get()), QStringList({"delete"}));
    EXPECT_EQ(container.messagesFor(second.get()), QStringList({"delete"}));
}

TEST_F(ShapeGroup, RefusesDistortionAndPathConversionAndKeepsItsBox)
{
    platform::MenuItem item;
    EXPECT_FALSE(group->validate(QStringLiteral("setDistortMode:"), item));
    EXPECT_FALSE(group->validate(QStringLiteral("convertToPath:"), item));
    EXPECT_FALSE(group->validate(QStringLiteral("resetBoundingBox:"), item));
    EXPECT_TRUE(group->validate(QStringLiteral("toggleHorizontalFlip:"), item));

    group->rotateToAngle(0.5);
    // The refusal also holds when the methods are called directly and not through the menu: the
    // mode stays 0 and the angle stays 0.5.
    group->setOperationMode(1);
    EXPECT_EQ(group->operationMode(), 0);
    EXPECT_EQ(group->distortionTransform(), nullptr);
    group->resetBoundingBoxAndRotation();
    EXPECT_EQ(group->angle(), 0.5);
}

}  // namespace
