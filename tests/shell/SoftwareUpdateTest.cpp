#include "DelegateFixture.h"
#include "support/UpdateServer.h"

#include "platform/LocalizedString.h"
#include "platform/gui/DesktopOpener.h"
#include "shell/QLAppInfo.h"
#include "shell/QLSOAPRequest.h"
#include "shell/QLSoftwareUpdateController.h"
#include "shell/QLUpdateReply.h"
#include "support/WaitFor.h"
#include "toolbars/QLModalDialog.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

using testsupport::AlertScript;

// Keeps the silent-server case short, since no answer comes to end that check sooner. The limit is
// set on the fixture's own controller, not on the one the application delegate creates.
constexpr int kShortTimeoutMs = 300;

// A service reply naming that version (its parts as written, XML included), the location
// and a description.
QByteArray replyWith(const QString& versionParts,
                     const QString& location = QStringLiteral("https://updates.quillora.example/download"))
{
    // The two-argument arg() fills both markers in one pass, so a percent sign inside a value is
    // not taken for a marker. versionParts goes in unescaped, which lets a test leave out, repeat
    // or pad elements; angle brackets meant as text must already be written as entities.
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">
  <s:Body>
    <GetLatestMacVersionInformationResponse xmlns="http://updates.quillora.example/">
      <GetLatestMacVersionInformationResult xmlns:a="http://a" xmlns:b="http://b">
        <a:Description>Faster pages</a:Description>
        <a:Location>%2</a:Location>
        <a:Version>%1</a:Version>
      </GetLatestMacVersionInformationResult>
    </GetLatestMacVersionInformationResponse>
  </s:Body>
</s:Envelope>)")
        .arg(versionParts, location)
        .toUtf8();
}

// The texts go in exactly as given, spaces and line breaks included, so any trimming is left to
// the code under test.
QString parts(const char* major, const char* minor, const char* build, const char* revision)
{
    return QStringLiteral("<b:_Major>%1</b:_Major><b:_Minor>%2</b:_Minor><b:_Build>%3</b:_Build>"
                          "<b:_Revision>%4</b:_Revision>")
        .arg(QLatin1String(major), QLatin1String(minor), QLatin1String(build), QLatin1String(revision));
}

class SoftwareUpdate : public DelegateFixture {
protected:
    // The application version belongs to the whole process, so the old value is kept for TearDown.
    // It is replaced before the controller is built. The opener returns true, as if the desktop
    // had accepted the address.
    void SetUp() override
    {
        DelegateFixture::SetUp();
        mVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.1.0.35"));
        mController = std::make_unique<QLSoftwareUpdateController>(*mDefaults);
        mController->checker().setTimeout(kShortTimeoutMs);
        platform::setFileOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture but is held outside it, so it must be cleared before
        // the fixture goes. The controller was built on the fixture's defaults and is therefore
        // destroyed before the base class tears down.
        platform::setFileOpener({});
        mController.reset();
        QCoreApplication::setApplicationVersion(mVersion);
        DelegateFixture::TearDown();
    }

    // Checks against the server and waits until its answer has been handled.
    void checkAgainst(const QString& address)
    {
        // When no request is due, isChecking() is already false and the wait ends at once, so
        // callers look at server.connections to learn whether one was made. The final
        // processEvents() delivers what the end of the check may have left queued. A failed ASSERT
        // here leaves this helper, not the calling test.
        mDefaults->setValue(kSWUpdateServerURL, address);
        mController->checkForUpdates();
        ASSERT_TRUE(waitFor([this] { return !mController->checker().isChecking(); }));
        QCoreApplication::processEvents();
    }

    QStringList dialogs() const
    {
        // Filtering by layout keeps other alerts of the application out of the count.
        QStringList titles;
        for (const testsupport::ShownAlert& shown : mAlerts.shown())
            if (shown.layout == QLatin1String("QLSoftwareUpdateView"))
                titles << shown.title;
        return titles;
    }

