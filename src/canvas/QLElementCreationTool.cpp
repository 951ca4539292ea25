/*
 * Turns one press, drag and release of the mouse into one new object. The press copies the
 * prototype, styles it from the page's document, puts it on the layer and selects it; the drag and
 * the release then go straight to that object. Between these calls the tool holds it only weakly,
 * so an object destroyed meanwhile is simply no longer followed.
 */
#include "canvas/QLElementCreationTool.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawablePath.h"
#include "geometry/ColorAdditions.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"

namespace {

using OptionalColor = std::optional<platform::Color>;

// The document's style for a new object: text boxes take the text colours, boxes that grow
// with their text no stroke at all, an eraser stroke no stroke colour.
void applyDocumentStyle(QLDrawableElement& object, const QLCanvasDocument& document)
{
    const bool text = object.elementType() == kQLElementTypeTextShape;
    const bool growingText = object.isAutoResizableText();
    const OptionalColor fill = text ? currentOrPreviousColor(document.textFillColor(), document.previousTextFillColor())
                                    : currentOrPreviousColor(document.fillColor(), document.previousFillColor());
    OptionalColor stroke;
    if (!growingText) {
        stroke = text ? currentOrPreviousColor(document.textStrokeColor(), document.previousTextStrokeColor())
                      : currentOrPreviousColor(document.strokeColor(), document.previousStrokeColor());
    }
    object.setFillColor(fill);
    // An eraser stroke keeps the stroke colour it came with, but takes the fill colour and the
    // stroke width like any other object.
    if (object.penType() != QLatin1String("Eraser"))
        object.setStrokeColor(stroke);
    object.setStrokeWidth(document.strokeWidth());
}

}  // namespace

QLElementCreationTool::QLElementCreationTool(std::shared_ptr<QLDrawableElement> prototype)
    : mPrototypeElement(std::move(prototype))
{
}

QLElementCreationTool::~QLElementCreationTool() = default;

void QLElementCreationTool::registerCanvasToolForObject(const QLDrawableElement& object, const QString& name)
{
    // The tool gets its own copy, so it does not share the caller's object as its prototype.
    registerTool(std::make_shared<QLElementCreationTool>(object.copy()), name);
}

std::shared_ptr<QLDrawableElement> QLElementCreationTool::newObject() const
{
    // Posted before the prototype is read: a prototype set by a handler during the post is the one
    // copied. The post happens even when there is no prototype.
    platform::NotificationCenter::defaultCenter().post(kQLCanvasToolWillMakeNewObjectNotification, this);
    if (mPrototypeElement == nullptr)
        return nullptr;
    std::shared_ptr<QLDrawableElement> object = mPrototypeElement->copy();
    object->setElementType(mPrototypeElement->elementType());
    object->setCanFillPath(mPrototypeElement->canFillPath());
    return object;
}

QImage QLElementCreationTool::image() const
{
    return mPrototypeElement != nullptr ? mPrototypeElement->swatchImageWithSize(QSizeF(64, 64)) : QImage();
}

QString QLElementCreationTool::actionName() const
{
    // The whole phrase is the lookup key, so a tool registered as "Star" needs an entry for "New
    // Star", not one for "New" alone.
    return platform::localizedString(QStringLiteral("New %1").arg(registeredName()));
}

int QLElementCreationTool::mouseDownAtPoint(QPointF point, QLDrawableElement*, QLDrawingLayer* layer,
                                            const platform::MouseEvent& event)
{
    const std::shared_ptr<QLDrawableElement> object = newObject();
    // Set before the checks, so a press that makes nothing also drops the object of an earlier
    // press.
    mElement = object;
    if (object == nullptr || layer == nullptr)
        return 0;
    QLCanvasDrawing* page = layer->drawing();
    // Without a page or document the object keeps the style of the prototype.
    if (page != nullptr && page->document() != nullptr)
        applyDocumentStyle(*object, *page->document());

    const QPointF snapped = page != nullptr ? page->snapToGrid(point) : point;
    // This offset is for the time of the drag only; mouseUpAtPoint() ends it with resetOffset().
    // The size starts tiny but not zero.
    object->setOffset(QSizeF(-0.5, -0.5));
    object->moveToPoint(snapped);
    object->setSize(QSizeF(0.01, 0.01));

    // Only this kind of layer takes the object in and selects it.
    auto* owner = dynamic_cast<QLElementDrawingLayer*>(layer);
    if (owner != nullptr) {
        owner->addObject(object);
        owner->replaceSelection(object);
    }
    const int partcode = object->initialPartcodeForObjectCreation();
    object->mouseDownAtPoint(snapped, partcode, event);

    const auto* path = dynamic_cast<const QLDrawablePath*>(object.get());
    // A path with fewer than two elements after the press has no segment to draw. It is taken off
    // the layer, which also deselects it, and the cleared reference makes the following drag and
    // release do nothing.
    if (path != nullptr && path->path().elementCount() < 2) {
        if (owner != nullptr)
            owner->removeObject(object);
        mElement.reset();
        return 0;
    }
    return partcode;
}

void QLElementCreationTool::mouseDraggedToPoint(QPointF point, QLDrawableElement*, int partcode, QLDrawingLayer*,
                                                const platform::MouseEvent& event)
{
    // The lock keeps the object alive for the length of the call, even if handling the drag
    // removes it from the layer. The point is passed on unsnapped, unlike the one of the press.
    if (const std::shared_ptr<QLDrawableElement> object = mElement.lock())
        object->mouseDraggedAtPoint(point, partcode, event);
}

void QLElementCreationTool::mouseUpAtPoint(QPointF point, QLDrawableElement*, int partcode, QLDrawingLayer*,
                                           const platform::MouseEvent& event)
{
    if (const std::shared_ptr<QLDrawableElement> object = mElement.lock()) {
        object->mouseUpAtPoint(point, partcode, event);
        object->resetOffset();
    }
    // Cleared even when the object is already gone, so a stray drag after the release reaches
    // nothing.
    mElement.reset();
}
