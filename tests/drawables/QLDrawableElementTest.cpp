/*
 * Checks what the base drawable does for its subclasses: defaults, change notifications,
 * repainting, undo, dragging, hit testing, group transforms, copying and archiving. The fixture
 * places one element on a fake layer and page, which record repaints, cache invalidations and undo
 * steps; tests without it show how an object behaves with no owner. Group tests set a parent
 * directly, and archive tests pass an object through the keyed archiver, some of them editing the
 * encoded map before decoding. Copying and archiving deliberately differ: a copy gets a new
 * identity, while a decoded object keeps the stored one.
 */
#include "DrawablesRegistry.h"
#include "FakeLayer.h"
#include "drawables/QLDrawableClasses.h"
#include "drawables/QLDrawableNotifications.h"
#include "drawables/support/FakeElementParts.h"
#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/ArchiveValueTypes.h"

#include <QCborArray>
#include <QCborMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Color;
using testsupport::FakeAction;
using testsupport::FakeEffect;

// Counts the change notifications of one sender for as long as its token lives. The callback holds
// this object's address, so a Counter must stay where it was made.
struct Counter {
    int count = 0;
    platform::ObserverToken token;
    explicit Counter(const void* sender)
        : token(platform::NotificationCenter::defaultCenter().addObserver(
              kQLDrawableDidChangeNotification, sender, [this](const platform::Notification&) { ++count; }))
    {
    }
};

class DrawableElementTest : public testing::Test {
protected:
    // The element joins the layer first, so sizing and moving it leave undo steps and repaints
    // behind; both are cleared at the end. Tests start from the frame (100, 50) with size 40 by
    // 20.
    void SetUp() override
    {
        layer->page = &page;
        layer->hold(element);
        element->setSize(QSizeF(40, 20));
        element->moveToPoint(QPointF(100, 50));
        page.undo.removeAllActions();
        layer->repainted.clear();
    }

    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<QLDrawableElement> element = std::make_shared<QLDrawableElement>();
};

TEST(DrawableElement, FreshObjectDefaults)
{
    QLDrawableElement element;
    EXPECT_TRUE(element.visible());
    EXPECT_TRUE(element.mouseSnappingEnabled());
    EXPECT_EQ(element.strokeWidth(), 2);
    EXPECT_EQ(element.opacity(), 1.0);
    EXPECT_FALSE(element.fillColor());
    EXPECT_FALSE(element.strokeColor());
    EXPECT_EQ(element.lockState(), kQLLockStateNone);
    EXPECT_EQ(element.elementType(), 0);
    // The identifier is a lower-case UUID in its 8-4-4-4-12 form, without the braces Qt adds by
    // default.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").match(element.elementID()).hasMatch());
    EXPECT_EQ(element.bounds(), QRectF());
    EXPECT_EQ(element.owner(), nullptr);
    // The undo manager is reached through the owner, so an object without one has neither.
    EXPECT_EQ(element.undoManager(), nullptr);
}

