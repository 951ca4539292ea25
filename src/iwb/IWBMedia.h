#pragma once

#include "iwb/IWBTypes.h"

// Images, video and Flash movies on a resource file.

// The file is also added to the document's list of its kind.
IWBHandle IWB_ImageCreate(IWBHandle file);
IWBHandle IWB_VideoCreate(IWBHandle file);
IWBHandle IWB_FlashCreate(IWBHandle file);
// The reader's forms: the unpacking registered the file already.
IWBHandle IWBP_ImageCreate(IWBHandle file);
IWBHandle IWBP_VideoCreate(IWBHandle file);
IWBHandle IWBP_FlashCreate(IWBHandle file);

IWBHandle IWB_MediaGetFile(IWBHandle media);
// Extension codes 1 jpg, 2 bmp, 3 gif, 4 wmf, 5 emf, 6 png, 7 tif, 8 mpg, 9 swf, 10 mp3, 11 wav.
int IWB_MediaSetExtension(IWBHandle media, int extension);
int IWB_MediaGetExtension(IWBHandle media);
// 1 none, 2 horizontal, 3 vertical, 4 both.
int IWB_ImageSetFlip(IWBHandle image, int flip);
int IWB_ImageGetFlip(IWBHandle image);
// -100 (not set) or 0 to 1.
int IWB_ImageSetOpacity(IWBHandle image, float opacity);
float IWB_ImageGetOpacity(IWBHandle image);
