/*
 * Carries what one list row shows: two pictures, a title, a group flag and a tag, with no checks
 * between them.
 */
#pragma once

#include <QImage>
#include <QString>

// One row of the primary or the view-mode list.
class QLHubMenuItem {
public:
    const QImage& icon() const { return mIcon; }
    void setIcon(const QImage& icon) { mIcon = icon; }
    const QImage& secIcon() const { return mSecIcon; }
    void setSecIcon(const QImage& icon) { mSecIcon = icon; }
    const QString& title() const { return mTitle; }
    void setTitle(const QString& title) { mTitle = title; }
    bool isGroup() const { return mIsGroup; }
    void setIsGroup(bool group) { mIsGroup = group; }
    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

private:
    // A new item counts as a group until setIsGroup(false).
    bool mIsGroup = true;
    QImage mIcon;
    QImage mSecIcon;
    QString mTitle;
    // Stays -1 until setTag is called.
    int mTag = -1;
};