TEST(DrawableElement, EveryClassTellsItIsTextAsItsCastDoes)
{
    // Names go through the registry, so each class must also be registered under exactly this
    // name. The flag and the cast are separate answers and have to agree, on copies too.
    for (const char* name : {"QLDrawableElement", "QLDrawablePath", "QLDrawableShape", "QLImageShape",
                             "QLInteractiveShape", "QLShapeGroup", "QLTextShape", "QLAutoResizableTextShape"}) {
        const auto object = std::dynamic_pointer_cast<QLDrawableElement>(drawablesRegistry().makeObject(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->isTextShape(), object->asTextShape() != nullptr) << name;
        EXPECT_EQ(object->copy()->isTextShape(), object->isTextShape()) << name;
    }
}

TEST(DrawableElement, OutsideALayerRegistersNothingButStillPosts)
{
    auto element = std::make_shared<QLDrawableElement>();
    Counter changes(element.get());
    element->setFillColor(Color::blueColor());
    element->setStrokeWidth(5);
    EXPECT_EQ(element->fillColor(), Color::blueColor());
    // One notification for each of the two setters.
    EXPECT_EQ(changes.count, 2);
}

TEST_F(DrawableElementTest, ASilentBuildPostsForShownLayersOnly)
{
    auto built = std::make_shared<QLDrawableElement>();
    Counter builtChanges(built.get());
    Counter shownChanges(element.get());
    {
        // Silence lasts as long as this object does, hence the inner scope. It affects only the
        // element outside a layer; one that is on show must go on posting or its view would miss
        // the change.
        const QLDrawableElement::SilentBuild silent;
        built->setStrokeWidth(5);
        element->setStrokeWidth(5);
    }
    EXPECT_EQ(builtChanges.count, 0);
    EXPECT_EQ(shownChanges.count, 1);
    built->setStrokeWidth(6);
    EXPECT_EQ(builtChanges.count, 1);
}

TEST_F(DrawableElementTest, RefreshRepaintsTheVisibleBoundsAndMarksTheCacheStale)
{
    const int before = page.invalidations;
    element->refresh();
    ASSERT_EQ(layer->repainted.size(), 1);
    // The repainted area is the element's own frame here, as no arrow needs extra room.
    EXPECT_EQ(layer->repainted.last(), QRectF(100, 50, 40, 20));
    EXPECT_EQ(page.invalidations, before + 1);
    element->setElementType(kQLElementTypeLineWithStartArrow);
    element->refresh();
    // The arrow type widens the area by 6 on each side: 100 - 6 = 94, 50 - 6 = 44, and the size
    // grows by 12 both ways.
    EXPECT_EQ(layer->repainted.last(), QRectF(94, 44, 52, 32));
}

TEST_F(DrawableElementTest, FadeUndoesInOneStepWithOneRegistration)
{
    // The starting value is registered once, before the fade; the setter in the loop registers
    // nothing, or undo would stop at 0.25 and leave more steps.
    element->registerOpacityForUndo(1.0);
    for (double step : {0.75, 0.5, 0.25, 0.0})
        element->setElementOpacity(step);
    page.undo.closeEventGroup();
    EXPECT_EQ(element->opacity(), 0.0);
    page.undo.undo();
    EXPECT_EQ(element->opacity(), 1.0);
    EXPECT_FALSE(page.undo.canUndo());
}

TEST_F(DrawableElementTest, MovesWithUndo)
{
    element->moveByX(0, 15);
    EXPECT_EQ(element->location(), QPointF(100, 65));
    page.undo.closeEventGroup();
    // A move by nothing must leave no undo step. Otherwise the undo below would take back this one
    // and the element would stay at y 65.
    element->moveByX(0, 0);
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_EQ(element->location(), QPointF(100, 50));
    EXPECT_FALSE(page.undo.canUndo());
}

TEST_F(DrawableElementTest, DragSnapsUnlessControlIsHeld)
{
    page.gridStep = QPointF(25, 25);
    platform::MouseEvent event;
    event.clickCount = 1;
    element->mouseDownAtPoint(QPointF(110, 55), -1, event);
    element->mouseDraggedAtPoint(QPointF(122, 61), -1, event);
    // The pointer moved by (12, 6), which would give (112, 56); the nearest grid point is (100,
    // 50), so the element does not move.
    EXPECT_EQ(element->location(), QPointF(100, 50));
    event.modifiers = platform::Modifier::Control;
    element->mouseDraggedAtPoint(QPointF(122, 61), -1, event);
    // The pointer has not moved since the last drag, yet the full (12, 6) is applied: the offset
    // is measured from the press, not from the previous event.
    EXPECT_EQ(element->location(), QPointF(112, 56));
    element->mouseUpAtPoint(QPointF(122, 61), -1, event);
    EXPECT_EQ(page.undo.undoActionName(), "Move");
}

TEST_F(DrawableElementTest, SnappedMousePointAsksTheOwnerOnlyWhenSnapping)
{
    // The fake owner adds 1000 to x, which shows that it was asked.
    EXPECT_EQ(element->snappedMousePoint(QPointF(1, 2)), QPointF(1001, 2));
    element->setMouseSnappingEnabled(false);
    EXPECT_EQ(element->snappedMousePoint(QPointF(1, 2)), QPointF(1, 2));
}

TEST_F(DrawableElementTest, InvisibleObjectsAreNotHit)
{
    EXPECT_EQ(element->hitPart(QPointF(110, 60)), -1);
    // The frame runs from x 100 to 140, and a point exactly on the right edge is already outside.
    // A hit on the body gives -1, a miss 0.
    EXPECT_EQ(element->hitPart(QPointF(140, 60)), 0);
    element->setVisible(false);
    EXPECT_EQ(element->hitPart(QPointF(110, 60)), 0);
    // The rectangle covers the element entirely, so it is left out only because it is hidden.
    EXPECT_FALSE(element->intersectsRect(QRectF(0, 0, 500, 500)));
}

TEST(DrawableElement, OpacityIncludesRealGroupsOnly)
{
    auto group = std::make_shared<FakeGroup>();
    auto temporary = std::make_shared<FakeGroup>();
    auto member = std::make_shared<QLDrawableElement>();
    group->setOpacityValue(0.5);
    temporary->setOpacityValue(0.25);
    temporary->setGroupedTemporarly(true);
    member->setOpacityValue(0.8);
    member->setParent(group.get());
    // 0.8 times the group's 0.5.
    EXPECT_DOUBLE_EQ(member->opacityIncludingParent(), 0.4);
    group->setParent(temporary.get());
    // The temporary group above would bring this down to 0.1 if it counted; it is passed over as a
    // grandparent here and as the direct parent below.
    EXPECT_DOUBLE_EQ(member->opacityIncludingParent(), 0.4);
    member->setParent(temporary.get());
    EXPECT_DOUBLE_EQ(member->opacityIncludingParent(), 0.8);
}

TEST(DrawableElement, BoundsOfAMemberFollowTheGroupTransformAndAngles)
{
    auto group = std::make_shared<FakeGroup>();
    group->content = QTransform::fromTranslate(100, 0);
    group->turn = std::numbers::pi / 2;
    auto member = std::make_shared<QLDrawableElement>();
    member->setSize(QSizeF(40, 20));
    member->moveToPoint(QPointF(0, 0));
    member->setParent(group.get());
    // For a member the mapped location is the centre of its frame: (0, 0) goes to (100, 0), and
    // taking off half of 40 by 20 gives (80, -10).
    EXPECT_EQ(member->visibleFrameWithRespectToLayer(), QRectF(80, -10, 40, 20));
    // The frame above ignores the group's quarter turn; the bounds include it, so width and height
    // change places around the same centre.
    const QRectF turned = member->visibleBoundsWithRespectToLayer();
    EXPECT_NEAR(turned.width(), 20, 1e-9);
    EXPECT_NEAR(turned.height(), 40, 1e-9);
    EXPECT_NEAR(turned.center().x(), 100, 1e-9);
}

// Lets a test choose the angle, which the base class offers only as a virtual getter.
class TurnedElement : public QLDrawableElement {
public:
    double turn = 0.0;
    double angle() const override { return turn; }
};

TEST(DrawableElement, AngleInDegreesKeepsTheSign)
{
    TurnedElement element;
    element.turn = -std::numbers::pi / 2;
    EXPECT_FLOAT_EQ(element.angleInDegrees(), -90.0f);
    element.turn = 5 * std::numbers::pi / 2;
    // 450 degrees lose one full turn and become 90, while the negative quarter above stays -90 and
    // does not become 270.
    EXPECT_FLOAT_EQ(element.angleInDegrees(), 90.0f);
}

TEST(DrawableElement, SetEffectTargetsAndAppliesIt)
{
    auto element = std::make_shared<QLDrawableElement>();
    auto effect = std::make_shared<FakeEffect>();
    element->setEffect(effect);
    // The effect refers back weakly, as the element owns it, so the pair cannot keep itself alive.
    // The element must therefore be held by a shared pointer.
    EXPECT_EQ(effect->target.lock(), element);
    // Setting the effect applies it at once; later a refresh updates it and a new size is passed
    // on, each exactly once.
    EXPECT_EQ(effect->applied, 1);
    element->refresh();
    EXPECT_EQ(effect->updated, 1);
    element->setSize(QSizeF(5, 5));
    EXPECT_EQ(effect->resized, 1);
}

TEST(DrawableElement, CopyHasANewIdentifierTheSameParentAndItsOwnParts)
{
    auto layer = std::make_shared<FakeLayer>();
    auto original = std::make_shared<QLDrawableElement>();
    layer->hold(original);
    original->setElementType(15);
    original->setFillColor(Color(0.1f, 0.2f, 0.3f));
    original->setStrokeWidth(7);
    original->setLockState(kQLLockStateClone);
    original->setPenType("Normal");
    // Visibility and index are changed from their defaults because the copy must not take them
    // over: it is visible again and has index 0.
    original->setVisible(false);
    original->setElementIndex(4);
    original->setUserInfo({{"list", QVariantList{1, QVariantMap{{"deep", "a"}}}}});
    auto action = std::make_shared<FakeAction>();
    action->type = 3;
    original->setBehavior(action);
    auto effect = std::make_shared<FakeEffect>();
    effect->type = 5;
    original->setEffect(effect);

    const auto copy = original->copy();
    EXPECT_NE(copy->elementID(), original->elementID());
    EXPECT_TRUE(QRegularExpression("^[0-9a-f-]{36}$").match(copy->elementID()).hasMatch());
    // The copy keeps the parent link but has no owner until it is added to a layer itself.
    EXPECT_EQ(copy->parent(), original->parent());
    EXPECT_EQ(copy->owner(), nullptr);
    EXPECT_TRUE(copy->visible());
    EXPECT_EQ(copy->elementIndex(), 0);
    EXPECT_EQ(copy->elementType(), 15);
    EXPECT_EQ(copy->fillColor(), original->fillColor());
    EXPECT_EQ(copy->strokeWidth(), 7);
    EXPECT_EQ(copy->lockState(), kQLLockStateClone);
    EXPECT_EQ(copy->penType(), "Normal");
    ASSERT_TRUE(copy->behavior());
    EXPECT_NE(copy->behavior(), original->behavior());
    EXPECT_EQ(copy->behavior()->actionType(), 3);
    ASSERT_TRUE(copy->effect());
    EXPECT_NE(copy->effect(), original->effect());
    // The copied effect has to point at the copy; if it still pointed at the original, it would
    // change the wrong object.
    EXPECT_EQ(static_cast<FakeEffect*>(copy->effect())->target.lock(), copy);

    QVariantMap changed = copy->userInfo();
    changed["list"] = QVariantList{2};
    copy->setUserInfo(changed);
    // Replacing the copy's list must leave the nested values of the original as they were.
    EXPECT_EQ(original->userInfo().value("list").toList().at(1).toMap().value("deep"), "a");
}

TEST(DrawableElement, DiagnosticTogglesAreItsOnlyCommands)
{
    QLDrawableElement element;
    platform::MenuItem item;
    EXPECT_TRUE(element.validate("toggleShowBBox:", item));
    EXPECT_TRUE(element.validate("toggleShowTargets:", item));
    EXPECT_FALSE(element.validate("alignCenter:", item));
    // Performed twice so that the toggle is seen going on and off again.
    EXPECT_TRUE(element.perform("toggleShowPartcodes:"));
    EXPECT_TRUE(element.showsPartcodes());
    EXPECT_TRUE(element.perform("toggleShowPartcodes:"));
    EXPECT_FALSE(element.showsPartcodes());
}

// Archives an element and removes one key from it, to imitate an archive that lacks the value. The
// Qt containers hand out copies, so the changed body has to be written back into the array, and
// the array into the map, before encoding. Index 0 is the archived element itself.
QByteArray archiveWithout(const QLDrawableElement& element, const QString& key)
{
    namespace fmt = platform::archive_format;
    QCborMap archive = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(drawablesRegistry(), element)).toMap();
    QCborArray objects = archive.value(fmt::objectsKey()).toArray();
    QCborMap body = objects.at(0).toMap();
    body.remove(key);
    objects[0] = body;
    archive.insert(fmt::objectsKey(), objects);
    return QCborValue(archive).toCbor();
}

