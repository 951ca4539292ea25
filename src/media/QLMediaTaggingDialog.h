#pragma once

#include "platform/RegisteredService.h"

#include <QString>
#include <QStringList>

// The tagging dialog in which the teacher gives her bank item a title, a category and
// keywords. Media asks for it; the toolbars implement it and register it at start-up.
class QLMediaTaggingDialog : public platform::RegisteredService<QLMediaTaggingDialog> {
public:
    struct Fields {
        QStringList categories;
        int categoryIndex = 0;
        QString title;
        QString keywords;
        QString thumbnailPath;
    };

    virtual ~QLMediaTaggingDialog() = default;
    // Runs the dialog modally on the main thread over the fields; true when the teacher
    // confirmed, the fields then holding what she entered.
    virtual bool runTaggingDialog(Fields& fields) = 0;
};
