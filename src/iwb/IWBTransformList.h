#pragma once

#include "iwb/IWBAffine.h"

#include <vector>

// SVG transform lists: "matrix(a b c d e f)", "translate(x [y])", "scale(x [y])",
// "rotate(a [cx cy])", "skewX(a)", "skewY(a)", the numbers and the items separated by
// commas or white space. Names are matched in any letter case.

enum eIWBTransformItemKind : int {
    IWBTransformMatrix,
    IWBTransformTranslate,
    IWBTransformScale,
    IWBTransformRotate,
    IWBTransformSkewX,
    IWBTransformSkewY,
};

struct IWBTransformItem {
    eIWBTransformItemKind kind;
    // Missing optional values are filled in: translate's y 0, scale's y its x, rotate's centre 0,0.
    double values[6];
};

// The items of the list in order; 0, or -21 for anything outside the grammar.
int IWBP_ParseTransformList(const char* text, std::vector<IWBTransformItem>& items);
IWBAffine IWBP_TransformItemMatrix(const IWBTransformItem& item);
// The whole list as one transform.
IWBAffine IWBP_TransformListMatrix(const std::vector<IWBTransformItem>& items);
// True when every item is a translation or a rotation, which elements keep as they are.
bool IWBP_IsRotateTranslateList(const std::vector<IWBTransformItem>& items);
