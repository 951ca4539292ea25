/*
 * Builds small archives that each break one limit and checks which of them the bounds check
 * accepts.
 */
#include "media/QLWidgetPackage.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(WidgetPackage, PackagesBeyondTheirBoundsOrUnreadableAreRefused)
{
    testsupport::TempDir folder;
    const std::string small = (folder / "small.fc").string();
    const std::string many = (folder / "many.fc").string();
    const std::string large = (folder / "large.fc").string();
    const std::string claimed = (folder / "claimed.fc").string();
    const std::string text = (folder / "text.fc").string();
    ASSERT_TRUE(testsupport::ZipBuilder().add("index.html", "<html></html>").add("a.js", "1").write(small));
    ASSERT_TRUE(testsupport::ZipBuilder().add("a", "1").add("b", "2").add("c", "3").write(many));
    ASSERT_TRUE(testsupport::ZipBuilder().add("index.html", std::string(200, 'x'), true).write(large));
    // Holds four bytes but declares 1 MiB, so the declared size alone must be enough for a
    // refusal.
    ASSERT_TRUE(testsupport::ZipBuilder().addMisdeclared("index.html", "tiny", 1u << 20).write(claimed));
    testsupport::writeFile(text, "not a zip archive");

    // The limits are total unpacked bytes and number of entries. This package has 13 + 1 = 14
    // bytes in two entries, so a count equal to the limit still passes.
    EXPECT_TRUE(QLWidgetPackage::isWithinBounds(small, 100, 2));
    // Three bytes in three entries: only the count is over.
    EXPECT_FALSE(QLWidgetPackage::isWithinBounds(many, 100, 2));
    EXPECT_FALSE(QLWidgetPackage::isWithinBounds(large, 100, 2));
    EXPECT_FALSE(QLWidgetPackage::isWithinBounds(claimed, 100, 2));
    EXPECT_FALSE(QLWidgetPackage::isWithinBounds(text));
    EXPECT_FALSE(QLWidgetPackage::isWithinBounds((folder / "missing.fc").string()));
    EXPECT_TRUE(QLWidgetPackage::isWithinBounds(small));
}

}  // namespace
