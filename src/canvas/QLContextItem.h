#pragma once

#include "canvas/QLAcceleratorItem.h"

// One entry of the context menu of the objects on a page, built by the tool layer. A new
// item is a disabled top-level command with nothing set.
class QLContextItem : public QLAcceleratorItem {
public:
    static constexpr int kIconSide = 32;

    QString title() const override { return mTitle; }
    void setTitle(const QString& title) { mTitle = title; }
    // Always a 32 x 32 rendition of the image set, never that image itself.
    QImage icon() const override { return mIcon; }
    // A null image clears the icon; setting the stored icon again keeps it.
    void setIcon(const QImage& image);
    QString tooltip() const override { return mTooltip; }
    void setTooltip(const QString& tooltip) { mTooltip = tooltip; }
    int tag() const override { return mTag; }
    void setTag(int tag) { mTag = tag; }
    int level() const override { return mLevel; }
    void setLevel(int level) { mLevel = level; }
    bool enabled() const override { return mEnabled; }
    void setEnabled(bool enabled) override { mEnabled = enabled; }
    bool isGroup() const override { return mIsGroup; }
    void setIsGroup(bool group) { mIsGroup = group; }
    QLAcceleratorItems elements() const override { return mElements; }
    void setElements(QLAcceleratorItems elements) { mElements = std::move(elements); }
    std::function<void()> invocation() const override { return mInvocation; }
    void setInvocation(std::function<void()> invocation) { mInvocation = std::move(invocation); }

private:
    int mLevel = 0;
    bool mIsGroup = false;
    bool mEnabled = false;
    QImage mIcon;
    QString mTitle;
    QString mTooltip;
    int mTag = 0;
    std::function<void()> mInvocation;
    QLAcceleratorItems mElements;
};
