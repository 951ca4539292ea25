/*
 * Exercises the file helpers and the deletion queue on real files in temporary folders. The
 * helpers are called one at a time and the disk is looked at after each step. For the queue, paths
 * are added first and nothing is expected to go until DeleteCustomMedia runs, which deletes only
 * what lies inside the folder named by an environment variable. Warnings are caught through a Qt
 * message handler that keeps the latest text in a global.
 */
#include "model/QLDeletionQueue.h"
#include "model/QLFileOperations.h"

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Qt takes the handler as a plain function pointer, which cannot carry state, so the message has
// to pass through a global.
QString gLastWarning;

void recordLastWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gLastWarning = message;
}

}  // namespace

TEST(FileOperations, ExistenceOfFilesAndFolders)
{
    testsupport::TempDir dir;
    writeFile(dir / "file.txt", "x");
    EXPECT_TRUE(QLUtility::FileExists((dir / "file.txt").string()));
    // A folder counts as existing here too; only DirectoryExists tells the two apart.
    EXPECT_TRUE(QLUtility::FileExists(dir.str()));
    EXPECT_TRUE(QLUtility::DirectoryExists(dir.str()));
    EXPECT_FALSE(QLUtility::DirectoryExists((dir / "file.txt").string()));
    EXPECT_FALSE(QLUtility::DirectoryExists((dir / "missing").string()));
}

TEST(FileOperations, MissingFileIsLogged)
{
    testsupport::TempDir dir;
    const std::string missing = (dir / "missing.png").string();
    QtMessageHandler previous = qInstallMessageHandler(recordLastWarning);
    EXPECT_FALSE(QLUtility::FileExists(missing));
    // Put back before the text is compared, so that later messages go to the usual handler again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(gLastWarning.toStdString(), "No File Exists In Path " + missing);
}

TEST(FileOperations, CreateCopyAndRemove)
{
    testsupport::TempDir dir;
    const fs::path nested = dir / "a/b/c";
    QLUtility::CreateDirectory(nested.string());
    EXPECT_TRUE(fs::is_directory(nested));

    writeFile(dir / "from.txt", "new");
    QLUtility::CopyFile((dir / "from.txt").string(), (nested / "to.txt").string());
    EXPECT_EQ(readFile(nested / "to.txt"), "new");

    // The target exists already, so the copy must leave "old" in place and not overwrite it.
    writeFile(dir / "kept.txt", "old");
    QLUtility::CopyFile((dir / "from.txt").string(), (dir / "kept.txt").string());
    EXPECT_EQ(readFile(dir / "kept.txt"), "old");

    QLUtility::CopyFile((dir / "missing").string(), (dir / "nothing").string());
    EXPECT_FALSE(fs::exists(dir / "nothing"));

    QLUtility::RemoveDirectory((dir / "a").string());
    EXPECT_FALSE(fs::exists(dir / "a"));
    QLUtility::RemoveDirectory((dir / "a").string());  // already gone: no effect, no error
}

TEST(DeletionQueue, DeletesOnlyInsideTheCustomBank)
{
    testsupport::TempDir root;
    const fs::path bank = root / "bank";
    const fs::path outside = root / "outside";
    writeFile(bank / "Media/item/thumbnail.jpg", "t");
    writeFile(bank / "Media/second.png", "p");
    writeFile(outside / "precious.txt", "keep");
    // A link inside the bank whose target lies outside it, used below to reach a file that must
    // survive.
    fs::create_directory_symlink(outside, bank / "Media/link");
    testsupport::ScopedEnvironment custom("QUILLORA_CUSTOM_RESOURCES_DIR", bank.string());

    QLUtility::AddItemToDelete((bank / "Media/item").string());
    QLUtility::AddItemToDelete((bank / "Media/second.png").string());
    QLUtility::AddItemToDelete((outside / "precious.txt").string());
    // Begins with the bank's path but climbs out: Media/../.. leads back to the root, so the entry
    // means root/outside. Comparing the start of the text alone would let it through.
    QLUtility::AddItemToDelete((bank / "Media/../../outside").string());
    // Contains no ".." at all; only following the link shows that the file is outside.
    QLUtility::AddItemToDelete((bank / "Media/link/precious.txt").string());
    // The bank's own folder and the empty path must be refused as well, which is why Media is
    // still expected to stand at the end.
    QLUtility::AddItemToDelete(bank.string());
    QLUtility::AddItemToDelete("");
    QtMessageHandler previous = qInstallMessageHandler(recordLastWarning);
    QLUtility::DeleteCustomMedia();
    qInstallMessageHandler(previous);

    EXPECT_FALSE(fs::exists(bank / "Media/item"));
    EXPECT_FALSE(fs::exists(bank / "Media/second.png"));
    EXPECT_EQ(readFile(outside / "precious.txt"), "keep");
    EXPECT_TRUE(fs::is_directory(bank / "Media"));
    EXPECT_TRUE(gLastWarning.startsWith("Not deleting")) << gLastWarning.toStdString();
}

TEST(DeletionQueue, QueuedLinkGoesButNotWhatItPointsTo)
{
    testsupport::TempDir root;
    const fs::path bank = root / "bank";
    writeFile(root / "outside/precious.txt", "keep");
    fs::create_directories(bank / "Media");
    fs::create_directory_symlink(root / "outside", bank / "Media/link");
    testsupport::ScopedEnvironment custom("QUILLORA_CUSTOM_RESOURCES_DIR", bank.string());

    QLUtility::AddItemToDelete((bank / "Media/link").string());
    QLUtility::DeleteCustomMedia();

    // symlink_status looks at the link itself. A plain exists would follow it and report on the
    // target, which is meant to survive.
    EXPECT_FALSE(fs::exists(fs::symlink_status(bank / "Media/link")));
    EXPECT_EQ(readFile(root / "outside/precious.txt"), "keep");
}