    QString mVersion;
    std::unique_ptr<QLSoftwareUpdateController> mController;
    QList<QUrl> opened;
};

TEST_F(SoftwareUpdate, ThePostCarriesTheActionTheTypeAndTheRunningVersion)
{
    // The reply names the running version itself, so no dialog gets in the way of looking at the
    // request.
    UpdateServer server(replyWith(parts("2", "1", "0", "35")));
    checkAgainst(server.address());
    ASSERT_EQ(server.heads.size(), 1);
    const QByteArray head = server.heads.first();
    EXPECT_TRUE(head.startsWith("POST /UpdateCheck.svc HTTP/1.1")) << head.constData();
    EXPECT_TRUE(head.contains("SOAPAction: " + kgetLatestVersionActionName.toUtf8())) << head.constData();
    EXPECT_TRUE(head.contains("Content-Type: text/xml; charset=utf-8")) << head.constData();
    const QByteArray body = server.bodies.first();
    for (const char* filled : {"<b:_Build>0</b:_Build>", "<b:_Major>2</b:_Major>", "<b:_Minor>1</b:_Minor>",
                               "<b:_Revision>35</b:_Revision>"})
        EXPECT_TRUE(body.contains(filled)) << filled;
    EXPECT_FALSE(body.contains("%@"));
}

// The shown text is compared only when offered is true, so rows without an offer leave it empty.
struct VersionCase {
    QString reply;
    bool offered;
    QString shown;
};

TEST_F(SoftwareUpdate, OnlyANewerVersionIsOfferedComparedPartByPartAsIntegers)
{
    const std::vector<VersionCase> cases = {
        {parts("2", "1", "0", "36"), true, "2.1.0.36"},
        {parts("2", "1", "0", "35"), false, {}},
        {parts("2", "0", "9", "99"), false, {}},
        {parts(" 2 ", "\n 1\n", " 00 ", "\t36 "), true, "2.1.00.36"},
        {parts("2", "1", "0", "4"), false, {}},
        {QStringLiteral("<b:_Major>2</b:_Major><b:_Minor>2</b:_Minor>"), true, "2.2"},
        {QStringLiteral("<b:_Major>2</b:_Major><b:_Minor>1</b:_Minor>"), false, {}},
    };
    for (const VersionCase& row : cases) {
        SCOPED_TRACE(row.reply.toStdString());
        // Without this, the date stored by the previous row would hold back the next request for a
        // week.
        mDefaults->remove(kLastSWUpdateDate);
        mAlerts.answerWith({QStringLiteral("performNoAction:")});
        // The alert record grows over the rows, so each row counts only what it added.
        const qsizetype before = mAlerts.shown().size();
        UpdateServer server(replyWith(row.reply));
        checkAgainst(server.address());
        ASSERT_EQ(server.connections, 1);
        ASSERT_EQ(mAlerts.shown().size() - before, row.offered ? 1 : 0);
        if (!row.offered)
            continue;
        const testsupport::ShownAlert& shown = mAlerts.shown().last();
        EXPECT_EQ(shown.layout, QStringLiteral("QLSoftwareUpdateView"));
        EXPECT_EQ(shown.title, platform::localizedString(QStringLiteral("UPDATE_AVAILABLE")));
        EXPECT_TRUE(shown.texts.contains(platform::localizedString(QStringLiteral("UPDATE_NEW_VERSION")).arg(row.shown)))
            << shown.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown.texts.contains(platform::localizedString(QStringLiteral("UPDATE_YOUR_VERSION")).arg("2.1.0.35")));
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SoftwareUpdate, AWeekIsWaitedFromTheLastRequestAndAFutureDateIsDue)
{
    // A frozen clock lets the rows hit the limit to the second and makes the stored date
    // comparable for equality.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    mController->setClock([now] { return now; });
    const struct {
        qint64 secondsAgo;
        // A week is 7 * 24 * 3600 = 604800 seconds. Exactly that age is not yet due, one second
        // more is. A negative age puts the date a day ahead, as after a clock was set back, and
        // counts as due rather than blocking checks until then.
        int connections;
    } cases[] = {{604800, 0}, {604801, 1}, {3600, 0}, {-86400, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.secondsAgo);
        mDefaults->setValue(kLastSWUpdateDate, now.addSecs(-row.secondsAgo));
        UpdateServer server(replyWith(parts("2", "1", "0", "35")));
        checkAgainst(server.address());
        EXPECT_EQ(server.connections, row.connections);
        const QDateTime stored = mDefaults->value(kLastSWUpdateDate).toDateTime();
        // A request stores the current time; a skipped check leaves the old date as it was.
        EXPECT_EQ(stored, row.connections == 1 ? now : now.addSecs(-row.secondsAgo));
    }
}

