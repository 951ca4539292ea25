/*
 * Copies a background image value by value, because model objects cannot be copied whole. An
 * existing target keeps its object and attribute objects, so pointers to them stay valid; only
 * their texts change.
 */
#include "model/QLBackgroundImageCopy.h"

#include "model/QLBackgroundImage.h"

void copyBackgroundImage(std::unique_ptr<QLBackgroundImage>& own, const QLBackgroundImage* given)
{
    if (!given || given == own.get())
        return;
    if (!own)
        own = std::make_unique<QLBackgroundImage>();
    own->styleElement()->setStyle(given->styleElement()->style());
    own->pathElement()->setPath(given->pathElement()->path());
    own->horizontalPositionElement()->setHorizontalPosition(
        given->horizontalPositionElement()->horizontalPosition());
    own->verticalPositionElement()->setVerticalPosition(
        given->verticalPositionElement()->verticalPosition());
}
