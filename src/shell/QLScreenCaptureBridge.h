#pragma once

#include "platform/NotificationCenter.h"

namespace platform {
class DistributedCenter;
}

// The bridge between an outside screen-capture program and the open lessons, over the
// distributed centre. The program puts its picture on the clipboard and posts
// "screenCaptured": with one lesson open the picture goes into it at once; with two or more
// the program is asked to choose
// by "displayAlertDialog" {"docs": the lessons' names in order}, and its answer
// "documentSelected" {"docID": the index of the chosen name} inserts into that lesson.
// A negative, out-of-range or non-numeric index inserts nothing.
class QLScreenCaptureBridge {
public:
    explicit QLScreenCaptureBridge(platform::DistributedCenter& center);

    void insertCapturedScreenshot();
    void selectedDocument(const platform::Notification& notification);

private:
    platform::DistributedCenter& mCenter;
    platform::ObserverToken mCaptured;
    platform::ObserverToken mSelected;
};
