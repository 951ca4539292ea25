#pragma once

#include <QMap>
#include <QString>

// The four parts of a version under their keys, for the running version and in the update
// service's reply.
inline const QString kSOAPRequset_MajorKey = QStringLiteral("_Major");
inline const QString kSOAPRequset_MinorKey = QStringLiteral("_Minor");
inline const QString kSOAPRequset_BuildKey = QStringLiteral("_Build");
inline const QString kSOAPRequset_RevisionKey = QStringLiteral("_Revision");

using QLVersionInfo = QMap<QString, QString>;

// The running version: the application's version text "major.minor.build.revision", a
// missing part being "0".
class QLAppInfo {
public:
    static QLAppInfo& SharedQLAppInfo();

    QLVersionInfo versionInfo() const;
    // The version as shown to the teacher.
    QString shortVersionString() const;
    // The running version against the given one, part by part as integers (a missing part
    // is 0): -1 when the running version is older, 0 equal, 1 newer.
    int compareAppVersionInfoWithVersion(const QLVersionInfo& other) const;

    // The integer a version part reads as: its leading digits after white space, else 0.
    static int intValue(const QString& part);

private:
    QLAppInfo() = default;
};
