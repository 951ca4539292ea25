#pragma once

#include "iwb/IWBTypes.h"

// The session document: view, pages, metadata, resource files and thumbnail.

// -32 before a session; -21 for a negative (or NaN) width or height.
int IWB_ViewSetClientBounds(float x, float y, float width, float height);
IWBHandle IWB_ViewGetClientLocation();
IWBHandle IWB_ViewGetClientSize();
int IWB_ViewSetPixelSize(float width, float height);
// The pixel size, or 0 while it is not set.
IWBHandle IWB_ViewGetPixelSize();

IWBHandle IWB_GetPages();
IWBHandle IWB_DocumentGetMetadata();

IWBHandle IWB_FileCreate(IWBHandle path);
IWBHandle IWB_FileGetPath(IWBHandle file);
// Adds the file to the list of its kind (eIWBFileKind) once; 0 without a session.
int IWB_DocumentAddFile(IWBHandle file, int kind);
IWBHandle IWB_DocumentGetFiles(int kind);
int IWB_SetThumbnail(IWBHandle file);
IWBHandle IWB_GetThumbnail();
