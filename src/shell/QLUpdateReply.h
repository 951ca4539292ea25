#pragma once

#include "shell/QLAppInfo.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the update service's reply names in its result element
// (s:Body / GetLatestMacVersionInformationResponse / GetLatestMacVersionInformationResult):
// the version parts of "a:Version" (children "b:_Major" ...), "a:Description" and
// "a:Location", each text trimmed; the first of repeated elements counts.
struct QLUpdateReply {
    QLVersionInfo version;
    QString description;
    QString location;

    // The reply's XML; nothing when it is not well formed, carries a document type
    // declaration or has no result element. Element names are compared as written,
    // prefixes included.
    static std::optional<QLUpdateReply> fromXML(const QByteArray& data);

    // Major, then ".minor", ".build" and ".revision", each part only when present.
    QString versionInfoAsString() const;
};
