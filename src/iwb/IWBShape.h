#pragma once

#include "iwb/IWBTypes.h"

// Rectangles, ovals, lines and polylines. Line-end shapes: 1 none, 2 arrow,
// 3 circle, 4 line.

IWBHandle IWB_RectangleCreate(float x, float y, float width, float height);
int IWB_RectangleSetAsRevealer(IWBHandle rectangle, int revealer);
int IWB_RectangleGetRevealer(IWBHandle rectangle);

IWBHandle IWB_OvalCreate(float centreX, float centreY, float radiusX, float radiusY);
// The box becomes centre minus radius, twice the radius wide and high.
int IWB_OvalSetCentreAndRadii(IWBHandle oval, float centreX, float centreY, float radiusX, float radiusY);

IWBHandle IWB_LineCreate(float x1, float y1, float x2, float y2);
int IWB_LineSetStart(IWBHandle line, float x, float y);
int IWB_LineSetEnd(IWBHandle line, float x, float y);
IWBHandle IWB_LineGetStart(IWBHandle line);
IWBHandle IWB_LineGetEnd(IWBHandle line);
// For lines and polylines; -4 for any other element.
int IWB_LineSetShapes(IWBHandle element, int startShape, int endShape);
int IWB_LineGetStartShape(IWBHandle element);
int IWB_LineGetEndShape(IWBHandle element);

IWBHandle IWB_PolylineCreate();
int IWB_PolylineAddPoint(IWBHandle polyline, float x, float y);
// The same for `pairs` points given as x1, y1, x2, y2, ... (0 when there are none): the
// point list grows once.
int IWBP_PolylineAddPoints(IWBHandle polyline, const float* coordinates, int pairs);
IWBHandle IWB_PolylinePointsGet(IWBHandle polyline);
int IWB_PolylineSetClosed(IWBHandle polyline, int closed);
int IWB_PolylineIsClosed(IWBHandle polyline);
int IWB_PolylineSetFreehand(IWBHandle polyline, int freehand);
int IWB_PolylineIsFreehand(IWBHandle polyline);
int IWB_PolylineSetHighlight(IWBHandle polyline, int highlight);
int IWB_PolylineIsHighlight(IWBHandle polyline);
