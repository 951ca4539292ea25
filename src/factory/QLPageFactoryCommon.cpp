// What every element carries: identity, place, size, rotation, opacity, lock state and
// reflection; the colour texts.

#include "factory/QLPageFactory.h"

#include "drawables/QLDrawableParent.h"
#include "drawables/QLShapeGroup.h"
#include "factory/QLShapeOutline.h"
#include "geometry/ColorAdditions.h"
#include "model/QLElement.h"
#include "model/QLShapeAndMediaAttributes.h"
#include "model/QLStringConversion.h"
#include "platform/StringConvert.h"

#include <cmath>

namespace {

// Translates the properties shared by elements between the model's texts and a drawable's values,
// in both directions. The model holds a top-left corner measured from the group's corner, while a
// drawable is placed by its centre, measured from the group's centre; setPropertiesFromElement and
// setPropertiesToElement are the two halves of that change and must stay each other's inverse. The
// lock, flip and colour helpers map between fixed texts and values.
const std::string kLock = "Lock";
const std::string kClone = "Clone";
const std::string kNone = "None";
const std::string kYAxis = "YAxis";
const std::string kXAxis = "XAxis";
const std::string kBothAxes = "XAxis YAxis";

float floatOf(const std::string& text)
{
    return fromString<float>(text);
}

}  // namespace

int QLPageFactory::lockStateFromText(const std::string& text)
{
    if (text == kClone)
        return kQLLockStateClone;
    if (text == kNone)
        return kQLLockStateNone;
    // Text that matches neither constant, the empty string included, counts as locked.
    return kQLLockStateLocked;
}

std::string QLPageFactory::textForLockState(int lockState)
{
    if (lockState == kQLLockStateClone)
        return kClone;
    if (lockState == kQLLockStateLocked)
        return kLock;
    // Codes other than clone and locked are written as None.
    return kNone;
}

void QLPageFactory::setFlipsFromReflection(const std::string& reflection, QLDrawableShape& shape)
{
    // Flips are only switched on here: None, or a text not listed, leaves the shape's flips as
    // they were. Mirroring about the Y axis swaps left and right, hence the horizontal flip.
    if (reflection == kYAxis || reflection == kBothAxes)
        shape.setFlippedHorizontally(true);
    if (reflection == kXAxis || reflection == kBothAxes)
        shape.setFlippedVertically(true);
}

std::string QLPageFactory::reflectionForFlips(bool flipH, bool flipV)
{
    if (flipH && flipV)
        return kBothAxes;
    if (flipH)
        return kYAxis;
    if (flipV)
        return kXAxis;
    return kNone;
}

platform::Color QLPageFactory::colorFromModelText(const std::string& text)
{
    // The alpha digits come first in "#00FFFFFF", the text modelTextForColor writes for a clear or
    // absent colour, so the leading "#00" is enough to read it back as clear.
    if (text.size() < 4 || text.compare(0, 3, "#00") == 0)
        return platform::Color::clearColor();
    return colorWithHexColorString(QString::fromStdString(text));
}

std::string QLPageFactory::modelTextForColor(const std::optional<platform::Color>& color)
{
    if (!color || isClearColor(*color))
        return "#00FFFFFF";
    return hexString(*color).toStdString();
}

// The place, size, angle, opacity, id and lock parts of the element must exist, as they are used
// unchecked; only the reflection may be null.
void QLPageFactory::setPropertiesFromElement(const QLElement& element, QLDrawableElement& object, const QRectF& rect)
{
    const float left = floatOf(element.leftElement()->left());
    const float top = floatOf(element.topElement()->top());
    const float height = floatOf(element.heightElement()->height());
    const float width = floatOf(element.widthElement()->width());
    const float angle = floatOf(element.rotateAngleElement()->rotateAngle());
    const double opacity = fromString<double>(element.opacityElement()->opacity());

    auto* shape = dynamic_cast<QLDrawableShape*>(&object);
    // With left 100, width 40 and a group 200 wide, the centre is 100 - 100 + 20 = 20, to the
    // right of the group's centre. The rectangle's own position plays no part.
    const QPointF centre(left - rect.width() / 2 + width / 2, top - rect.height() / 2 + height / 2);
    object.setElementID(platform::toQString(element.idElement()->value()));
    if (shape != nullptr)
        shape->setRotationAngleInDegrees(angle);
    else
        object.rotateToAngle(angle * M_PI / 180.0);
    object.setOpacityValue(opacity);
    object.setLockState(lockStateFromText(element.lockStateElement()->lockState()));
    // Groups and freehand strokes keep the size their content gave them. The freehand test reads
    // the element type, so a caller must set that type before calling this method.
    const bool sizedByContent =
        dynamic_cast<QLShapeGroup*>(&object) != nullptr || object.elementType() == kQLElementTypeFreehand;
    if (!sizedByContent)
        object.setSize(QSizeF(width, height));
    object.moveToPoint(centre);
    if (shape != nullptr)
        if (const QLReflection* reflection = element.reflectionElement())
            setFlipsFromReflection(reflection->reflection(), *shape);
}

void QLPageFactory::setPropertiesToElement(QLElement& element, const QLDrawableElement& object, QRectF* outRect)
{
    const QSizeF size = writtenSize(object.size());
    // Undoes the reading sum: location 20, width 40 and a group 200 wide give 20 - 20 + 100 = 100.
    // Without a parent group the last term is absent.
    QPointF origin = object.location() - QPointF(size.width() / 2, size.height() / 2);
    if (const QLDrawableParent* parent = object.parent())
        if (const QLDrawableElement* group = parent->parentGroup())
            origin += QPointF(group->size().width() / 2, group->size().height() / 2);

    element.leftElement()->setLeft(toString(float(origin.x())));
    element.topElement()->setTop(toString(float(origin.y())));
    element.heightElement()->setHeight(toString(float(size.height())));
    element.widthElement()->setWidth(toString(float(size.width())));
    element.rotateAngleElement()->setRotateAngle(toString(object.angleInDegrees()));
    element.opacityElement()->setOpacity(toString(object.opacity()));
    element.setIdValue(platform::toStdString(object.elementID()));
    element.lockStateElement()->setLockState(textForLockState(object.lockState()));
    // The lock is carried by the lock state text above; this value is "false" whatever the state.
    element.isLockedElement()->setIsLockedValue("false");
    if (QLReflection* reflection = element.reflectionElement())
        if (const auto* shape = dynamic_cast<const QLDrawableShape*>(&object))
            reflection->setReflection(reflectionForFlips(shape->flipH(), shape->flipV()));
    // The caller gets the corner and size as numbers, before they were narrowed to float for the
    // texts.
    if (outRect != nullptr)
        *outRect = QRectF(origin, size);
}
