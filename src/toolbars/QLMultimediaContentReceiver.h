#pragma once

#include <QStringList>

// What a lesson hands its multimedia toolbar: files to add to the custom media bank, which
// the toolbar adds on a thread of its own. The multimedia toolbar implements it.
class QLMultimediaContentReceiver {
public:
    virtual ~QLMultimediaContentReceiver() = default;
    virtual void addContentToMultimedia(const QStringList& paths) = 0;
};
