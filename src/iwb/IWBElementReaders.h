#pragma once

#include "iwb/IWBReadContext.h"

// Readers of the SVG drawing elements. Each creates its element, places it in the
// container (0: the last page) and reads its attributes; 0 or an error.

int IWBP_RectangleRead(IWBReadContext& context, IWBHandle container);
int IWBP_CircleRead(IWBReadContext& context, IWBHandle container);
int IWBP_EllipseRead(IWBReadContext& context, IWBHandle container);
int IWBP_LineRead(IWBReadContext& context, IWBHandle container);
// "svg:polyline" (closed flag 2) and "svg:polygon" (closed flag 1).
// "svg:path": a polyline of its outline, closed when it ends closed and is filled; a path
// whose data cannot be read is left out with a note.
int IWBP_PathRead(IWBReadContext& context, IWBHandle container);
int IWBP_PolylineRead(IWBReadContext& context, IWBHandle container, bool closed);
// "svg:image" (an image), "svg:video" (a video or, by its folder, a Flash movie) on a file
// that the unpacking registered: -15 for a reference outside the media folders, -21 for
// a file that is not among them.
int IWBP_MediaRead(IWBReadContext& context, IWBHandle container, bool video);
// "svg:text" (a text box) and "svg:textarea" (a text area) with their content.
int IWBP_TextAreaRead(IWBReadContext& context, IWBHandle container, bool area);

// The file of the list whose path ends with "/" or a backslash followed by the reference; -1 when none.
IWBHandle IWBP_GetFileHandle(const char* reference, IWBHandle files);
