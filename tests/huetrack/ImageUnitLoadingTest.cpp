/*
 * Exercises the search for image unit modules and their loading into a filter registry. Most tests
 * fill a temporary folder, load it into a registry of their own and check the returned count and
 * the registered names. The folder tests set or clear QUILLORA_IMAGE_UNITS_DIR through a scoped
 * object, so the setting lasts only for its block. The last test goes through the program-wide
 * entry point and looks the filter up without a registry.
 */
#include "platform/gui/ImageUnitLoading.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "platform/gui/ImageFilter.h"
#include "platform/gui/ImageFilterRegistry.h"

namespace {

namespace fs = std::filesystem;

QString qPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// Counts the warnings that mention skipping while it lives.
class SkipLog {
public:
    // Qt takes a plain function as handler, so the count and the previous handler are static, and
    // only one SkipLog may live at a time.
    SkipLog() { sPrevious = qInstallMessageHandler(record); sCount = 0; }
    ~SkipLog() { qInstallMessageHandler(sPrevious); }
    int count() const { return sCount; }

private:
    // Messages are not passed on to the previous handler, so while a log lives nothing else
    // reports them.
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("skipped"))) {
            ++sCount;
        }
    }
    static inline QtMessageHandler sPrevious = nullptr;
    static inline int sCount = 0;
};

TEST(ImageUnits, AnEmptyFolderGivesNoUnitFiltersAndKeepsTheBuiltIns)
{
    testsupport::TempDir folder;
    platform::ImageFilterRegistry registry;
    EXPECT_EQ(platform::loadImageUnits(qPath(folder.path()), registry), 0);
    EXPECT_FALSE(registry.contains(QStringLiteral("MaskFromColor")));
    EXPECT_NE(platform::ImageFilter::filterWithName(QStringLiteral("CIBoxBlur")), nullptr);
}

// The text file and the plug-in with a foreign identifier each cost one warning, and neither stops
// the third file from loading. The result counts modules, not filters: one module registers both
// names checked below.
TEST(ImageUnits, SkipsWhatIsNoUnitAndLoadsTheUnitBesideIt)
{
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "libbroken.so", "not a module\n");
    fs::copy_file(QL_OTHER_UNIT_MODULE, folder / "libotherunit.so");
    fs::copy_file(QL_HUETRACK_MODULE, folder / "libhuetrack.so");
    platform::ImageFilterRegistry registry;
    SkipLog log;
    EXPECT_EQ(platform::loadImageUnits(qPath(folder.path()), registry), 1);
    EXPECT_EQ(log.count(), 2);
    EXPECT_TRUE(registry.contains(QStringLiteral("MaskFromColor")));
    EXPECT_TRUE(registry.contains(QStringLiteral("GPUGemsAreaMean")));
}

TEST(ImageUnits, AreFoundBesideTheInstalledProgram)
{
    testsupport::TempDir prefix;
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "lib/quillora/imageunits");
    fs::copy_file(QL_HUETRACK_MODULE, prefix / "lib/quillora/imageunits/libhuetrack.so");
    // The variable takes precedence over the installed location, so a value from the surrounding
    // environment would spoil this test.
    testsupport::ScopedEnvironment unset("QUILLORA_IMAGE_UNITS_DIR", std::nullopt);
    const QString folder = platform::imageUnitsFolder(qPath(prefix / "bin"));
    EXPECT_EQ(folder, qPath(prefix / "lib/quillora/imageunits"));
    platform::ImageFilterRegistry registry;
    EXPECT_EQ(platform::loadImageUnits(folder, registry), 1);
    EXPECT_TRUE(registry.contains(QStringLiteral("MaskFromColor")));
}

// An absolute value is returned as given. A relative one would depend on the current directory, so
// it is ignored and the answer is still an absolute path.
TEST(ImageUnits, TheVariableNamesTheFolderOnlyWhenAbsolute)
{
    {
        testsupport::ScopedEnvironment set("QUILLORA_IMAGE_UNITS_DIR", "/some/units");
        EXPECT_EQ(platform::imageUnitsFolder(QStringLiteral("/usr/bin")), QStringLiteral("/some/units"));
    }
    testsupport::ScopedEnvironment relative("QUILLORA_IMAGE_UNITS_DIR", "units");
    EXPECT_NE(platform::imageUnitsFolder(QStringLiteral("/nonexistent/bin")), QStringLiteral("units"));
    EXPECT_TRUE(platform::imageUnitsFolder(QStringLiteral("/nonexistent/bin")).startsWith(QLatin1Char('/')));
}

TEST(ImageUnits, LoadAllPlugInsMakesTheMaskFilterAvailableByName)
{
    const std::string folder = fs::path(QL_HUETRACK_MODULE).parent_path().string();
    testsupport::ScopedEnvironment set("QUILLORA_IMAGE_UNITS_DIR", folder);
    platform::loadAllPlugIns();
    // The repeated call shows that loading again does no harm.
    platform::loadAllPlugIns();
    EXPECT_NE(platform::ImageFilter::filterWithName(QStringLiteral("MaskFromColor")), nullptr);
}

}  // namespace
