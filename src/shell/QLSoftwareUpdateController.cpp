/*
 * Asks the update server for the latest version, at most once per interval, and offers a newer one
 * in a dialog. checkForUpdates decides whether a query is due, didReceiveReply stores and tests
 * the answer, and updateSoftware opens the stored web address. The dialog and updateSoftware read
 * the members that the last usable reply filled.
 */
#include "shell/QLSoftwareUpdateController.h"

#include "platform/LocalizedString.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DesktopOpener.h"
#include "shell/QLSOAPRequest.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLWebsiteAddress.h"

QLSoftwareUpdateController::QLSoftwareUpdateController(platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent), mDefaults(defaults), mClock([] { return QDateTime::currentDateTimeUtc(); })
{
}

void QLSoftwareUpdateController::checkForUpdates()
{
    // Without a server address there is no check, and the stored date stays untouched.
    if (mDefaults.stringValue(kSWUpdateServerURL).isEmpty())
        return;
    const QDateTime now = mClock();
    const QDateTime last = mDefaults.value(kLastSWUpdateDate).toDateTime();
    // A date after now (the clock was set back) would stop the check for ever.
    if (last.isValid() && last <= now && last.secsTo(now) <= kCheckIntervalSeconds)
        return;
    queryServerForUpdates();
    // Stored without waiting for the reply, so a query that fails also counts and the next one
    // waits for the interval.
    mDefaults.setValue(kLastSWUpdateDate, now);
    mDefaults.synchronize();
}

void QLSoftwareUpdateController::queryServerForUpdates()
{
    mChecker.fetchLatestVersoinInfo(mDefaults.stringValue(kSWUpdateServerURL), QLAppInfo::SharedQLAppInfo().versionInfo(),
                                    [this](const std::optional<QLUpdateReply>& reply) { didReceiveReply(reply); });
}

void QLSoftwareUpdateController::didReceiveReply(const std::optional<QLUpdateReply>& reply)
{
    if (!reply || reply->versionInfoAsString().isEmpty())
        return;
    mNewVersion = reply->versionInfoAsString();
    mNewVersionDescription = reply->description;
    mNewVersionLocation = reply->location;
    // Only a web page is offered: any other location ("file:", "javascript:") is no answer.
    if (webAddress(mNewVersionLocation).isEmpty())
        return;
    // Below zero means the running version is older. The queued call opens the modal dialog from
    // the event loop, after the reply handler has returned.
    if (QLAppInfo::SharedQLAppInfo().compareAppVersionInfoWithVersion(reply->version) < 0)
        QMetaObject::invokeMethod(this, &QLSoftwareUpdateController::showUpdateAvailableDialog, Qt::QueuedConnection);
}

void QLSoftwareUpdateController::showUpdateAvailableDialog()
{
    QLSoftwareUpdateViewController content;
    content.setDelegate(this);
    content.setVersion(QLAppInfo::SharedQLAppInfo().shortVersionString());
    if (!mNewVersion.isEmpty())
        content.setNewVersion(mNewVersion);
    runModalDialog(content, platform::localizedString(QStringLiteral("UPDATE_AVAILABLE")));
}

void QLSoftwareUpdateController::updateSoftware()
{
    // Tested again because didReceiveReply stores the location before it tests it, so a refused
    // one can still be here.
    if (const QUrl location = webAddress(mNewVersionLocation); !location.isEmpty())
        platform::openWebAddress(location);
}
