/*
 * Holds the state common to canvas objects and carries each change to undo, redraw and observers.
 * The page and its undo manager are reached through the owner, so an element without an owner
 * changes without undo steps. Most property setters skip equal values, register the old value,
 * store the new one and call refresh, which measures the visible area and ends in refreshArea.
 * Owner and parent are raw pointers guarded by weak references, and an element needs to be held by
 * a shared_ptr before undo steps and effects can refer back to it.
 */
#include "drawables/QLDrawableElement.h"

#include "drawables/QLDrawableNotifications.h"
#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLGeometryGeneration.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/Precondition.h"
#include "platform/StringConvert.h"
#include "platform/UndoManager.h"
#include "platform/gui/RectRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// The object decides whether there is a link at all; its archivable side supplies the reference.
// An object that no shared_ptr holds yet, for instance one still in its constructor, fails the
// second precondition.
std::weak_ptr<platform::Archivable> sharedReference(const void* object, platform::Archivable* archivable)
{
    if (object == nullptr)
        return {};
    // Back references are weak, so the object must be held by a shared_ptr.
    QL_PRECONDITION(archivable != nullptr);
    std::weak_ptr<platform::Archivable> reference = archivable->weak_from_this();
    QL_PRECONDITION(!reference.expired());
    return reference;
}

// The SilentBuild scopes this thread holds.
thread_local int tSilentBuilds = 0;

// A float from an archive as an int, without undefined conversions.
int truncatedInt(double value)
{
    // NaN is handled first because clamp cannot order it. Otherwise 2.9 gives 2, -2.9 gives -2 and
    // 1e12 gives the largest int.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(value), std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

}  // namespace

QLDrawableElement::QLDrawableElement()
    : mElementID(platform::uuidString())
    , mReachStamp(QLGeometryGeneration::newStamp())
{
    setCommandTable(elementCommands());
}

QLDrawableElement::~QLDrawableElement() = default;

const platform::CommandTable& QLDrawableElement::elementCommands()
{
    using Element = QLDrawableElement;
    // Built on the first call and then shared by the elements; each entry hands one of the
    // element's own flags to toggleDiagnostic by reference.
    static const platform::ClassCommands<Element> commands(
        nullptr, {
                     {QStringLiteral("toggleShowBBox:"),
                      [](Element& element, const void*) { element.toggleDiagnostic(element.mShowBBox); }},
                     {QStringLiteral("toggleClipToBBox:"),
                      [](Element& element, const void*) { element.toggleDiagnostic(element.mClipToBBox); }},
                     {QStringLiteral("toggleShowHitBits:"),
                      [](Element& element, const void*) { element.toggleDiagnostic(element.mShowHitBits); }},
                     {QStringLiteral("toggleShowPartcodes:"),
                      [](Element& element, const void*) { element.toggleDiagnostic(element.mShowPartcodes); }},
                     {QStringLiteral("toggleShowTargets:"),
                      [](Element& element, const void*) { element.toggleDiagnostic(element.mShowTargets); }},
                 });
    return commands;
}

void QLDrawableElement::nameUndo(const QString& key) const
{
    // An element that is not on a page has no undo manager, and nothing is named.
    if (platform::UndoManager* undo = undoManager())
        undo->setActionName(platform::localizedString(key));
}

void QLDrawableElement::toggleDiagnostic(bool& flag)
{
    flag = !flag;
    refresh();
}

std::shared_ptr<QLDrawableElement> QLDrawableElement::copy() const
{
    return copyAs<QLDrawableElement>();
}

// The id, index, visibility and bounds are not carried over here. Behavior and effect are copied
// rather than shared, so changing one element's does not reach the other.
void QLDrawableElement::copyInto(QLDrawableElement& copy) const
{
    // Comes first: without an owner the copy has no undo manager, so the setters below record no
    // undo steps.
    copy.setOwner(nullptr);
    copy.setCanFillPath(mCanFillPath);
    copy.setElementType(mElementType);
    copy.setParent(parent());
    copy.setFillColor(mFillColor);
    copy.setStrokeColor(mStrokeColor);
    copy.setStrokeWidth(mStrokeWidth);
    copy.setPenType(mPenType);
    copy.setGroupedTemporarly(mGroupedTemporarly);
    copy.setLockState(mLockState);
    copy.setOpacityValue(mOpacity);
    copy.setBehavior(mBehavior ? mBehavior->copy() : nullptr);
    // QVariantMap holds values, so this copy is deep.
    copy.setUserInfo(mUserInfo);
    // Setting the effect also makes the copy its target, which works only if a shared_ptr already
    // holds the copy.
    copy.setEffect(mEffect ? mEffect->copy() : nullptr);
}

