/*
 * Writes raw bytes through a C file handle: open() starts an empty file, appendData() adds to it
 * and close() ends it.
 */
#include "scanrelay/QLDataArchiver.h"

#include <QFile>

bool QLDataArchiver::open()
{
    if (mFilePath.isEmpty())
        return false;
    close();
    mFileHandle = std::fopen(QFile::encodeName(mFilePath).constData(), "wb");
    return mFileHandle != nullptr;
}

bool QLDataArchiver::appendData(const void* bytes, std::size_t count)
{
    if (!bytes || count == 0 || !mFileHandle)
        return false;
    return std::fwrite(bytes, 1, count, mFileHandle) == count;
}

bool QLDataArchiver::close()
{
    if (!mFileHandle)
        return false;
    // fclose writes out what is still buffered, so a full disk may show only here.
    const bool flushed = std::fclose(mFileHandle) == 0;
    mFileHandle = nullptr;
    return flushed;
}
