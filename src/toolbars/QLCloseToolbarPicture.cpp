/*
 * Chooses the close picture by the toolbar location at the time of the call, so a caller must ask
 * again after that location changes.
 */
#include "toolbars/QLCloseToolbarPicture.h"

#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLUIToolsResourceManager.h"

QImage closeToolbarPicture()
{
    const QImage close = QLUIToolsResourceManager::sharedManager().loadImageNamed(QStringLiteral("CloseToolbar"),
                                                                                 QStringLiteral("png"));
    if (QLGeneralSettingsManager::sharedManager().toolbarLocation() != QLGeneralSettingsManager::kToolbarsAtTop
        || close.isNull())
        return close;
    // The null test above keeps an empty picture from being held here for good.
    static const QImage flipped = close.mirrored(false, true);
    return flipped;
}
