#pragma once
// What a scan session tells the one who asked for it.
#include <QString>
#include <QVariantMap>

// A failed step of a scan: its scan code, with "ErrorTitle" and "ErrorDescription" when they exist.
struct QLScanError {
    QString domain = QStringLiteral("TWAINErrorDomain");
    int code = 0;
    QVariantMap userInfo;
};

class SCScanDelegate {
public:
    virtual ~SCScanDelegate() = default;
    virtual void didScanComplete(const QString& /*path*/) {}
    virtual void didEncounterError(const QLScanError& /*error*/) {}
    virtual void postImagesToClient() {}
};
