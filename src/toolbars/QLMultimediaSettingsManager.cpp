/*
 * Holds one instance, made on first use and never deleted; clearing makes its strings null,
 * meaning nothing stored.
 */
#include "toolbars/QLMultimediaSettingsManager.h"

QLMultimediaSettingsManager& QLMultimediaSettingsManager::sharedManager()
{
    static QLMultimediaSettingsManager* manager = new QLMultimediaSettingsManager;
    return *manager;
}

void QLMultimediaSettingsManager::reset()
{
    mVoiceNameIdentifier.clear();
    mAudioDevice.clear();
    mVideoDevice.clear();
}
