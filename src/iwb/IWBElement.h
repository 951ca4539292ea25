#pragma once

#include "iwb/IWBTypes.h"

// Functions common to every element. Getters answer -21 (or -21.0) for a handle
// that is not an element; setters the handle check's code for a bad element and
// -21 for an argument out of range or of the wrong kind.

int IWB_ElementGetType(IWBHandle element);
float IWB_ElementGetLocationX(IWBHandle element);
float IWB_ElementGetLocationY(IWBHandle element);
float IWB_ElementGetWidth(IWBHandle element);
float IWB_ElementGetHeight(IWBHandle element);
// -4 for lines and polylines, whose place is their points.
int IWB_ElementSetLocation(IWBHandle element, float x, float y);
// -4 for text boxes, lines and polylines; -21 for a negative or NaN size.
int IWB_ElementSetSize(IWBHandle element, float width, float height);

int IWB_ElementGetLocked(IWBHandle element);
int IWB_ElementSetLock(IWBHandle element, int locked);
int IWB_ElementGetReplicate(IWBHandle element);
int IWB_ElementSetReplicate(IWBHandle element, int replicate);

IWBHandle IWB_ElementGetIdentifier(IWBHandle element);
// -24 when the text is already an identifier of the document (the element's own too).
int IWB_ElementSetIdentifier(IWBHandle element, IWBHandle identifier);

IWBHandle IWB_ElementGetColour(IWBHandle element);
// For texts the colour also becomes the foreground of the whole-text style.
int IWB_ElementSetColour(IWBHandle element, IWBHandle colour);
int IWB_ElementSetStroke(IWBHandle shape, IWBHandle stroke);
IWBHandle IWB_ShapeGetStroke(IWBHandle shape);

IWBHandle IWB_ElementGetTransformations(IWBHandle element);
int IWB_ElementTranslate(IWBHandle element, float dx, float dy);
int IWB_ElementRotate(IWBHandle element, float angle, float centreX, float centreY);
