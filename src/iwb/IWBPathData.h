#pragma once

#include <vector>

// The outline of SVG path data ("d") as points: lines as they are, curves as short chords,
// arcs as lines to their ends, one subpath after another. `closed` tells whether the path
// ends by closing. False when the text is not path data.
bool IWBP_ParsePathData(const char* text, std::vector<float>& points, bool& closed);