TEST(DrawableElement, ArchiveRoundTrip)
{
    auto original = std::make_shared<QLDrawableElement>();
    original->setElementType(26);
    original->setLockState(kQLLockStateLocked);
    original->setStrokeColor(Color(1, 0.5f, 0.25f, 0.75f));
    original->setStrokeWidth(3);
    original->setOpacityValue(0.5);
    original->setPenType("Highlighter");
    original->setElementIndex(9);
    // The colour checks that values other than plain strings and numbers survive inside the user
    // info.
    original->setUserInfo({{"kXtPrivateShapeOriginalText", "abc"}, {"tint", QVariant::fromValue(Color::whiteColor())}});
    auto effect = std::make_shared<FakeEffect>();
    effect->type = 7;
    original->setEffect(effect);

    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *original));
    ASSERT_TRUE(decoded);
    // Unlike a copy, a decoded object keeps its identifier, and its index of 9 as well.
    EXPECT_EQ(decoded->elementID(), original->elementID());
    EXPECT_EQ(decoded->elementType(), 26);
    EXPECT_EQ(decoded->lockState(), kQLLockStateLocked);
    EXPECT_EQ(decoded->strokeColor(), original->strokeColor());
    // A colour that was never set comes back as unset, not as some default.
    EXPECT_FALSE(decoded->fillColor());
    EXPECT_EQ(decoded->strokeWidth(), 3);
    EXPECT_EQ(decoded->opacity(), 0.5);
    EXPECT_EQ(decoded->penType(), "Highlighter");
    EXPECT_EQ(decoded->elementIndex(), 9);
    EXPECT_EQ(decoded->userInfo(), original->userInfo());
    EXPECT_TRUE(decoded->visible());
    ASSERT_TRUE(decoded->effect());
    EXPECT_EQ(decoded->effect()->effectType(), 7);
    // The target is set again on decoding, so the effect works on the new object.
    EXPECT_EQ(static_cast<FakeEffect*>(decoded->effect())->target.lock(), decoded);
}

