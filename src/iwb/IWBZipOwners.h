#pragma once

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstdio>
#include <memory>

// Owners of the C handles used by the container code.

struct IWBFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using IWBFileOwner = std::unique_ptr<std::FILE, IWBFileCloser>;

// A zip archive created for writing; closed when the owner goes.
class IWBZipWriterOwner {
public:
    explicit IWBZipWriterOwner(const char* path) : mZip(zipOpen(path, APPEND_STATUS_CREATE)) {}
    ~IWBZipWriterOwner() { close(); }
    IWBZipWriterOwner(const IWBZipWriterOwner&) = delete;
    IWBZipWriterOwner& operator=(const IWBZipWriterOwner&) = delete;

    zipFile get() const { return mZip; }
    explicit operator bool() const { return mZip != nullptr; }
    // Writes the central directory; minizip's code.
    int close()
    {
        int status = mZip ? zipClose(mZip, nullptr) : ZIP_OK;
        mZip = nullptr;
        return status;
    }

private:
    zipFile mZip;
};

// A zip archive opened for reading.
class IWBUnzipOwner {
public:
    explicit IWBUnzipOwner(const char* path) : mZip(unzOpen64(path)) {}
    ~IWBUnzipOwner()
    {
        if (mZip)
            unzClose(mZip);
    }
    IWBUnzipOwner(const IWBUnzipOwner&) = delete;
    IWBUnzipOwner& operator=(const IWBUnzipOwner&) = delete;

    unzFile get() const { return mZip; }
    explicit operator bool() const { return mZip != nullptr; }

private:
    unzFile mZip;
};

// The current entry of an open archive, opened for reading; closed when the owner goes.
class IWBCurrentEntryOwner {
public:
    explicit IWBCurrentEntryOwner(unzFile zip) : mZip(zip) {}
    ~IWBCurrentEntryOwner() { close(); }
    IWBCurrentEntryOwner(const IWBCurrentEntryOwner&) = delete;
    IWBCurrentEntryOwner& operator=(const IWBCurrentEntryOwner&) = delete;

    int open(const char* password)
    {
        int status = password ? unzOpenCurrentFilePassword(mZip, password) : unzOpenCurrentFile(mZip);
        mOpen = status == UNZ_OK;
        return status;
    }
    // minizip's code; a CRC mismatch shows here once the entry was read to its end.
    int close()
    {
        int status = mOpen ? unzCloseCurrentFile(mZip) : UNZ_OK;
        mOpen = false;
        return status;
    }

private:
    unzFile mZip;
    bool mOpen = false;
};
