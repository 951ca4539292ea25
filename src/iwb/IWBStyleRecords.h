#pragma once

#include "iwb/IWBObjectTable.h"

// Records of style objects and text properties (library-internal layout).
// Enumerated fields hold keyword-table indices, 0 meaning not set.

struct IWBColourRecord : IWBObjectRecord {
    std::int32_t red;  // -100 not given, 300 "none"
    std::int32_t green;
    std::int32_t blue;
    float alpha;  // -100 not set
    IWBHandle name;  // keyword it was read from, "none", or 0
};

struct IWBStrokeRecord : IWBObjectRecord {
    float width;
    IWBHandle colour;
    std::int32_t lineCap;
    std::int32_t lineJoin;
    IWBHandle dashes;  // float array or 0
};

struct IWBFontRecord : IWBObjectRecord {
    IWBHandle family;
    float size;
    std::int32_t style;
    std::int32_t weight;
    std::int32_t stretch;
};

// Rotate: angle in degrees, centre x, centre y. Translate: dx, dy.
struct IWBTransformationRecord : IWBObjectRecord {
    std::int32_t kind;
    float values[3];
};

struct IWBTextStyleRecord : IWBObjectRecord {
    std::int32_t alignment;
    std::int32_t decoration;
    IWBHandle font;
    IWBHandle foreground;
    IWBHandle background;
    IWBHandle highlight;
    IWBHandle listStyle;
};

struct IWBTextListStyleRecord : IWBObjectRecord {
    IWBHandle colour;
    std::int32_t listType;
    std::int32_t markerStyle;
};

struct IWBTextLinkRecord : IWBObjectRecord {
    IWBHandle target;
    std::int32_t linkType;
};

// A styled range, a link range or a line break; indices count characters.
struct IWBTextPropertyRecord : IWBObjectRecord {
    std::int32_t start;
    std::int32_t end;  // exclusive
    std::int32_t kind;
    IWBHandle reference;  // text style, text link, or 0 for a line break
    IWBHandle identifier;
    std::int32_t order;
};
