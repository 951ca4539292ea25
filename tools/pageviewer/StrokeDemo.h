#pragma once

class PageView;

// Draws with the viewer's own tools, as a teacher would with the mouse: two pen strokes,
// an arrow line, and an eraser stroke across the first pen stroke. For screenshots.
void drawDemoStrokes(PageView& pageView);