void QLDrawableElement::renewElementReferences(const QHash<QString, QString>& renewedIds)
{
    if (mBehavior != nullptr)
        mBehavior->renewTargetElementId(renewedIds);
}

QString QLDrawableElement::archiveClassName() const
{
    return QStringLiteral("QLDrawableElement");
}

void QLDrawableElement::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    // The links hold the archivable objects themselves, which spares a cast across the hierarchy.
    coder.encodeConditionalObject("owner", mOwnerRef.lock().get());
    coder.encodeConditionalObject("parent", mParentRef.lock().get());
    coder.encodeBool("visible", mVisible);
    coder.encodeInt("lockstate", mLockState);
    // An empty map is written as an invalid variant, as is a missing color below.
    coder.encodeVariant("userinfo", mUserInfo.isEmpty() ? QVariant() : QVariant(mUserInfo));
    coder.encodeVariant("fillcolor", mFillColor ? QVariant::fromValue(*mFillColor) : QVariant());
    coder.encodeVariant("strokecolor", mStrokeColor ? QVariant::fromValue(*mStrokeColor) : QVariant());
    // Written as a double although the member is an int; reading goes through truncatedInt.
    coder.encodeDouble("strokewidth", mStrokeWidth);
    coder.encodeBool("canfill", mCanFillPath);
    coder.encodeString("pentype", mPenType);
    coder.encodeBool("groupedtemporarly", mGroupedTemporarly);
    coder.encodeDouble("opacity", mOpacity);
    coder.encodeInt("elementtype", mElementType);
    coder.encodeString("elementid", mElementID);
    coder.encodeInt("elementIndex", mElementIndex);
    coder.encodeObject("action", mBehavior.get());
    coder.encodeObject("effect", mEffect.get());
}

void QLDrawableElement::initWithCoder(platform::KeyedUnarchiver& coder)
{
    // The decoded reference lives until the call returns, by which time setOwner has stored its
    // own weak reference.
    setOwner(coder.decodeBackReference<QLDrawableOwner>("owner").get());
    setParent(coder.decodeBackReference<QLDrawableParent>("parent").get());
    setVisible(coder.decodeBool("visible"));
    setLockState(coder.decodeInt("lockstate"));
    setUserInfo(coder.decodeVariantMap("userinfo"));
    setFillColor(coder.decodeValue<platform::Color>("fillcolor"));
    setStrokeColor(coder.decodeValue<platform::Color>("strokecolor"));
    setStrokeWidth(truncatedInt(coder.decodeDouble("strokewidth")));
    setCanFillPath(coder.decodeBool("canfill"));
    setPenType(coder.decodeString("pentype"));
    setGroupedTemporarly(coder.decodeBool("groupedtemporarly"));
    setOpacityValue(coder.decodeDouble("opacity"));
    setElementType(coder.decodeInt("elementtype"));
    // Replaces the fresh id that the constructor made, so references to this element by id still
    // match.
    setElementID(coder.decodeString("elementid"));
    setElementIndex(coder.decodeInt("elementIndex"));
    setBehavior(coder.decodeObject<QLElementAction>("action"));
    setEffect(coder.decodeObject<QLElementEffect>("effect"));
    // Neither value is in the archive: a decoded element starts with empty bounds and with
    // snapping on.
    mBounds = QRectF();
    mSnapEnable = true;
}

QLDrawableOwner* QLDrawableElement::owner() const
{
    // The raw pointer may be used only while the weak reference lives; a destroyed owner reads as
    // null.
    return mOwnerRef.expired() ? nullptr : mOwner;
}

void QLDrawableElement::setOwner(QLDrawableOwner* owner)
{
    // The same living owner gives the same reference.
    if (owner != nullptr && owner == this->owner())
        return;
    // Reference and pointer must change together, as owner() judges one by the other. Null passes
    // the check above even when there is no owner, which also clears the pointer to a destroyed
    // one.
    mOwnerRef = sharedReference(owner, owner != nullptr ? owner->ownerArchivable() : nullptr);
    mOwner = owner;
    QLGeometryGeneration::advance();
    reachChanged();
}

