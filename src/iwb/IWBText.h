#pragma once

#include "iwb/IWBTypes.h"

// Text elements: text areas (sized) and text boxes (unsized). Their styles and
// properties are in IWBTextStyle.h and IWBTextProperties.h.

IWBHandle IWB_TextAreaCreate(IWBHandle string);
IWBHandle IWB_TextBoxCreate(IWBHandle string);
int IWB_TextSetString(IWBHandle text, IWBHandle string);
IWBHandle IWB_TextGetString(IWBHandle text);
int IWB_TextSetReadOnly(IWBHandle text, int readOnly);
int IWB_TextGetReadOnly(IWBHandle text);
