#pragma once

// A window with text laid along a curve, markers at equal distances along it, and the info
// floater beside a point being dragged on it. For screenshots.
void showPathTextDemo();