void QLDrawableElement::reachChanged()
{
    mReachStamp = QLGeometryGeneration::newStamp();
}

QLDrawableParent* QLDrawableElement::parent() const
{
    return mParentRef.expired() ? nullptr : mParent;
}

void QLDrawableElement::setParent(QLDrawableParent* newParent)
{
    QLDrawableParent* old = parent();
    if (old == newParent)
        return;
    // The step keeps the weak reference next to the old pointer, so undoing does nothing if that
    // parent is gone by then. Undoing calls setParent again, which registers the step for redo.
    registerUndo<QLDrawableElement>([link = ParentLink{old, mParentRef}](QLDrawableElement& self) {
        if (link.canBeRestored())
            self.setParent(link.parent);
    });
    assignParent(newParent);
}

// Unlike setParent this registers no undo step, and a link whose parent is gone leaves the element
// as it was.
void QLDrawableElement::setParentLink(const ParentLink& link)
{
    if (!swapParentLink(link))
        return;
    QLGeometryGeneration::advance();
    reachChanged();
}

// Returns the previous link so that the caller can swap it back, or nothing if the new one cannot
// be restored. The geometry generation and reach stamp are left to the caller.
std::optional<QLDrawableElement::ParentLink> QLDrawableElement::swapParentLink(const ParentLink& link)
{
    if (!link.canBeRestored())
        return std::nullopt;
    return ParentLink{std::exchange(mParent, link.parent),
                      std::exchange(mParentRef, link.parent != nullptr ? link.ref : std::weak_ptr<platform::Archivable>())};
}

// The part of setParent without the comparison and the undo step.
void QLDrawableElement::assignParent(QLDrawableParent* newParent)
{
    mParentRef = sharedReference(newParent, newParent != nullptr ? newParent->parentArchivable() : nullptr);
    mParent = newParent;
    QLGeometryGeneration::advance();
    reachChanged();
}

QLDrawablePage* QLDrawableElement::drawing() const
{
    QLDrawableOwner* layer = owner();
    return layer != nullptr ? layer->drawablePage() : nullptr;
}

platform::UndoManager* QLDrawableElement::undoManager() const
{
    QLDrawablePage* page = drawing();
    return page != nullptr ? page->undoManager() : nullptr;
}

bool QLDrawableElement::selected() const
{
    QLDrawableOwner* layer = owner();
    // The layer keeps the selection, so an element without an owner is never selected.
    return layer != nullptr && layer->isSelected(this);
}

// Empty when no shared_ptr holds the element. The static cast is valid because the locked object
// is this one.
std::weak_ptr<QLDrawableElement> QLDrawableElement::weakSelf() const
{
    const auto self = std::const_pointer_cast<platform::Archivable>(weak_from_this().lock());
    return std::static_pointer_cast<QLDrawableElement>(self);
}

void QLDrawableElement::registerUndoStep(std::function<void(QLDrawableElement&)> step) const
{
    platform::UndoManager* undo = undoManager();
    if (undo == nullptr)
        return;
    // The step holds the element weakly, so the undo stack does not keep a removed element alive;
    // if it is gone, the step does nothing.
    undo->registerUndo(this, [weak = weakSelf(), step = std::move(step)] {
        if (const auto self = weak.lock())
            step(*self);
    });
}

void QLDrawableElement::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    // Registered before the change, while the old value is still there. Undoing runs this same
    // setter, which registers the opposite step and so provides redo; the check above keeps equal
    // values from leaving empty steps. The setters below follow this pattern.
    registerUndo<QLDrawableElement>([old = mVisible](QLDrawableElement& self) { self.setVisible(old); });
    mVisible = visible;
    refresh();
}

void QLDrawableElement::setLockState(int lockState)
{
    if (lockState == mLockState)
        return;
    registerUndo<QLDrawableElement>([old = mLockState](QLDrawableElement& self) { self.setLockState(old); });
    mLockState = lockState;
    refresh();
}

void QLDrawableElement::setFillColor(const std::optional<platform::Color>& color)
{
    if (color == mFillColor)
        return;
    registerUndo<QLDrawableElement>([old = mFillColor](QLDrawableElement& self) { self.setFillColor(old); });
    mFillColor = color;
    refresh();
}

