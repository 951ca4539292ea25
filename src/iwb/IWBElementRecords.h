#pragma once

#include "iwb/IWBObjectTable.h"
#include "iwb/IWBValueRecords.h"

// Records of elements and groups (library-internal layout). Every element starts
// with the common header; each kind adds its fields after it.

struct IWBElementRecord : IWBObjectRecord {
    float x;
    float y;
    float width;
    float height;
    std::int32_t locked;  // tri-state
    IWBHandle fillColour;  // for texts the foreground colour of the whole text
    IWBHandle transformations;  // array or 0
    std::int32_t replicate;  // tri-state
    IWBHandle identifier;  // string registered in the document's identifiers, or 0
    IWBHandle parent;
    IWBHandle group;
};

struct IWBTextRecord : IWBElementRecord {
    IWBHandle text;
    std::int32_t readOnly;  // tri-state
    IWBHandle properties;  // array of text properties or 0
    IWBHandle textStyle;  // whole-text style or 0
};

struct IWBContainerRecord : IWBElementRecord {
    IWBHandle children;  // array or 0
};

struct IWBPageRecord : IWBContainerRecord {
    // Both refer to the page as their parent but are not among its children.
    IWBHandle backgroundRectangle;
    IWBHandle backgroundImage;  // switch holding the background images
    std::int32_t backgroundPosture;
    IWBHandle groups;  // array or 0
};

struct IWBLinkRecord : IWBContainerRecord {
    IWBHandle target;
    std::int32_t linkType;  // 1 internal, 2 external
};

// Uses its own colour and transformations in place of the header's.
struct IWBStyleGroupRecord : IWBContainerRecord {
    IWBHandle groupColour;
    IWBHandle groupTransformations;
    IWBHandle groupStroke;
};

struct IWBMediaRecord : IWBElementRecord {
    IWBHandle file;
    std::int32_t extension;  // 1 jpg ... 11 wav
};

struct IWBImageRecord : IWBMediaRecord {
    std::int32_t flip;  // 1 none, 2 horizontal, 3 vertical, 4 both
    float opacity;  // -100 not set
};

struct IWBShapeRecord : IWBElementRecord {
    IWBHandle stroke;
};

struct IWBRectangleRecord : IWBShapeRecord {
    std::int32_t revealer;  // tri-state
};

// Line-end shapes: 1 none, 2 arrow, 3 circle, 4 line.
struct IWBLineRecord : IWBShapeRecord {
    IWBHandle start;  // point
    IWBHandle end;
    std::int32_t startShape;
    std::int32_t endShape;
};

struct IWBPolylineRecord : IWBShapeRecord {
    std::int32_t freehand;  // tri-state
    std::int32_t closed;  // 1 polygon, 2 open polyline
    std::int32_t highlight;  // highlighter stroke
    std::int32_t startShape;
    std::int32_t endShape;
    // The points as coordinates x1, y1, x2, y2, ... until IWB_PolylinePointsGet hands them
    // out; from then on as an array of point handles (0 before).
    IWBSlots<float> coordinates;
    IWBHandle points;
};

// Not an element: the elements of one page tied together.
struct IWBGroupRecord : IWBObjectRecord {
    IWBHandle elements;
};
