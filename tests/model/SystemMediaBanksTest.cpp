/*
 * Checks how media banks are found below a resources folder: which subfolders count, which index
 * file is read and where the title comes from. The tests write small folder trees into a temporary
 * directory, call QLUtility::mediaPathsInSystemBank and compare plain rows copied from the banks.
 * Qt warnings are collected in a file-wide list during the call, so that the logging can be
 * checked as well.
 */
#include "model/QLMediaBank.h"
#include "model/QLSystemMediaBanks.h"

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <memory>

using testsupport::writeFile;

namespace {

// Global because a Qt message handler is a plain function with no context argument. listBanks()
// empties it before each listing, so it holds the warnings of the latest one.
QStringList gWarnings;

void recordWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gWarnings.append(message);
}

// Holds copies of a bank's values, so that they can be compared and printed after the bank is
// deleted.
struct BankRow {
    std::string displayName;
    std::string rootFolder;
    bool systemBank;
    bool operator==(const BankRow&) const = default;
};

void PrintTo(const BankRow& row, std::ostream* out)
{
    *out << row.displayName << " @ " << row.rootFolder << (row.systemBank ? " (system)" : "");
}

// A resources folder with a strings table that translates the index name.
class SystemMediaBanks : public testing::Test {
protected:
    SystemMediaBanks() : mResourcesFolder("QUILLORA_RESOURCES_DIR", mResources.str())
    {
        writeFile(mResources / "strings/Localizable.strings",
                  "\"MediaIndex.xml\" = \"MedienIndex.xml\";\n\"SystemMediaBank\" = \"Systemmedien\";\n");
    }

    std::vector<BankRow> listBanks()
    {
        gWarnings.clear();
        QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        std::unique_ptr<QLList<QLMediaBank*>> banks = QLUtility::mediaPathsInSystemBank(mResources.str() + "/");
        // The old handler comes back right after the call, so that only messages from the listing
        // are collected.
        qInstallMessageHandler(previous);
        std::vector<BankRow> rows;
        for (QLMediaBank* bank : *banks) {
            rows.push_back({bank->displayName(), bank->rootFolder(), bank->isSystemBank()});
            // The returned pointer frees the list but not the banks in it, so each one is deleted
            // once its values are copied.
            delete bank;
        }
        return rows;
    }

    std::string folder(const std::string& name) const { return mResources.str() + "/" + name; }

    // Must stay declared before the environment member: members are built in this order, and the
    // constructor passes this folder's path on to it.
    testsupport::TempDir mResources;
    testsupport::ScopedEnvironment mResourcesFolder;
};

}  // namespace

TEST_F(SystemMediaBanks, ListsTheMediaFoldersWithTheirTitles)
{
    // The strings table turns the index name into MedienIndex.xml. Media has only the untranslated
    // file, which still serves, and its missing Name is filled from the SystemMediaBank entry.
    // MediaX has both files and the translated one wins. OtherMedia and media-lower hold a good
    // index but are left out, as a folder name must begin with "Media", case included. MediaEmpty
    // has no index and is passed over without a warning.
    writeFile(mResources / "Media/MediaIndex.xml", "<MediaIndex><Category/></MediaIndex>");
    writeFile(mResources / "MediaX/MedienIndex.xml", "<MediaIndex Name=\"Science &amp; Nature\"/>");
    writeFile(mResources / "MediaX/MediaIndex.xml", "<MediaIndex Name=\"Not this one\"/>");
    writeFile(mResources / "Widgets/WidgetIndex.xml", "<WidgetIndex Name=\"Widgets\"/>");
    writeFile(mResources / "OtherMedia/MediaIndex.xml", "<MediaIndex Name=\"Other\"/>");
    writeFile(mResources / "MediaEmpty/readme.txt", "no index here");
    writeFile(mResources / "media-lower/MediaIndex.xml", "<MediaIndex Name=\"Lower\"/>");

    EXPECT_EQ(listBanks(), (std::vector<BankRow>{{"Systemmedien", folder("Media"), true},
                                                 {"Science & Nature", folder("MediaX"), true}}));
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join('\n').toStdString();
}

TEST_F(SystemMediaBanks, UnreadableIndexesAreLoggedAndSkipped)
{
    // An unclosed tag, an empty file and a root with neither Name nor children cost one warning
    // each, and the good folder is still listed.
    writeFile(mResources / "MediaBroken/MediaIndex.xml", "<MediaIndex Name=\"Broken\"");
    writeFile(mResources / "MediaEmptyFile/MediaIndex.xml", "");
    writeFile(mResources / "MediaNoName/MediaIndex.xml", "<MediaIndex/>");
    writeFile(mResources / "MediaGood/MediaIndex.xml", "<MediaIndex Name=\"Good\"/>");

    EXPECT_EQ(listBanks(), (std::vector<BankRow>{{"Good", folder("MediaGood"), true}}));
    EXPECT_EQ(gWarnings, (QStringList{
                             QString::fromStdString("Media bank file parsing failed for path: "
                                                    + folder("MediaBroken/MediaIndex.xml")),
                             QString::fromStdString("Media bank file parsing failed for path: "
                                                    + folder("MediaEmptyFile/MediaIndex.xml")),
                             QString::fromStdString("Media bank file parsing failed for path: "
                                                    + folder("MediaNoName/MediaIndex.xml")),
                         }));
}

TEST_F(SystemMediaBanks, MissingFolderGivesAnEmptyList)
{
    // The result is used without a null check: a missing folder still has to give a list.
    EXPECT_TRUE(QLUtility::mediaPathsInSystemBank(mResources.str() + "/absent/")->Count() == 0);
}
