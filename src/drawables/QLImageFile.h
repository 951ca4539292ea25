#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Image files as canvas objects read them, under the allocation limit of archived images:
// the pixel size from the header at once, the pixels on a worker thread. Every failure
// is one log line naming the file.
namespace QLImageFile {

// Invalid when the file is not a readable image or would decode beyond the limit.
QSize pixelSize(const QString& path);
// Null when the pixels cannot be read.
QImage decode(const QString& path);
// Decodes on a worker thread and hands the result (null on failure) to done by a queued
// call on the application's thread; the caller never waits.
void decodeInBackground(const QString& path, std::function<void(const QImage&)> done);

// What decodeInBackground runs on the worker; an empty function restores decode.
using Decoder = std::function<QImage(const QString&)>;
void setDecoder(Decoder decoder);

}  // namespace QLImageFile
