#pragma once

#include "platform/RegisteredService.h"

#include <QString>
#include <QVariantMap>

// Where the page factory finds a web widget's media information by its media identifier:
// the widget bank of the open lesson ("MediaPath", "ThumbnailPath", "Id" and others). The
// shell implements it and registers it; without one, widgets open with no information.
class QLMediaInfoSource : public platform::RegisteredService<QLMediaInfoSource> {
public:
    virtual ~QLMediaInfoSource() = default;

    // Empty when no bank holds the identifier.
    virtual QVariantMap mediaInfoWithUUID(const QString& identifier) const = 0;
};
