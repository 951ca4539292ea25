/*
 * Names the compiled resource data explicitly, since a linker may drop it from a static library.
 */
#include "teaching/thumbnails/QLNativeWidgetThumbnails.h"

#include <QtGlobal>

void loadNativeWidgetThumbnails()
{
    Q_INIT_RESOURCE(NativeWidgets);
}
