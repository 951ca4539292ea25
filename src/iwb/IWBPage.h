#pragma once

#include "iwb/IWBTypes.h"

// Pages with their backgrounds, and groups of a page's elements.

// Creates a page and appends it to the document's pages.
IWBHandle IWB_PageCreate();

// Makes a rectangle of the view box filled with the colour the page's background
// rectangle (replacing an earlier one); -32 without a view.
int IWB_PageSetBackgroundColour(IWBHandle page, IWBHandle colour);
// The background rectangle's fill, or 0 when there is none.
IWBHandle IWB_PageGetBackgroundColour(IWBHandle page);
// `backgroundSwitch` holds the background image or images; posture 0-4.
int IWB_PageSetBackgroundImage(IWBHandle page, IWBHandle backgroundSwitch, int posture);
IWBHandle IWB_PageGetBackgroundImage(IWBHandle page);
int IWB_PageGetBackgroundImagePosture(IWBHandle page);
IWBHandle IWB_PageGetGroup(IWBHandle page);

// A new group listed in the page's groups.
IWBHandle IWB_GroupCreate(IWBHandle page);
// Elements of a group lie on one page (-34), belong to no other group (-37) and
// are no containers (-21).
int IWB_GroupAddElement(IWBHandle group, IWBHandle element);
IWBHandle IWB_GroupGetChildren(IWBHandle group);
