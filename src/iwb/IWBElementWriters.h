#pragma once

#include "iwb/IWBSaveContext.h"

// Writers of pages, elements and groups in the three write modes (eIWBWriteMode).
// Element writers never fail: a handle of another kind is passed over.

// Background rectangle (moved to the view box first), background images, children and,
// in the record modes, the page's groups. 0, or -43 (a background that is not an image),
// -41 (a repeated background image not at 0,0), -24 (a background image listed twice).
int IWBP_PageWrite(IWBHandle page, IWBSaveContext& context, int mode);
// Dispatches on the element's type code to the writer of its kind.
int IWBP_ElementWrite(IWBHandle element, IWBSaveContext& context, int mode, IWBHandle page);
// With more than one element, an "iwb:group" around their records (record modes only).
int IWBP_GroupWrite(IWBHandle group, IWBSaveContext& context, int mode, IWBHandle page);

int IWBP_RectangleWrite(IWBHandle rectangle, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_OvalWrite(IWBHandle oval, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_LineWrite(IWBHandle line, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_PolylineWrite(IWBHandle polyline, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_ImageWrite(IWBHandle image, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_VideoWrite(IWBHandle video, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_FlashWrite(IWBHandle flash, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_SwitchWrite(IWBHandle element, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_LinkWrite(IWBHandle link, IWBSaveContext& context, int mode, IWBHandle page);
int IWBP_StyleGroupWrite(IWBHandle styleGroup, IWBSaveContext& context, int mode, IWBHandle page);
// Text areas and text boxes, with their text and their range records.
int IWBP_TextAreaWrite(IWBHandle text, IWBSaveContext& context, int mode, IWBHandle page);

// The media attributes "id" through "transform".
void IWBP_MediaWrite(IWBHandle media, IWBSaveContext& context);
// Starts the "iwb:element" of an element with "ref", "locked" and "replicate" when the mode
// calls for it: always inside a group; in the page pass only when the element is not grouped
// and either `needed` (the kind's own condition) or its lock or replicate flag is set.
bool IWBP_ElementRecordStart(IWBHandle element, IWBSaveContext& context, int mode, bool needed);

// 1 when the background switch's children hold the image.
int IWBP_BackgroundImageExists(IWBHandle backgroundSwitch, IWBHandle image);
// 1 when the polyline is open and its highlight or freehand flag or a line-end shape is set.
int IWBP_PolylineAttributesSet(IWBHandle polyline);
