#pragma once
// Writes a scan's strips, one after the other, into the raw strip file.
#include <QString>

#include <cstdio>

class QLDataArchiver {
public:
    QLDataArchiver() = default;
    explicit QLDataArchiver(const QString& filePath) : mFilePath(filePath) {}
    ~QLDataArchiver() { close(); }
    QLDataArchiver(const QLDataArchiver&) = delete;
    QLDataArchiver& operator=(const QLDataArchiver&) = delete;

    const QString& filePath() const { return mFilePath; }
    void setFilePath(const QString& path) { mFilePath = path; }

    // Opens the file empty; false without a path or when it cannot be opened.
    bool open();
    // True only when every byte was written; false for no bytes or a closed file.
    bool appendData(const void* bytes, std::size_t count);
    bool close();

private:
    QString mFilePath;
    std::FILE* mFileHandle = nullptr;
};
