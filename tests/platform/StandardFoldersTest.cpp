/*
 * Checks where the application finds its resources, documents and temporary files, and how
 * strictly the temporary folders are kept private. Environment variables are overridden for the
 * length of a test, a forked child shows that temporary folders belong to one process, and a table
 * of prepared paths tries out ensurePrivateFolder(). The last test covers the names of bundled
 * resources.
 */
#include "platform/StandardFolders.h"

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::ScopedEnvironment;
namespace fs = std::filesystem;

namespace {

mode_t modeOf(const QString& path)
{
    // Looks at the path itself and does not follow a symbolic link. The mask keeps the permission
    // bits, with set-id and sticky, and drops the file type.
    struct stat info {};
    EXPECT_EQ(lstat(path.toLocal8Bit().constData(), &info), 0);
    return info.st_mode & 07777;
}

QString home()
{
    return QString::fromStdString(testsupport::testHome());
}

}  // namespace

TEST(StandardFolders, EnvironmentOverridesResourceFolders)
{
    ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", "/opt/res");
    // The trailing slash is dropped from the result, so callers can append "/name".
    ScopedEnvironment custom("QUILLORA_CUSTOM_RESOURCES_DIR", "/opt/custom/");
    EXPECT_EQ(resourcesFolder(), "/opt/res");
    EXPECT_EQ(customResourcesFolder(), "/opt/custom");
}

TEST(StandardFolders, DefaultsWithoutEnvironment)
{
    ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", std::nullopt);
    ScopedEnvironment custom("QUILLORA_CUSTOM_RESOURCES_DIR", std::nullopt);
    // The default place is not fixed here, so the test looks for a file known to be in it.
    EXPECT_TRUE(QFileInfo::exists(resourcesFolder() + "/strings/Localizable.strings")) << resourcesFolder().toStdString();
    EXPECT_EQ(documentsFolder(), home() + "/Documents");
    EXPECT_EQ(customResourcesFolder(), home() + "/Documents/Halvern/Quillora");
    EXPECT_EQ(applicationSupportFolder(), home() + "/.local/share");
}

TEST(StandardFolders, PrivateTemporaryRootIsPrivateAndStable)
{
    const QString root = privateTemporaryRoot();
    ASSERT_FALSE(root.isEmpty());
    // On disk in the cache folder, not in the memory-backed runtime folder.
    EXPECT_EQ(root, QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/tmp");
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(QFileInfo(root).ownerId(), geteuid());
    EXPECT_FALSE(QFileInfo(root).isSymLink());
    // A second call has to accept the folder the first one made.
    EXPECT_EQ(privateTemporaryRoot(), root);
}

TEST(StandardFolders, EachProcessWorksInAFolderOfItsOwnRemovedWhenItEnds)
{
    const QString own = processTemporaryFolder();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(QFileInfo(own).absolutePath(), privateTemporaryRoot());
    EXPECT_EQ(modeOf(own), 0700u);
    EXPECT_EQ(processTemporaryFolder(), own);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The parent has already asked for its folder, so the child starts with a copy of that state
    // and must still come up with a folder of its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QByteArray folder = processTemporaryFolder().toLocal8Bit();
        // A file inside means that the folder cannot be removed as an empty one.
        testsupport::writeFile(folder.toStdString() + "/file", "left by the child");
        const bool written = write(pipeEnds[1], folder.constData(), std::size_t(folder.size())) == folder.size();
        // std::exit runs the exit handlers and static destructors, which _exit would skip; the
        // folder has to be gone once the child has ended.
        std::exit(written ? 0 : 1);
    }
    // With the parent's write end closed, a child that dies without writing makes the read return
    // 0 instead of blocking for good.
    close(pipeEnds[1]);
    char buffer[4096];
    const ssize_t length = read(pipeEnds[0], buffer, sizeof buffer);
    close(pipeEnds[0]);
    int status = 0;
    // The child has to be finished before the check that its folder is gone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_GT(length, 0);
    const QString childFolder = QString::fromLocal8Bit(buffer, int(length));
    EXPECT_NE(childFolder, own);
    EXPECT_EQ(QFileInfo(childFolder).absolutePath(), privateTemporaryRoot());
    EXPECT_FALSE(QFileInfo::exists(childFolder));
    // The child's clean-up must leave the parent's folder alone.
    EXPECT_TRUE(QFileInfo(own).isDir());
}

// prepare sets up what stands at the path before the call. The name becomes part of the test's
// name, so it has to be letters and digits.
struct PrivateFolderCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    bool accepted;
};

class EnsurePrivateFolder : public testing::TestWithParam<PrivateFolderCase> {};

TEST_P(EnsurePrivateFolder, AcceptsOnlyAPrivateFolderOfTheUser)
{
    testsupport::TempDir dir;
    const fs::path path = dir / "root";
    GetParam().prepare(path);
    const QString name = QString::fromStdString(path.string());
    EXPECT_EQ(ensurePrivateFolder(name), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(modeOf(name), 0700u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnsurePrivateFolder, testing::Values(
    PrivateFolderCase{"Fresh", [](const fs::path&) {}, true},
    PrivateFolderCase{"ExistingPrivate", [](const fs::path& p) {
        fs::create_directory(p);
        fs::permissions(p, fs::perms::owner_all);
    }, true},
    PrivateFolderCase{"ReadableByOthers", [](const fs::path& p) {
        fs::create_directory(p);
        // Set after creation because the umask would take bits away from the mode given to a new
        // folder.
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    }, false},
    PrivateFolderCase{"WritableByGroup", [](const fs::path& p) {
        fs::create_directory(p);
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_write);
    }, false},
    PrivateFolderCase{"SymbolicLinkToPrivateFolder", [](const fs::path& p) {
        // The target alone would pass, so the refusal is due to the link.
        const fs::path real = p.parent_path() / "real";
        fs::create_directory(real);
        fs::permissions(real, fs::perms::owner_all);
        fs::create_directory_symlink(real, p);
    }, false},
    PrivateFolderCase{"RegularFile", [](const fs::path& p) { testsupport::writeFile(p, "x"); }, false}),
    [](const testing::TestParamInfo<PrivateFolderCase>& info) { return info.param.name; });

TEST(StandardFolders, BundleResourceNamesStayInTheBundle)
{
    EXPECT_EQ(bundleResourcesPath(kMainBundle), ":/Quillora");
    EXPECT_EQ(pathForResource(kMainBundle, "images/sample", "txt"), ":/Quillora/images/sample.txt");
    EXPECT_EQ(pathForResource(kMainBundle, "images/sample.txt"), ":/Quillora/images/sample.txt");
    // "images/../images/sample" would lead back to an existing resource and is refused all the
    // same: a ".." is not resolved, wherever it points.
    for (const QString& name : {QString(), QString("../HubMenu/x"), QString("a/../../b"), QString("/etc/passwd"),
                                QString("missing"), QString("images/../images/sample")})
        EXPECT_TRUE(pathForResource(kMainBundle, name, "txt").isEmpty()) << name.toStdString();
}
