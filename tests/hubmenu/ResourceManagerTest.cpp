/*
 * Checks the shared manager that supplies the panel's pictures and texts, without building a
 * panel. Pictures are looked up by name and type in the library's own resource tree, and texts in
 * its own table. A failed lookup is mild, giving a null image or the key itself, whereas an empty
 * name or type throws a PreconditionFailure.
 */
#include "hubmenu/QLHubMenuItem.h"
#include "hubmenu/QLHubMenuResourceManager.h"
#include "platform/Precondition.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QLHubMenuResourceManager& manager()
{
    return QLHubMenuResourceManager::sharedManager();
}

}  // namespace

TEST(HubMenuResources, EveryPictureOfThePanelIsInTheLibrary)
{
    // Pictures are found by name at run time, so a missing or renamed one would only show as a
    // null image. A new picture for the panel belongs in this table as well.
    const struct {
        const char* name;
        const char* type;
    } pictures[] = {{"Default", "tiff"}, {"Selection", "tiff"}, {"Tracking", "tiff"}, {"RecentDocsListViewBkg", "tiff"},
                    {"RecentDocsListViewTrackingBkg", "tiff"}, {"over", "png"}, {"secondoryListbgnd", "tiff"},
                    {"separatorImage", "tiff"}, {"Header", "tiff"}, {"new_1", "png"}, {"open_1", "png"},
                    {"save_1", "png"}, {"save-as_1", "png"}, {"insert_1", "png"}, {"print", "png"},
                    {"view-mode_1", "png"}, {"settings_1", "png"}, {"sample-activities_1", "png"},
                    {"about_1", "png"}, {"exit_1", "png"}, {"sec_hubMenu_icon", "png"},
                    {"sec_hubMenu_icon_flip", "png"}, {"edit_1", "png"}, {"split-screen_1", "png"},
                    {"storyboard_1", "png"}, {"full-screen_1", "png"}, {"slide-view_1", "png"}, {"glass", "png"},
                    {"spotlight", "png"}};
    for (const auto& picture : pictures)
        EXPECT_FALSE(manager().loadImageNamed(QString::fromLatin1(picture.name), QString::fromLatin1(picture.type)).isNull())
            << picture.name;
}

TEST(HubMenuResources, LooksOnlyInItsOwnTree)
{
    // The picture has to exist in the application's tree, otherwise the null images below would
    // prove nothing.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/Quillora/OnlyInApplication.png")));
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("OnlyInApplication"), QStringLiteral("png")).isNull());
    // Default exists as a tiff, so the null image shows that the type must match and no other one
    // is tried.
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("Default"), QStringLiteral("png")).isNull());
    // A name with .. in it must not climb out of the library's tree into the application's.
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("../Quillora/OnlyInApplication"), QStringLiteral("png")).isNull());
}

TEST(HubMenuResources, TextsComeFromTheLibrarysTableAndAMissingKeyShowsTheKey)
{
    // Key and text differ in the capital Q, which proves that the table was used. Recent Documents
    // would read the same if the key itself were returned.
    EXPECT_EQ(manager().localizedStringFromResourceForKey(QStringLiteral("Exit quillora")), "Exit Quillora");
    EXPECT_EQ(manager().localizedStringFromResourceForKey(QStringLiteral("Recent Documents")), "Recent Documents");
    EXPECT_EQ(manager().localizedStringFromResourceForKey(QStringLiteral("No such key")), "No such key");
}

TEST(HubMenuResources, TheStatePicturesAreLoadedOnce)
{
    const QImage& first = manager().trackingImage();
    ASSERT_FALSE(first.isNull());
    // The manager keeps the image and returns a reference to it, so a second call must give the
    // same address.
    EXPECT_EQ(&manager().trackingImage(), &first);
    EXPECT_EQ(manager().trackingImage().cacheKey(), first.cacheKey());
    EXPECT_EQ(&QLHubMenuResourceManager::sharedManager(), &manager());
}

TEST(HubMenuResources, AnEmptyNameOrTypeRaisesThePreconditionText)
{
    try {
        manager().loadImageNamed(QString(), QStringLiteral("png"));
        // Reached only if nothing was thrown. FAIL() also returns from the test, so the check of
        // the type is then not run.
        FAIL() << "no exception";
    } catch (const platform::PreconditionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: inImageName");
    }
    try {
        // The name is valid here and the type was valid above, so each message can come only from
        // the argument under test.
        manager().loadImageNamed(QStringLiteral("over"), QString());
        FAIL() << "no exception";
    } catch (const platform::PreconditionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: inType");
    }
}

TEST(HubMenuResources, AFreshItemIsAGroupWithTagMinusOne)
{
    const QLHubMenuItem item;
    EXPECT_TRUE(item.isGroup());
    // -1 is outside the rows that run a command, so an item that was never given a tag matches
    // none of them.
    EXPECT_EQ(item.tag(), -1);
    EXPECT_TRUE(item.icon().isNull());
    EXPECT_TRUE(item.title().isNull());
}
