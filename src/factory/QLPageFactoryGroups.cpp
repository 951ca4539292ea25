// Groups ("Group", code 24): members are read inside the group's rectangle.

#include "factory/QLPageFactory.h"

#include "drawables/QLShapeGroup.h"
#include "model/QLGroup.h"
#include "model/QLStringConversion.h"

#include <QTransform>

std::shared_ptr<QLDrawableElement> QLPageFactory::shapeGroupFromGroup(const QLElement& element, const QRectF& rect,
                                                                      QLPointPlacement placement)
{
    const auto* model = dynamic_cast<const QLGroup*>(&element);
    if (model == nullptr)
        return nullptr;
    const QRectF memberRect(fromString<float>(element.leftElement()->left()) + rect.x(),
                            fromString<float>(element.topElement()->top()) + rect.y(),
                            fromString<float>(element.widthElement()->width()),
                            fromString<float>(element.heightElement()->height()));
    QLPageObjects members;
    for (const QLElement* member : *model->groupedElements())
        if (member != nullptr)
            parseElement(*member, &members, memberRect, placement);
    // A group none of whose members could be read has nothing to show or select.
    if (members.isEmpty())
        return nullptr;
    const auto group = QLShapeGroup::groupWithObjects(members);
    // The members are placed about the group's centre; grouping centred them on their union.
    const QPointF unionCentre = group->location();
    setPropertiesFromElement(element, *group, rect);
    group->moveToPoint(group->location() + QTransform().rotateRadians(group->angle()).map(unionCentre));
    group->setElementType(kQLElementTypeGroup);
    readEffect(element, *group);
    readAction(element, *group);
    return group;
}

std::unique_ptr<QLElement> QLPageFactory::groupFromShapeGroup(const QLDrawableElement& object, int)
{
    auto element = std::make_unique<QLGroup>();
    setPropertiesToElement(*element, object, nullptr);
    writeEffect(object, *element);
    writeBehaviors(object, *element);
    return element;
}
