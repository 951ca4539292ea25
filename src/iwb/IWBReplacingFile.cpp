/*
 * Writes a replacement for a file without touching the file itself until the commit. The
 * constructor tries a nameless file first and falls back to a named one beside the target; either
 * way the caller writes through the path it is given. The descriptor tells the two cases apart
 * later: it stays open for a nameless file and is -1 for a named one. The commit flushes the data,
 * gives a nameless file a temporary name, renames that over the target and then clears away
 * leftovers.
 */
#include "iwb/IWBReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounds the retries when a random name is already taken.
constexpr int kNameAttempts = 64;
constexpr std::string_view kSuffix = ".tmp-";
constexpr std::string_view kSuffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kSuffixLength = 8;

std::string randomName(const std::string& target)
{
    // One generator per thread, seeded once, so that threads share no generator state.
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> digit(0, kSuffixDigits.size() - 1);
    std::string name = target + std::string(kSuffix);
    for (std::size_t index = 0; index < kSuffixLength; ++index)
        name += kSuffixDigits[digit(generator)];
    return name;
}

// Whether `name` is one of our temporary names for the target `base` (file names only).
bool isTemporaryNameFor(const std::string& name, const std::string& base)
{
    // For the base "a.iwb" the name "a.iwb.tmp-0k3x9qzt" matches; a shorter or longer ending, or
    // one with a capital letter, does not.
    const std::string prefix = base + std::string(kSuffix);
    return name.size() == prefix.size() + kSuffixLength && name.compare(0, prefix.size(), prefix) == 0
           && name.find_first_not_of(kSuffixDigits, prefix.size()) == std::string::npos;
}

// A bare file name has an empty parent path, which stands for the current folder and cannot be
// opened as it is.
std::string folderOf(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Our own regular files under the target's temporary names, left by saves that never ended.
void removeStaleTemporaryFiles(const std::string& target)
{
    namespace fs = std::filesystem;
    const std::string base = fs::path(target).filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        // lstat does not follow links, so a symbolic link with a matching name is not a regular
        // file here and stays.
        struct stat info;
        const std::string path = entry->path().string();
        if (isTemporaryNameFor(entry->path().filename().string(), base) && lstat(path.c_str(), &info) == 0
            && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            std::remove(path.c_str());
    }
}

// Leaves the creation permissions alone when the target does not exist yet. The mask keeps the
// permission bits, with set-id and sticky, and drops the file type.
void takeTargetPermissions(int descriptor, const std::string& target)
{
    struct stat info;
    if (stat(target.c_str(), &info) == 0)
        fchmod(descriptor, info.st_mode & 07777);
}

}  // namespace

IWBReplacingFile::IWBReplacingFile(std::string targetPath) : mTargetPath(std::move(targetPath))
{
    if (!mTargetPath.empty() && !createUnnamed())
        createNamed();
}

IWBReplacingFile::~IWBReplacingFile()
{
    if (mDescriptor >= 0)
        close(mDescriptor);
    else if (!mPath.empty())
        std::remove(mPath.c_str());
}

// The file is opened in the target's folder so that it lies on the same file system, as linkat and
// rename both require.
bool IWBReplacingFile::createUnnamed()
{
    // Created with the default permissions; the target's own ones replace them.
    mDescriptor = open(folderOf(mTargetPath).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (mDescriptor < 0)
        return false;
    takeTargetPermissions(mDescriptor, mTargetPath);
    mPath = "/proc/self/fd/" + std::to_string(mDescriptor);
    // The path works only where /proc is mounted; otherwise the nameless file is dropped and the
    // constructor turns to a named one.
    if (access(mPath.c_str(), W_OK) == 0)
        return true;
    close(mDescriptor);
    mDescriptor = -1;
    mPath.clear();
    return false;
}

bool IWBReplacingFile::createNamed()
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = randomName(mTargetPath);
        // O_EXCL makes the call fail when the name exists, so no other file is opened or
        // overwritten; only that failure is worth another name.
        int descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        takeTargetPermissions(descriptor, mTargetPath);
        // Closed at once because the caller opens the file by its path, and a descriptor of -1
        // marks the named case.
        close(descriptor);
        mPath = candidate;
        mNamedPath = candidate;
        return true;
    }
    return false;
}

bool IWBReplacingFile::linkUnnamed()
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        mNamedPath = randomName(mTargetPath);
        // The path under /proc is a symbolic link to the open file, so the flag is needed to link
        // the file rather than the link. A temporary name is used because linkat refuses one that
        // exists, while rename replaces it.
        if (linkat(AT_FDCWD, mPath.c_str(), AT_FDCWD, mNamedPath.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    mNamedPath.clear();
    return false;
}

// On failure the new file is kept until the object goes; after success the path is empty, so a
// second call returns false.
bool IWBReplacingFile::commit()
{
    if (mPath.empty())
        return false;
    const int descriptor = mDescriptor >= 0 ? mDescriptor : open(mPath.c_str(), O_RDONLY | O_CLOEXEC);
    // Flushed before the rename, so that the target's name does not come to stand for data not yet
    // on the disk.
    const bool flushed = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0 && descriptor != mDescriptor)
        close(descriptor);
    if (!flushed || (mDescriptor >= 0 && !linkUnnamed()))
        return false;
    if (std::rename(mNamedPath.c_str(), mTargetPath.c_str()) != 0) {
        // A nameless file has just been given this name and would leave it behind; a named one is
        // removed by the destructor through its path.
        if (mDescriptor >= 0)
            std::remove(mNamedPath.c_str());
        return false;
    }
    if (mDescriptor >= 0) {
        close(mDescriptor);
        mDescriptor = -1;
    }
    // Keeps the destructor from removing anything, since the new file now bears the target's name.
    mPath.clear();
    removeStaleTemporaryFiles(mTargetPath);
    return true;
}