void QLDrawableElement::setStrokeColor(const std::optional<platform::Color>& color)
{
    if (color == mStrokeColor)
        return;
    registerUndo<QLDrawableElement>([old = mStrokeColor](QLDrawableElement& self) { self.setStrokeColor(old); });
    mStrokeColor = color;
    refresh();
}

void QLDrawableElement::setStrokeWidth(int width)
{
    if (width == mStrokeWidth)
        return;
    registerUndo<QLDrawableElement>([old = mStrokeWidth](QLDrawableElement& self) { self.setStrokeWidth(old); });
    mStrokeWidth = width;
    refresh();
}

void QLDrawableElement::setOpacityValue(double opacity)
{
    if (opacity == mOpacity)
        return;
    registerOpacityForUndo(mOpacity);
    mOpacity = opacity;
    refresh();
}

// Changes the opacity without an undo step, for a run of changes that should be undone as one.
// Going from 1.0 to 0.4 in small steps, a caller can use this for each and call
// registerOpacityForUndo(1.0) once.
void QLDrawableElement::setElementOpacity(double opacity)
{
    if (opacity == mOpacity)
        return;
    mOpacity = opacity;
    refresh();
}

void QLDrawableElement::registerOpacityForUndo(double opacity)
{
    registerUndo<QLDrawableElement>([opacity](QLDrawableElement& self) { self.setOpacityValue(opacity); });
}

double QLDrawableElement::opacityIncludingParent() const
{
    double result = mOpacity;
    for (const QLDrawableParent* up = parent(); up != nullptr;) {
        const QLDrawableElement* group = up->parentGroup();
        // A temporary group ends the walk, so neither its own opacity nor that of groups above it
        // counts. An element of 0.5 in a group of 0.8 inside a group of 0.5 gives 0.2.
        if (group == nullptr || group->groupedTemporarly())
            break;
        result *= group->opacity();
        up = group->parent();
    }
    return result;
}

// There is no refresh here, so a new behavior causes neither a redraw nor a change notification.
void QLDrawableElement::setBehavior(std::shared_ptr<QLElementAction> behavior)
{
    if (behavior == mBehavior)
        return;
    registerUndo<QLDrawableElement>([old = mBehavior](QLDrawableElement& self) { self.setBehavior(old); });
    mBehavior = std::move(behavior);
}

void QLDrawableElement::setEffect(std::shared_ptr<QLElementEffect> effect)
{
    // Compares the pointers, not the contents: an equal but separate effect counts as a change.
    if (effect == mEffect)
        return;
    registerUndo<QLDrawableElement>([old = mEffect](QLDrawableElement& self) { self.setEffect(old); });
    // The change shows, undone or made without an undo step too; the old effect's area (a
    // shadow's margin) is redrawn as well.
    setEffectAreaNeedsDisplay();
    mEffect = std::move(effect);
    if (mEffect) {
        // The target has to be known before applyEffect runs.
        mEffect->setTargetElement(weakSelf());
        mEffect->applyEffect();
    }
    // The second call measures with the new effect, whose margin may be larger than the old one's.
    setEffectAreaNeedsDisplay();
}

void QLDrawableElement::objectIsNoLongerSelected()
{
    mIsAcceleratorMenuDispalyed = false;
}

void QLDrawableElement::setSize(QSizeF size)
{
    // Refreshing before and after redraws both the old and the new area. The effect is resized in
    // between so that the second refresh measures it at the new size. No undo step is registered
    // here.
    refresh();
    mBounds.setSize(size);
    if (mEffect)
        mEffect->resize();
    refresh();
}

void QLDrawableElement::moveToPoint(QPointF point)
{
    const QPointF current = location();
    if (point == current)
        return;
    registerUndo<QLDrawableElement>([current](QLDrawableElement& self) { self.moveToPoint(current); });
    refresh();
    mBounds.moveTopLeft(point);
    refresh();
}

void QLDrawableElement::moveByX(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return;
    // The step stores the old location rather than the opposite distance, so undoing is not
    // affected by rounding in the addition.
    registerUndo<QLDrawableElement>([current = location()](QLDrawableElement& self) { self.moveToPoint(current); });
    refresh();
    mBounds.translate(dx, dy);
    refresh();
}

bool QLDrawableElement::intersectsRect(const QRectF& rect) const
{
    return mVisible && platform::rectsMeet(bounds(), rect);
}

