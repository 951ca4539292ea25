#pragma once

#include "shell/QLSoftwareUpdateViewController.h"
#include "shell/QLUpdateChecker.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

namespace platform {
class UserDefaults;
}

// The user-defaults key of the moment the last update request was started.
inline const QString kLastSWUpdateDate = QStringLiteral("LastSWUpdateDate");

// The weekly update check: asks the service named by "SWUpdateServerURL" for the latest
// version and, when it is newer than the running one, offers to open its download page in
// the browser. Nothing is downloaded or run.
class QLSoftwareUpdateController : public QObject, public QLSoftwareUpdateViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr qint64 kCheckIntervalSeconds = 604800;

    using Clock = std::function<QDateTime()>;

    explicit QLSoftwareUpdateController(platform::UserDefaults& defaults, QObject* parent = nullptr);

    // Tests give the moment "now" is and the request's time-out.
    void setClock(Clock clock) { mClock = std::move(clock); }
    QLUpdateChecker& checker() { return mChecker; }

    // Without an address, nothing. Within a week of the last request (a date in the future
    // counts as due), nothing. Otherwise the request starts and the date is stored first.
    void checkForUpdates();
    void queryServerForUpdates();
    // The dialog of the newer version, run modally.
    void showUpdateAvailableDialog();
    // Opens the download page.
    void updateSoftware() override;

    QString newVersion() const { return mNewVersion; }
    QString newVersionDescription() const { return mNewVersionDescription; }
    QString newVersionLocation() const { return mNewVersionLocation; }

private:
    void didReceiveReply(const std::optional<QLUpdateReply>& reply);

    platform::UserDefaults& mDefaults;
    Clock mClock;
    QLUpdateChecker mChecker;
    QString mNewVersion;
    QString mNewVersionDescription;
    QString mNewVersionLocation;
};
