/*
 * Checks the folder and file names the settings report under controlled environment variables.
 * Each test sets its variables through ScopedEnvironment objects before asking for a path, so
 * results don't depend on the machine. Tests built on TranslatedResources point the resources
 * folder at a temporary one with its own strings table, while the others use literal paths or the
 * source tree.
 */
#include "model/QLAppSettings.h"

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using testsupport::ScopedEnvironment;

namespace {

// A resources folder whose strings table translates the bank and index file names.
class TranslatedResources : public testing::Test {
protected:
    // The environment variable is set before the body writes the table, which works because the
    // tests query the settings after construction has finished.
    TranslatedResources() : mResources("QUILLORA_RESOURCES_DIR", mFolder.str())
    {
        testsupport::writeFile(mFolder / "strings/Localizable.strings",
                               "\"MediaIndex.xml\" = \"MedienIndex.xml\";\n"
                               "\"WidgetIndex.xml\" = \"WidgetVerzeichnis.xml\";\n"
                               "\"placevaluecards.xml\" = \"stellenwertkarten.xml\";\n"
                               "\"QLNX User Guide.pdf\" = \"Benutzerhandbuch.pdf\";\n");
    }

    // Must stay declared before mResources: members are initialized in this order, and mResources
    // is built from mFolder.str().
    testsupport::TempDir mFolder;
    ScopedEnvironment mResources;
};

}  // namespace

TEST(AppSettings, BaseFoldersFollowTheEnvironment)
{
    // The trailing slash is deliberate input; the expected path has none, so joining with "/"
    // gives no double slash.
    ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", "/opt/ql/resources/");
    ScopedEnvironment custom("QUILLORA_CUSTOM_RESOURCES_DIR", "/srv/bank");
    EXPECT_EQ(QLAppSettings::ResourcesPath(), "/opt/ql/resources");
    EXPECT_EQ(QLAppSettings::CustomResourcesPath(), "/srv/bank");
    EXPECT_EQ(QLAppSettings::BundleResourcePath(), "/opt/ql/resources");
}

TEST(AppSettings, CustomResourcesAreInTheUsersDocuments)
{
    // Passing nullopt instead of a value exercises the fallback below the test home.
    ScopedEnvironment custom("QUILLORA_CUSTOM_RESOURCES_DIR", std::nullopt);
    EXPECT_EQ(QLAppSettings::CustomResourcesPath(), testsupport::testHome() + "/Documents/Halvern/Quillora");
}

TEST(AppSettings, UntranslatedNamesAreTheEnglishOnes)
{
    ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", QL_SOURCE_DIR "/resources");
    EXPECT_EQ(QLAppSettings::MediaIndexFile(), "MediaIndex.xml");
    EXPECT_EQ(QLAppSettings::WidgetIndexFile(), "WidgetIndex.xml");
    EXPECT_EQ(QLAppSettings::userGuideFile(), "QLNX User Guide.pdf");
    EXPECT_EQ(QLAppSettings::BankFilePath(kBankTypeSymbols), QL_SOURCE_DIR "/resources/SymbolBank/symbols.xml");
    EXPECT_EQ(QLAppSettings::MediaBankDirectory(), "Media");
    EXPECT_EQ(QLAppSettings::WidgetBankDirectory(), "Widgets");
    EXPECT_EQ(QLAppSettings::userGuideBankDirectory(), "UserGuide");
}

TEST_F(TranslatedResources, LocalisedNamesComeFromTheStringsTable)
{
    EXPECT_EQ(QLAppSettings::MediaIndexFile(), "MedienIndex.xml");
    // The custom index keeps its English name even though the table translates the same key for
    // the ordinary index.
    EXPECT_EQ(QLAppSettings::CustomMediaIndexFile(), "MediaIndex.xml");
    EXPECT_EQ(QLAppSettings::WidgetIndexFile(), "WidgetVerzeichnis.xml");
    EXPECT_EQ(QLAppSettings::userGuideFile(), "Benutzerhandbuch.pdf");
    EXPECT_EQ(QLAppSettings::englishUserGuideFile(), "QLNX User Guide.pdf");
}

TEST_F(TranslatedResources, BankFilesByType)
{
    const std::string resources = mFolder.str();
    // Only the file name is translated; the bank's folder name stays as it is.
    EXPECT_EQ(QLAppSettings::BankFilePath(kBankTypePlaceValueCards),
              resources + "/PlaceValueCardBank/stellenwertkarten.xml");
    EXPECT_EQ(QLAppSettings::BankFilePath(kBankTypeSymbols), resources + "/SymbolBank/symbols.xml");
    EXPECT_EQ(QLAppSettings::BankFilePath(kBankTypeWordBuilderCards),
              resources + "/WordBuilderCardBank/WordBuilderCards.xml");
    // Neither 3 nor -1 selects a bank file, and the answer is an empty string rather than a bare
    // folder.
    EXPECT_EQ(QLAppSettings::BankFilePath(eBankType(3)), "");
    EXPECT_EQ(QLAppSettings::BankFilePath(eBankType(-1)), "");
}
