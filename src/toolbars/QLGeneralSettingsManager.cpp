/*
 * Holds one process-wide settings object, created on first use, and restores its starting values
 * on request.
 */
#include "toolbars/QLGeneralSettingsManager.h"

QLGeneralSettingsManager& QLGeneralSettingsManager::sharedManager()
{
    // The object is not deleted, so it stays usable during static destruction at exit.
    static QLGeneralSettingsManager* manager = new QLGeneralSettingsManager;
    return *manager;
}

void QLGeneralSettingsManager::reset()
{
    // These values repeat the member initialisers in the header, so change both together.
    mDefaultSaveLocation.clear();
    mFontName.clear();
    mFontSize = 0;
    mDefaultToolbarLocation = kToolbarsAtBottom;
    mFillColor.reset();
    mBorderColor.reset();
    mTextFillColor.reset();
    mTextBorderColor.reset();
    mPageSize = QSizeF(1024, 768);
    mOrientation = kPortrait;
    mFontWindowSize = QSizeF();
}
