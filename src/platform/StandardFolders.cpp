/*
 * Finds the folders the program reads from and makes the ones it writes temporary files to.
 * Resource folders can be set by environment variables, which are read on each call and win over
 * the built-in choice. Temporary folders build on each other: a private root under the user's
 * cache folder, then one folder per process inside it. A failure there is passed on as an empty
 * path, which callers must check.
 */
#include "platform/StandardFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// An unset variable gives an empty string, which callers take as not set. "/data/" becomes
// "/data", so names can be joined with one slash.
QString environmentFolder(const char* name)
{
    return QDir::cleanPath(qEnvironmentVariable(name));
}

// The mask covers all group and other permissions: 0700 passes, while 0750 leaves 050 and fails.
bool isPrivateFolderOfUser(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

QString makeUniquePrivateFolder(const QString& pattern)
{
    // mkdtemp() writes the chosen name over the X's, so it needs this writable copy, which then
    // holds the result. The folder is made with mode 0700.
    QByteArray name = QFile::encodeName(pattern);
    if (!mkdtemp(name.data()))
        return {};
    return QFile::decodeName(name);
}

QString findPrivateTemporaryRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        qWarning("cannot create the cache folder %s", qPrintable(cache));
        return {};
    }
    const QString shared = cache + QStringLiteral("/tmp");
    if (ensurePrivateFolder(shared))
        return shared;
    qWarning("%s is not a private folder of this user; using a fresh one", qPrintable(shared));
    const QString fresh = makeUniquePrivateFolder(cache + QStringLiteral("/tmp-XXXXXX"));
    if (fresh.isEmpty())
        qWarning("cannot create a private temporary folder under %s", qPrintable(cache));
    return fresh;
}

// The folder of the process that made it; removed when that process ends, never by a forked
// child that inherited it.
class ProcessFolder {
public:
    ~ProcessFolder()
    {
        if (mOwner == getpid() && !mPath.isEmpty()) {
            // With an error code a failed removal is reported here instead of thrown out of the
            // destructor.
            std::error_code ignored;
            std::filesystem::remove_all(QFile::encodeName(mPath).toStdString(), ignored);
        }
    }

    QString path()
    {
        const std::lock_guard lock(mMutex);
        // The owner starts as 0, which is no process's own number, so the first call makes the
        // folder. A forked child sees its parent's number and makes its own. The owner is set
        // first, so after a failure the empty path stays for this process.
        if (mOwner != getpid()) {
            mOwner = getpid();
            const QString root = privateTemporaryRoot();
            mPath = root.isEmpty() ? QString()
                                   : makeUniquePrivateFolder(root + '/' + QString::number(mOwner) + "-XXXXXX");
        }
        return mPath;
    }

private:
    std::mutex mMutex;
    pid_t mOwner = 0;
    QString mPath;
};

}  // namespace

QString resourcesFolder()
{
    const QString fromEnvironment = environmentFolder("QUILLORA_RESOURCES_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Looked up once: every localized string asks for this folder.
    static const QString builtIn = QFileInfo(QStringLiteral(QL_INSTALLED_DATA_DIR)).isDir()
        ? QStringLiteral(QL_INSTALLED_DATA_DIR)
        : QStringLiteral(QL_SOURCE_RESOURCES_DIR);
    return builtIn;
}

QString customResourcesFolder()
{
    const QString fromEnvironment = environmentFolder("QUILLORA_CUSTOM_RESOURCES_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return documentsFolder() + QStringLiteral("/Halvern/Quillora");
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool ensurePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // An existing name is no failure yet: the checks below decide whether it will do. Only the
    // last folder of the path is created, so its parent must exist.
    if (mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Opened without following links, so what is checked is what the name refers to.
    const int fd = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool ok = fstat(fd, &info) == 0 && isPrivateFolderOfUser(info);
    close(fd);
    return ok;
}

QString privateTemporaryRoot()
{
    // Looked up once, so the root stays the same for the whole run, and so does an empty result.
    static const QString root = findPrivateTemporaryRoot();
    return root;
}

QString processTemporaryFolder()
{
    static ProcessFolder folder;
    return folder.path();
}

QString bundleResourcesPath(const QString& bundle)
{
    return QStringLiteral(":/") + bundle;
}

QString pathForResource(const QString& bundle, const QString& name, const QString& type)
{
    // Keeps the lookup inside the bundle. Only a whole ".." component is refused, so a name such
    // as "a..b" is allowed.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.split('/').contains(QStringLiteral("..")))
        return {};
    // For example "Main", "icon" and "png" give ":/Main/icon.png", a path in Qt's resource system.
    QString path = bundleResourcesPath(bundle) + '/' + name;
    if (!type.isEmpty())
        path += '.' + type;
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace platform
