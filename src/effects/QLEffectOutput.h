#pragma once

#include <QImage>

#include <mutex>
#include <tuple>
#include <utility>

// The effect's output picture, read by the page cache's thread while the main thread renders
// the next one: every access under the lock, readers get their own reference.
class QLEffectOutput {
public:
    QLEffectOutput() = default;
    QLEffectOutput(const QLEffectOutput& other) { std::tie(mImage, mOutset) = other.imageWithOutset(); }
    QLEffectOutput& operator=(const QLEffectOutput&) = delete;

    QImage image() const
    {
        std::lock_guard lock(mMutex);
        return mImage;
    }
    // The picture with how far it reaches beyond the object's bounds on every side.
    std::pair<QImage, double> imageWithOutset() const
    {
        std::lock_guard lock(mMutex);
        return {mImage, mOutset};
    }
    void setImage(QImage image, double outset)
    {
        std::lock_guard lock(mMutex);
        mImage.swap(image);
        mOutset = outset;
    }

private:
    mutable std::mutex mMutex;
    QImage mImage;
    double mOutset = 0.0;
};
