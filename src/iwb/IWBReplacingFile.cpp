#include "iwb/IWBReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 64;

std::string randomSuffix(std::mt19937& generator)
{
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<int> digit(0, int(sizeof kDigits) - 2);
    std::string suffix = ".tmp-";
    for (int index = 0; index < 8; ++index)
        suffix += kDigits[digit(generator)];
    return suffix;
}

bool flushToDisk(const std::string& path)
{
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool flushed = fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

}  // namespace

IWBReplacingFile::IWBReplacingFile(std::string targetPath) : mTargetPath(std::move(targetPath))
{
    if (mTargetPath.empty())
        return;
    std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = mTargetPath + randomSuffix(generator);
        // Created with the default permissions; the target's own ones replace them.
        int descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        struct stat target;
        if (stat(mTargetPath.c_str(), &target) == 0)
            fchmod(descriptor, target.st_mode & 07777);
        close(descriptor);
        mPath = candidate;
        return;
    }
}

IWBReplacingFile::~IWBReplacingFile()
{
    if (!mPath.empty())
        std::remove(mPath.c_str());
}

bool IWBReplacingFile::commit()
{
    if (mPath.empty() || !flushToDisk(mPath) || std::rename(mPath.c_str(), mTargetPath.c_str()) != 0)
        return false;
    mPath.clear();
    return true;
}
