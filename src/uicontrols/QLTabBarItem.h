#pragma once

#include <QString>

class QLViewController;

// Ties a tab's title and position (counted from 1) to the view controller it shows.
class QLTabBarItem {
public:
    QLTabBarItem() = default;
    QLTabBarItem(const QString& title, QLViewController* representedObject, int tag)
        : mRepresentedObject(representedObject), mTag(tag), mTitle(title)
    {
    }

    QLViewController* representedObject() const { return mRepresentedObject; }
    void setRepresentedObject(QLViewController* object) { mRepresentedObject = object; }
    int tag() const { return mTag; }
    QString title() const { return mTitle; }
    void setTitle(const QString& title) { mTitle = title; }

private:
    QLViewController* mRepresentedObject = nullptr;
    int mTag = 0;
    QString mTitle;
};

// One page of a tab view: its bar item, label and view.
struct QLTabViewItem {
    QLTabBarItem identifier;
    QString label;
    class QWidget* view = nullptr;
};
