#pragma once

#include "shell/QLAppInfo.h"

#include <QByteArray>
#include <QNetworkRequest>

#include <optional>

// The user-defaults key of the update service's address; empty by default (no check).
inline const QString kSWUpdateServerURL = QStringLiteral("SWUpdateServerURL");
// The service's action: its namespace and the operation.
inline const QString kgetLatestVersionActionName =
    QStringLiteral("http://updates.quillora.example/IUpdateCheck/GetLatestMacVersionInformation");

// The update request: a SOAP 1.1 POST whose body is the request template filled with the
// build, major, minor and revision numbers of the version.
struct QLSOAPRequest {
    QNetworkRequest request;
    QByteArray body;

    // Nothing when the address is not an absolute http or https address.
    static std::optional<QLSOAPRequest> getLatestVersionInfoRequestUsingInfoDict(const QString& serverAddress,
                                                                                 const QLVersionInfo& info);
};
