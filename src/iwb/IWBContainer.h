#pragma once

#include "iwb/IWBTypes.h"

// Containers (pages, switches, hyperlinks, style groups) and their children.
// A page is never a child; a switch never holds a switch, nor a link a link.

// Appends the element and makes the container its parent; -25 when it already has one.
int IWB_ContainerAddChild(IWBHandle container, IWBHandle element);
// The reader's form: `position` -100 appends, else inserts there.
int IWBP_ContainerAddChild(IWBHandle container, IWBHandle element, std::int32_t position);
// 0 when the element may go into the container, else -4.
int IWBP_IsContainerAddChildValid(IWBHandle container, IWBHandle element);
IWBHandle IWB_ContainerGetChildren(IWBHandle container);
// The page an element lies on, following its parents; -35 when none is reached.
IWBHandle IWBP_GetParentPage(IWBHandle element);

IWBHandle IWB_SwitchCreate();

IWBHandle IWB_StyleGroupCreate();
int IWB_StyleGroupSetColour(IWBHandle styleGroup, IWBHandle colour);
IWBHandle IWB_StyleGroupGetColour(IWBHandle styleGroup);
int IWB_StyleGroupSetStroke(IWBHandle styleGroup, IWBHandle stroke);
IWBHandle IWB_StyleGroupGetStroke(IWBHandle styleGroup);
int IWB_StyleGroupTranslate(IWBHandle styleGroup, float dx, float dy);
int IWB_StyleGroupRotate(IWBHandle styleGroup, float angle, float centreX, float centreY);
IWBHandle IWB_StyleGroupGetTransformations(IWBHandle styleGroup);

IWBHandle IWB_LinkCreate(IWBHandle target);
int IWB_LinkSetURL(IWBHandle link, IWBHandle target);
IWBHandle IWB_LinkGetURL(IWBHandle link);
// 1 internal (a page or element of the document), 2 external.
int IWB_LinkSetType(IWBHandle link, int linkType);
int IWB_LinkGetType(IWBHandle link);