float QLDrawableElement::angleInDegrees() const
{
    // fmod keeps the sign: a turn of 450 degrees gives 90 and one of -450 gives -90.
    return static_cast<float>(std::fmod(angle() * 180.0 / std::numbers::pi, 360.0));
}

float QLDrawableElement::convertLength(float length) const
{
    QLDrawablePage* page = drawing();
    return page != nullptr ? page->convertLength(length) : 0.0f;
}

QList<QPointF> QLDrawableElement::snappingPointsWithOffset(QSizeF offset) const
{
    return {location() + QPointF(offset.width(), offset.height())};
}

// The location is taken as the centre, so (10,10) with a size of 40 by 20 gives a frame from
// (-10,0). Each enclosing group maps the centre outwards; the extent is not scaled by the groups.
QRectF QLDrawableElement::visibleFrameWithRespectToLayer() const
{
    QPointF centre = location();
    QSizeF extent = size();
    const bool lineKind = isLineKind(mElementType);
    // Line kinds use the larger of bounds and size in each direction, unless the bounds are still
    // empty.
    if (lineKind && mBounds != QRectF())
        extent = QSizeF(std::max(mBounds.width(), extent.width()), std::max(mBounds.height(), extent.height()));
    for (const QLDrawableParent* up = parent(); up != nullptr;) {
        const QLDrawableElement* group = up->parentGroup();
        if (group == nullptr)
            break;
        centre = up->contentTransform().map(centre);
        up = group->parent();
    }
    return QRectF(centre - QPointF(extent.width() / 2, extent.height() / 2), extent);
}

QRectF QLDrawableElement::visibleBoundsWithRespectToLayer() const
{
    const QLDrawableParent* up = parent();
    // Outside a group the element's own bounds already are in the layer's coordinates.
    if (up == nullptr || up->parentGroup() == nullptr)
        return bounds();
    const QRectF frame = visibleFrameWithRespectToLayer();
    double turned = angle();
    // The angles of the enclosing groups add to the element's own.
    for (; up != nullptr && up->parentGroup() != nullptr; up = up->parentGroup()->parent())
        turned += up->parentGroup()->angle();
    const QPointF centre = frame.center();
    // The frame is moved to the origin first so that it turns about its centre, and mapRect gives
    // the upright box around the result: 100 by 20 turned a quarter becomes about 20 by 100.
    return QTransform().rotateRadians(-turned).mapRect(frame.translated(-centre)).translated(centre);
}

// Returns 0 for a miss or a hidden element. The box test comes first, so hitSelectedPart is asked
// only about points inside the visible bounds.
int QLDrawableElement::hitPart(QPointF point) const
{
    if (!mVisible)
        return 0;
    return platform::mouseInFlippedRect(point, visibleBoundsWithRespectToLayer()) ? hitSelectedPart(point, false) : 0;
}

// The base class has no separate parts: -1 stands for the element as a whole, and pointForPartcode
// answers it with the location.
int QLDrawableElement::hitSelectedPart(QPointF, bool) const
{
    return -1;
}

QPointF QLDrawableElement::pointForPartcode(int partcode) const
{
    return partcode == -1 ? location() : QPointF(-1, -1);
}

void QLDrawableElement::mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    // Keeps the distance between pointer and location so that the element does not jump to the
    // pointer. Pressed at (110,55) with the location at (100,50), the offset is (10,5), and
    // dragging to (130,60) aims for (120,55) before snapping.
    const QPointF offset = point - location();
    mMouseOffset = QSizeF(offset.x(), offset.y());
    mMouseEverMoved = false;
    if (event.clickCount > 1)
        mouseDoubleClickedAtPoint(point, partcode, event);
}

void QLDrawableElement::mouseDraggedAtPoint(QPointF point, int, const platform::MouseEvent& event)
{
    QPointF target = point - QPointF(mMouseOffset.width(), mMouseOffset.height());
    // Holding Control moves the element freely, without grid or guides.
    if (!event.has(platform::Modifier::Control))
        target = snappedMousePointForSnappingPoints(target);
    moveToPoint(target);
    mMouseEverMoved = true;
}

void QLDrawableElement::mouseUpAtPoint(QPointF, int, const platform::MouseEvent&)
{
    // A click without a drag moved nothing, so it must not rename the undo action.
    if (!mMouseEverMoved)
        return;
    if (platform::UndoManager* undo = undoManager())
        undo->setActionName(platform::localizedString(QStringLiteral("Move")));
    mMouseEverMoved = false;
}

