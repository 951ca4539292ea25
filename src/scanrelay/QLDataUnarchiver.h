#pragma once
// Reads the strip file back, front to back, for the image encoder.
#include <QString>

#include <cstdio>

class QLDataUnarchiver {
public:
    QLDataUnarchiver() = default;
    explicit QLDataUnarchiver(const QString& filePath) : mFilePath(filePath) {}
    ~QLDataUnarchiver() { close(); }
    QLDataUnarchiver(const QLDataUnarchiver&) = delete;
    QLDataUnarchiver& operator=(const QLDataUnarchiver&) = delete;

    const QString& filePath() const { return mFilePath; }
    void setFilePath(const QString& path) { mFilePath = path; }

    bool open();
    bool close();
    // The number of bytes read: fewer than count at the end of the file.
    std::size_t getBytes(void* buffer, std::size_t count);
    void rewind();
    // Moves the read position on by count bytes and reports count.
    std::size_t skipBytes(std::size_t count);
    void releaseProvider() { close(); }

private:
    QString mFilePath;
    std::FILE* mFileHandle = nullptr;
};
