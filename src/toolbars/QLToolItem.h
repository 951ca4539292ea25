#pragma once

#include "uicontrols/QLToolsItem.h"

#include <memory>

// A tool a palette shows: its tag, picture and tooltip, and whether it may be chosen and
// shows as the chosen one.
class QLToolItem : public QLToolsItem {
public:
    QImage image() const override { return mImage; }
    void setImage(const QImage& image) { mImage = image; }
    QString tooltip() const override { return mToolTip; }
    void setTooltip(const QString& tooltip) { mToolTip = tooltip; }
    int tag() const override { return mTag; }
    void setTag(int tag) { mTag = tag; }
    bool isEnabled() const override { return mIsEnabled; }
    void setIsEnabled(bool enabled) { mIsEnabled = enabled; }
    bool hasActiveState() const override { return mHasActiveState; }
    void setHasActiveState(bool active) { mHasActiveState = active; }
    int state() const override { return mState; }
    void setState(int state) override { mState = state; }

    // The item of a tool: tooltip and picture ("png") both named by the identifier.
    static std::shared_ptr<QLToolItem> forIdentifier(int tag, const QString& identifier);

private:
    QImage mImage;
    QString mToolTip;
    int mTag = 0;
    bool mIsEnabled = true;
    bool mHasActiveState = false;
    int mState = 0;
};