TEST(DrawableElement, MissingKeysDecodeToTheArchiveDefaults)
{
    QLDrawableElement original;
    auto noWidth = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(drawablesRegistry(), archiveWithout(original, "strokewidth"));
    ASSERT_TRUE(noWidth);
    // A missing key does not fall back to the default of a fresh object: width becomes 0 and not
    // 2, and below, visibility becomes false and opacity 0.
    EXPECT_EQ(noWidth->strokeWidth(), 0);
    EXPECT_TRUE(noWidth->visible());
    auto hidden = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(drawablesRegistry(), archiveWithout(original, "visible"));
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->visible());
    auto noOpacity = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(drawablesRegistry(), archiveWithout(original, "opacity"));
    ASSERT_TRUE(noOpacity);
    EXPECT_EQ(noOpacity->opacity(), 0.0);
    auto noIdentifier = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(drawablesRegistry(), archiveWithout(original, "elementid"));
    ASSERT_TRUE(noIdentifier);
    // No new identifier is made up for an archive without one; the string stays null.
    EXPECT_TRUE(noIdentifier->elementID().isNull());
}

TEST(DrawableElement, HugeStrokeWidthIsClampedNotUndefined)
{
    namespace fmt = platform::archive_format;
    QLDrawableElement original;
    QCborMap archive = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(drawablesRegistry(), original)).toMap();
    QCborArray objects = archive.value(fmt::objectsKey()).toArray();
    QCborMap body = objects.at(0).toMap();
    // Far outside the range of int. Converting such a double directly is undefined in C++, so
    // decoding has to limit it first, here to the largest int.
    body.insert(QStringLiteral("strokewidth"), 1e300);
    objects[0] = body;
    archive.insert(fmt::objectsKey(), objects);
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(drawablesRegistry(), QCborValue(archive).toCbor());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->strokeWidth(), std::numeric_limits<int>::max());
}

TEST(DrawableElement, ArchiveKeysInOrder)
{
    namespace fmt = platform::archive_format;
    QLDrawableElement element;
    // The optional values are filled in so that their keys appear in the archive. No effect is
    // set, and the expected list has no key for one.
    element.setFillColor(Color::whiteColor());
    element.setStrokeColor(Color::blackColor());
    element.setPenType("Normal");
    element.setUserInfo({{"a", 1}});
    element.setBehavior(std::make_shared<FakeAction>());
    const QCborMap body = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(drawablesRegistry(), element))
                              .toMap().value(fmt::objectsKey()).toArray().at(0).toMap();
    QStringList keys;
    // QCborMap keeps the order of insertion, so walking it shows the order in which the element
    // encoded its values. The behavior is stored last, under the key action.
    for (auto it = body.cbegin(); it != body.cend(); ++it)
        keys.append(it.key().toString());
    EXPECT_EQ(keys, (QStringList{"$class", "visible", "lockstate", "userinfo", "fillcolor", "strokecolor", "strokewidth",
                                 "canfill", "pentype", "groupedtemporarly", "opacity", "elementtype", "elementid",
                                 "elementIndex", "action"}));
}

}  // namespace