TEST_F(SoftwareUpdate, WithoutAnAddressNothingIsAskedAndNoDateIsStored)
{
    // Neither an empty setting, a file address nor a host and port without a scheme starts a
    // check. The missing date is asserted for the empty address, which comes first.
    for (const QString& address : {QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("127.0.0.1:80")}) {
        SCOPED_TRACE(address.toStdString());
        mDefaults->setValue(kSWUpdateServerURL, address);
        mController->checkForUpdates();
        EXPECT_FALSE(mController->checker().isChecking());
        if (address.isEmpty())
            EXPECT_FALSE(mDefaults->contains(kLastSWUpdateDate));
    }
    EXPECT_TRUE(dialogs().isEmpty());
}

// The reply matters for rows answered with Answer::Reply; the silent and flooding rows leave it
// empty.
struct FaultCase {
    const char* name;
    QByteArray reply;
    UpdateServer::Answer answer;
};

TEST_F(SoftwareUpdate, AFailedOrUntrustworthyAnswerShowsNoDialog)
{
    const QString newer = parts("9", "0", "0", "0");
    const std::vector<FaultCase> cases = {
        {"silent server", {}, UpdateServer::Answer::Silent},
        {"10 MB without a length", {}, UpdateServer::Answer::Flood},
        {"10 MB with its length", {}, UpdateServer::Answer::FloodWithLength},
        {"document type", replyWith(newer).replace("<s:Envelope", "<!DOCTYPE s:Envelope [<!ENTITY x \"9\">]><s:Envelope"),
         UpdateServer::Answer::Reply},
        {"broken XML", replyWith(newer).left(300), UpdateServer::Answer::Reply},
        {"no result", QByteArray("<s:Envelope><s:Body/></s:Envelope>"), UpdateServer::Answer::Reply},
        {"file location", replyWith(newer, QStringLiteral("file:///usr/bin/xterm")), UpdateServer::Answer::Reply},
        {"script location", replyWith(newer, QStringLiteral("javascript:alert(1)")), UpdateServer::Answer::Reply},
        {"relative location", replyWith(newer, QStringLiteral("/download")), UpdateServer::Answer::Reply},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.name);
        mDefaults->remove(kLastSWUpdateDate);
        UpdateServer server(row.reply, row.answer);
        checkAgainst(server.address());
        // Confirms that the request really reached the server, so the row did not pass merely
        // because the weekly wait skipped it.
        EXPECT_EQ(server.connections, 1);
    }
    // A refused connection has no server object to count with, so it stands outside the table. The
    // date is removed once more so that this check is due as well.
    mDefaults->remove(kLastSWUpdateDate);
    checkAgainst(UpdateServer::refusingAddress());
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SoftwareUpdate, TheReplysTextShowsAsPlainTextAndYesOpensTheLocationOnce)
{
    mAlerts.answerWith({QStringLiteral("performYesAction:")});
    // The minor part decodes to a zero followed by a bold tag. It must appear letter for letter in
    // the dialog, while the major part, 3 against 2, already decides that the version is newer.
    UpdateServer server(replyWith(QStringLiteral("<b:_Major>3</b:_Major><b:_Minor>0&lt;b&gt;</b:_Minor>")));
    checkAgainst(server.address());
    ASSERT_EQ(dialogs().size(), 1);
    EXPECT_TRUE(mAlerts.shown().last().texts.contains(
        platform::localizedString(QStringLiteral("UPDATE_NEW_VERSION")).arg(QStringLiteral("3.0<b>"))));
    // Comparing the whole list checks both the address and that it was opened once.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://updates.quillora.example/download"))});
    EXPECT_EQ(mController->newVersionDescription(), QStringLiteral("Faster pages"));
}

