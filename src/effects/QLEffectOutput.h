#pragma once

#include <QImage>

#include <mutex>

// The effect's output picture, read by the page cache's thread while the main thread renders
// the next one: every access under the lock, readers get their own reference.
class QLEffectOutput {
public:
    QLEffectOutput() = default;
    QLEffectOutput(const QLEffectOutput& other) : mImage(other.image()) {}
    QLEffectOutput& operator=(const QLEffectOutput&) = delete;

    QImage image() const
    {
        std::lock_guard lock(mMutex);
        return mImage;
    }
    void setImage(QImage image)
    {
        std::lock_guard lock(mMutex);
        mImage.swap(image);
    }

private:
    mutable std::mutex mMutex;
    QImage mImage;
};
