/*
 * Checks how the shared controls manager finds pictures and how it reports failure. A lookup joins
 * a name and a type and searches one resource tree. There are three outcomes to keep apart: a null
 * image when loadImageNamed() finds nothing, a precondition failure for a null argument, and an
 * assertion failure with the caller's text when a required picture is absent.
 */
#include "uicontrols/QLUIControlsManager.h"

#include "platform/Precondition.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QLUIControlsManager& manager()
{
    return QLUIControlsManager::sharedManager();
}

TEST(ControlsManager, IsOneObject)
{
    EXPECT_EQ(&manager(), &QLUIControlsManager::sharedManager());
}

TEST(ControlsManager, FindsALibraryPictureByNameAndType)
{
    const QImage image = manager().loadImageNamed(QStringLiteral("NormalButtonLeft"), QStringLiteral("png"));
    EXPECT_FALSE(image.isNull());
    EXPECT_FALSE(manager().loadImageNamed(QStringLiteral("PrimaryToolbarPattern"), QStringLiteral("tiff")).isNull());
}

TEST(ControlsManager, LooksOnlyInItsOwnTree)
{
    // Proves that the picture exists in the application's tree; without this, the null image on
    // the next line would say nothing about where the manager looks.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/Quillora/OnlyInApplication.png")));
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("OnlyInApplication"), QStringLiteral("png")).isNull());
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("NoSuchPicture"), QStringLiteral("png")).isNull());
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("NormalButtonLeft"), QStringLiteral("tiff")).isNull());
    // A relative path in the name must not lead out of the manager's tree either.
    EXPECT_TRUE(manager().loadImageNamed(QStringLiteral("../Quillora/OnlyInApplication"), QStringLiteral("png")).isNull());
}

TEST(ControlsManager, ANullNameOrTypeRaisesThePreconditionText)
{
    try {
        manager().loadImageNamed(QString(), QStringLiteral("png"));
        // FAIL() returns from the function instead of throwing, so the handler below cannot
        // swallow it.
        FAIL() << "no exception";
    } catch (const platform::PreconditionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: inImageName");
    }
    try {
        manager().loadImageNamed(QStringLiteral("selected"), QString());
        FAIL() << "no exception";
    } catch (const platform::PreconditionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: inType");
    }
}

TEST(ControlsManager, AMissingRequiredPictureRaisesTheCallersText)
{
    try {
        manager().requireImageNamed(QStringLiteral("NoSuchPicture"), QStringLiteral("png"), "Could not find it");
        FAIL() << "no exception";
    } catch (const platform::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Could not find it");
    }
}

}  // namespace
