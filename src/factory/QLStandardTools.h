#pragma once

// Registers the standard creation tools of the drawing toolbar, each with its prototype:
// the closed shapes with their unit outlines, the line kinds, the freehand pen and the two
// text boxes (fixed, and growing with their text), and the unit paths of arrow heads. Once
// per process; later calls do nothing. The page factory calls it whenever it makes a page.
void registerStandardTools();