TEST(SoftwareUpdateDialog, ItsFieldsArePlainTextAndNoOpensNothing)
{
    // Declared before the dialog's content, the recorder outlives the pointer that setDelegate
    // receives.
    struct Recorder : QLSoftwareUpdateViewControllerDelegate {
        void updateSoftware() override { ++told; }
        int told = 0;
    } recorder;
    QLSoftwareUpdateViewController content;
    content.setDelegate(&recorder);
    content.setNewVersion(QStringLiteral("<b>2</b>"));
    for (QLabel* field : content.view()->findChildren<QLabel*>())
        EXPECT_EQ(field->textFormat(), Qt::PlainText) << field->objectName().toStdString();
    // The script must exist before runModalDialog, as it gives the answer that closes the dialog.
    // Answering No is reported as action 1 and does not call updateSoftware.
    AlertScript script({QStringLiteral("performNoAction:")});
    runModalDialog(content, QStringLiteral("title"));
    EXPECT_EQ(content.selectedAction(), 1);
    EXPECT_EQ(recorder.told, 0);
}

TEST_F(SoftwareUpdate, TheStartScreenStartsTheCheckOnceARun)
{
    UpdateServer server(replyWith(parts("2", "1", "0", "35")));
    mDefaults->setValue(kSWUpdateServerURL, server.address());
    mDelegate->perform(QStringLiteral("splashScreenAnimationCompleted"));
    ASSERT_NE(mDelegate->softwareUpdateController(), nullptr);
    // With the stored date gone, the weekly wait cannot be what stops a second request. The single
    // connection therefore shows that the second completion message starts no check of its own.
    mDefaults->remove(kLastSWUpdateDate);
    mDelegate->perform(QStringLiteral("splashScreenAnimationCompleted"));
    ASSERT_TRUE(waitFor([&] { return !mDelegate->softwareUpdateController()->checker().isChecking(); }));
    EXPECT_EQ(server.connections, 1);
}

TEST(UpdateReply, PartsAreReadUnderTheResultAndTheFirstOfRepeatedOnesCounts)
{
    // The second major part, 7, comes after the complete version and must not replace the 4.
    const QByteArray twice = replyWith(parts("4", "1", "0", "0") + QStringLiteral("<b:_Major>7</b:_Major>"));
    const std::optional<QLUpdateReply> reply = QLUpdateReply::fromXML(twice);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->versionInfoAsString(), QStringLiteral("4.1.0.0"));
    EXPECT_EQ(reply->location, QStringLiteral("https://updates.quillora.example/download"));
    // A response element without a result inside gives no reply at all, rather than one with empty
    // fields.
    EXPECT_FALSE(QLUpdateReply::fromXML(QByteArray("<a><s:Body><GetLatestMacVersionInformationResponse>"
                                                   "</GetLatestMacVersionInformationResponse></s:Body></a>")));
}

TEST(AppInfo, PartsReadAsTheirLeadingIntegers)
{
    const struct {
        // Reading skips surrounding spaces and stops at the first character that is not a digit.
        // Text without a leading number gives 0, and so does 99999999999, which does not fit an
        // int.
        const char* text;
        int value;
    } cases[] = {{"35", 35}, {" 007 ", 7}, {"3<b>", 3}, {"x3", 0}, {"", 0}, {"99999999999", 0}, {"-2", -2}};
    for (const auto& row : cases)
        EXPECT_EQ(QLAppInfo::intValue(QString::fromLatin1(row.text)), row.value) << row.text;
}

}  // namespace
