/*
 * Checks that each of the two settings managers is a single shared object and that a reset brings
 * back its creation values.
 */
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsManagers, AreOneInstanceEach)
{
    // Compares addresses, so a getter that built a new object for each call would fail even with
    // equal values.
    EXPECT_EQ(&QLGeneralSettingsManager::sharedManager(), &QLGeneralSettingsManager::sharedManager());
    EXPECT_EQ(&QLMultimediaSettingsManager::sharedManager(), &QLMultimediaSettingsManager::sharedManager());
}

TEST(SettingsManagers, StartWithTheCreationValues)
{
    QLGeneralSettingsManager& general = QLGeneralSettingsManager::sharedManager();
    // The object is shared by the whole process, so the values are read only after a reset;
    // otherwise an earlier test could decide the result.
    general.reset();
    EXPECT_TRUE(general.saveLocation().isNull());
    EXPECT_TRUE(general.fontName().isNull());
    EXPECT_EQ(general.fontSize(), 0u);
    EXPECT_EQ(general.toolbarLocation(), 0);
    EXPECT_FALSE(general.fillColor().has_value());
    EXPECT_FALSE(general.borderColor().has_value());
    EXPECT_EQ(general.pageSize(), QSizeF(1024, 768));
    EXPECT_EQ(general.pageOrientation(), 1);
    EXPECT_EQ(general.fontWindowSize(), QSizeF());
    QLMultimediaSettingsManager& multimedia = QLMultimediaSettingsManager::sharedManager();
    multimedia.reset();
    EXPECT_TRUE(multimedia.voiceNameIdentifier().isNull());
    EXPECT_TRUE(multimedia.audioDevice().isNull());
    EXPECT_TRUE(multimedia.videoDevice().isNull());
}

}  // namespace
