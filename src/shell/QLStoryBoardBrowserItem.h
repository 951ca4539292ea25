#pragma once

#include <QImage>
#include <QString>

class QLPageBrowserController;

// One thumbnail of a page browser: what its item view shows and which of its buttons work.
struct QLStoryBoardBrowserItem {
    QImage icon;
    QString name;
    QString mediaIdentifier;
    // A placeholder past the last page: the whole item view is hidden.
    bool hideView = false;
    int mediaIndex = -1;
    bool hideControls = true;
    bool enableAdd = true;
    bool enableRemove = true;
    bool enableCut = true;
    bool enableCopy = true;
    bool enablePaste = false;
    // The icon is a plain sheet until the page's thumbnail is made.
    bool needsThumbnail = false;
    QLPageBrowserController* delegate = nullptr;
};
