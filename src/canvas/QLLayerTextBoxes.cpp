// Fixed and growing text boxes converted into each other.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerTextEditing.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLShapeGroup.h"

namespace {

bool isGrowingBox(const QLDrawableElement& object)
{
    return dynamic_cast<const QLAutoResizableTextShape*>(&object) != nullptr;
}

// The growing type derives from QLTextShape, so it also passes the first test and has to be ruled
// out; otherwise a growing box would count as both.
bool isFixedBox(const QLDrawableElement& object)
{
    return dynamic_cast<const QLTextShape*>(&object) != nullptr && !isGrowingBox(object);
}

}  // namespace

QLDrawableRef QLLayerTextEditing::convertedTextBox(const QLTextShape& box, bool toFixed, bool keepOffset) const
{
    std::shared_ptr<QLTextShape> made =
        toFixed ? std::make_shared<QLTextShape>() : std::make_shared<QLAutoResizableTextShape>();
    made->initWithRect(keepOffset ? box.bounds() : QRectF(box.location(), box.size()));
    made->setElementType(kQLElementTypeTextShape);
    made->setTextData(box.richText());
    made->setRotationAngle(box.angle());
    // Behavior and effect are copied so that the old and the new box do not share them; null stays
    // null.
    made->setBehavior(box.behavior() != nullptr ? box.behavior()->copy() : nullptr);
    made->setEffect(box.effect() != nullptr ? box.effect()->copy() : nullptr);
    made->setLocation(box.location());
    made->setSize(box.size());
    if (keepOffset)
        made->setOffset(box.offset());
    const QLCanvasDocument* lesson = mLayer.document();
    if (toFixed && lesson != nullptr)
        made->setStrokeColor(lesson->previousTextStrokeColor());
    made->refresh();
    return made;
}

void QLLayerTextEditing::convertTextBoxes(bool toFixed)
{
    const auto converts = toFixed ? isGrowingBox : isFixedBox;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects()) {
        auto* group = dynamic_cast<QLShapeGroup*>(object.get());
        if (group != nullptr && group->groupedTemporarly()) {
            // Taken before ungrouping, because the loop below still needs to know who the members
            // were.
            const QList<QLDrawableRef> members = group->groupObjects();
            group->ungroupObjects();
            QList<QLDrawableRef> old, made, regrouped;
            for (const QLDrawableRef& member : members) {
                // The order of the members is kept: from [T, S, U] with T and U converting, the
                // layer loses T and U and gains their replacements, and regrouped holds T's
                // replacement, S, then U's. A member that is no longer in the layer is regrouped
                // unconverted.
                if (!mLayer.containsObject(member.get()) || !converts(*member)) {
                    regrouped.append(member);
                    continue;
                }
                old.append(member);
                made.append(convertedTextBox(static_cast<const QLTextShape&>(*member), toFixed, true));
                regrouped.append(made.last());
            }
            mLayer.removeObjects(old);
            mLayer.addObjects(made);
            if (const QLDrawableRef wrapped = mLayer.createAndAddTempGroupWithObjects(regrouped))
                mLayer.replaceSelection(wrapped);
        } else if (converts(*object)) {
            // The cast holds because converts() has just found a text shape. Each converted box
            // replaces the selection, so of several separate ones the last converted ends up
            // selected.
            const QLDrawableRef made = convertedTextBox(static_cast<const QLTextShape&>(*object), toFixed, false);
            mLayer.removeObject(object);
            mLayer.addObject(made);
            mLayer.replaceSelection(made);
        }
    }
}
