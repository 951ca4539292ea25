/*
 * Reads a file through a C file handle; open() comes first, since without a handle getBytes()
 * returns 0 and rewind() does nothing.
 */
#include "scanrelay/QLDataUnarchiver.h"

#include <QFile>

bool QLDataUnarchiver::open()
{
    if (mFilePath.isEmpty())
        return false;
    // A second open() drops the earlier handle and starts again at the first byte.
    close();
    mFileHandle = std::fopen(QFile::encodeName(mFilePath).constData(), "rb");
    return mFileHandle != nullptr;
}

bool QLDataUnarchiver::close()
{
    if (!mFileHandle)
        return false;
    std::fclose(mFileHandle);
    mFileHandle = nullptr;
    return true;
}

std::size_t QLDataUnarchiver::getBytes(void* buffer, std::size_t count)
{
    return mFileHandle ? std::fread(buffer, 1, count, mFileHandle) : 0;
}

void QLDataUnarchiver::rewind()
{
    if (mFileHandle)
        std::rewind(mFileHandle);
}

std::size_t QLDataUnarchiver::skipBytes(std::size_t count)
{
    if (mFileHandle)
        std::fseek(mFileHandle, static_cast<long>(count), SEEK_CUR);
    return count;
}