QPointF QLDrawableElement::snappedMousePointForSnappingPoints(QPointF point) const
{
    QLDrawablePage* page = drawing();
    if (!mSnapEnable || page == nullptr)
        return point;
    const QPointF grid = page->snapToGrid(point);
    const QPointF moved = grid - location();
    // The guides are tried with the snapping points as they would be after the move to the grid.
    // Their correction is added to the grid point: a grid result of (100,50) and a guide
    // correction of (3,0) give (103,50).
    const QSizeF guide = page->snapPointsToGuide(snappingPointsWithOffset(QSizeF(moved.x(), moved.y())));
    return grid + QPointF(guide.width(), guide.height());
}

QPointF QLDrawableElement::snappedMousePoint(QPointF point) const
{
    QLDrawableOwner* layer = owner();
    return mSnapEnable && layer != nullptr ? layer->snappedMousePoint(point, this) : point;
}

void QLDrawableElement::refresh()
{
    // Only a layer that a view shows redraws the area; objects being built or on a page not
    // shown skip measuring it.
    QRectF area;
    const QLDrawableOwner* layer = owner();
    // Every change of an object is shown through here.
    reachChanged();
    // An element without an owner leaves the geometry generation alone, though its own stamp is
    // still renewed.
    if (layer != nullptr)
        QLGeometryGeneration::advance();
    if (layer != nullptr && layer->isShown()) {
        area = visibleBoundsWithRespectToLayer();
        // The box of this line kind is widened by the selection offset on every side.
        if (mElementType == kQLElementTypeLineWithStartArrow)
            area.adjust(-kSelectionOffset, -kSelectionOffset, kSelectionOffset, kSelectionOffset);
        area = area.united(effectArea());
    }
    // Called even when the area was not measured, since effect, notification and rendering cache
    // still need the change.
    refreshArea(area);
}

QRectF QLDrawableElement::effectArea() const
{
    const double outset = mEffect ? mEffect->drawingOutset() : 0.0;
    // Without a margin the result is a null rectangle, which adds nothing when united with
    // another.
    return outset > 0 ? bounds().adjusted(-outset, -outset, outset, outset) : QRectF();
}

// Redraws the element with its effect's margin, without the change notification and effect update
// that refresh brings.
void QLDrawableElement::setEffectAreaNeedsDisplay()
{
    QLDrawableOwner* layer = owner();
    if (layer == nullptr)
        return;
    if (QLDrawablePage* page = drawing())
        page->invalidateRenderingCache();
    layer->setNeedsDisplayInRect(visibleBoundsWithRespectToLayer().united(effectArea()));
}

void QLDrawableElement::dispaly()
{
    if (owner() == nullptr)
        return;
    // The area has to be marked first, as the call below delivers only update requests that are
    // already posted.
    setEffectAreaNeedsDisplay();
    // The views repaint now, not when the event loop next gets there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

QLDrawableElement::SilentBuild::SilentBuild()
{
    // A count rather than a flag, so scopes can nest: leaving an inner one brings it from 2 to 1
    // and the thread stays silent. Being per thread, a scope must end on the thread that opened
    // it.
    ++tSilentBuilds;
}

QLDrawableElement::SilentBuild::~SilentBuild()
{
    --tSilentBuilds;
}

void QLDrawableElement::refreshArea(const QRectF& area)
{
    QLDrawableOwner* layer = owner();
    if (layer != nullptr)
        layer->setNeedsDisplayInRect(area);
    if (mEffect)
        mEffect->update();
    // A silent build holds back the notification unless the element is on a shown layer, where
    // observers still hear of the change.
    if (tSilentBuilds == 0 || (layer != nullptr && layer->isShown()))
        platform::NotificationCenter::defaultCenter().post(kQLDrawableDidChangeNotification, this);
    if (QLDrawablePage* page = drawing())
        page->invalidateRenderingCache();
}

// Only asks for a redraw; unlike refreshArea it leaves the effect, the observers and the rendering
// cache alone.
void QLDrawableElement::setNeedsDisplayInRect(const QRectF& rect)
{
    if (QLDrawableOwner* layer = owner())
        layer->setNeedsDisplayInRect(rect);
}
