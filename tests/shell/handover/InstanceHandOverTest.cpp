/*
 * Checks that one running program owns a name on the session bus and that later runs pass their
 * file paths to it instead of opening them themselves. The tests on roles keep both sides in the
 * test process, with a second bus connection acting as the other program, and the path filter is
 * called directly. The last test starts the real program twice and follows the result through the
 * recent documents list in the settings file both runs share. A reachable session bus is needed
 * for the tests in which a name is claimed.
 */
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "hubmenu/QLRecentDocumentsList.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLInstanceHandOver.h"
#include "shell/QLUDocument.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

using Role = QLInstanceHandOver::Role;

// The bus treats each named connection as a client of its own, so two claims from one process can
// compete. The caller closes it again by the same name.
QDBusConnection otherConnection(const QString& name)
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

TEST(InstanceHandOver, TheFirstCallOwnsTheNameAndALaterOneHandsItsCheckedPathsOver)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    QLInstanceHandOver first;
    QList<QStringList> received;
    first.setFilesHandler([&](const QStringList& paths) { received << paths; });
    ASSERT_EQ(first.claimOrHandOver({}), Role::First);

    QLInstanceHandOver second(otherConnection(QStringLiteral("second")));
    // Of five paths two survive: the relative one, the ":/" resource path and the one with a line
    // break are dropped, and "/lessons/../c.iwb" is cleaned to "/c.iwb".
    EXPECT_EQ(second.claimOrHandOver({"/lessons/a.qlbk", "relative.iwb", ":/Quillora/x.qlbk", "/b\n.qlbk",
                                      "/lessons/../c.iwb"}),
              Role::HandedOver);
    // No event loop is run in between, so the owner's handler must have been called by the time
    // claimOrHandOver returns.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first(), (QStringList{"/lessons/a.qlbk", "/c.iwb"}));
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
}

TEST(InstanceHandOver, OnceTheOwnerHasGoneTheNextCallOwnsTheName)
{
    {
        QLInstanceHandOver first;
        ASSERT_EQ(first.claimOrHandOver({}), Role::First);
    }
    QLInstanceHandOver next;
    EXPECT_EQ(next.claimOrHandOver({}), Role::First);
}

TEST(InstanceHandOver, WithoutABusTheCallRunsAlone)
{
    // A connection object made from a name that was never connected is a disconnected one, which
    // gives the failing case without stopping the real bus.
    QLInstanceHandOver alone(QDBusConnection(QStringLiteral("no bus")));
    EXPECT_EQ(alone.claimOrHandOver({"/a.qlbk"}), Role::Alone);
}

TEST(InstanceHandOver, AMessageIsCutToSaneAbsolutePaths)
{
    QStringList many;
    for (int index = 0; index < 300; ++index)
        many << QStringLiteral("/l/%1.qlbk").arg(index);
    // The 300 paths must stay more than kMostFiles, or nothing would be cut and the check would
    // prove nothing.
    EXPECT_EQ(QLInstanceHandOver::acceptedPaths(many).size(), QLInstanceHandOver::kMostFiles);
    const QString tooLong = QLatin1Char('/') + QString(5000, QLatin1Char('a'));
    // Each entry fails for a different reason: 5001 characters, empty, a "~" that is not expanded
    // and so not absolute, and a tab.
    EXPECT_TRUE(QLInstanceHandOver::acceptedPaths({tooLong, QString(), "~/x.qlbk", "/a\tb.qlbk"}).isEmpty());
    EXPECT_EQ(QLInstanceHandOver::acceptedPaths({"/a//b/./c.qlbk"}), QStringList{"/a/b/c.qlbk"});
}

// A lesson and an IWB file written by the program's own factory.
QString writeFile(const testsupport::TempDir& folder, const std::string& name, int fileType)
{
    QLUDocument* maker = QLUDocument::newDocument();
    QLFactoryDocument::setCurrentDocumentProvider([maker]() -> QLFactoryDocument* { return maker; });
    maker->canvasRenderer()->insertPageAtIndex(1);
    // The provider holds the bare maker pointer, so it is cleared before the documents are removed
    // below.
    QLFactoryDocument::setCurrentDocumentProvider({});
    const QString path = QString::fromStdString((folder / name).string());
    EXPECT_TRUE(maker->documentFactory()->saveDocument(*maker->canvasRenderer(), path, fileType));
    // This empties the shared controller, so a test that calls writeFile loses any other document
    // it has open.
    platform::DocumentController::sharedDocumentController().removeAllDocuments();
    return path;
}

TEST(InstanceHandOver, ASecondProgramHandsARelativeFileToTheFirstAndEnds)
{
    testsupport::TempDir folder;
    const QString lesson = writeFile(folder, "fixture.qlbk", QLDocumentFactory::kLesson);
    // The folder has to exist before board.iwb is saved into it.
    QDir(QString::fromStdString(folder.str())).mkdir(QStringLiteral("elsewhere"));
    const QString board = writeFile(folder, "elsewhere/board.iwb", QLDocumentFactory::kIWBFile);
    const QString home = QString::fromStdString((folder / "home").string());
    // Starting from the system environment keeps the session bus address, so both programs meet on
    // the same bus; only the home folders are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(QL_PROGRAM), {QStringLiteral("--"), lesson});
    ASSERT_TRUE(first.waitForStarted());
    const QString defaultsFile = home + QStringLiteral("/.config/Halvern/Quillora.ini");
    // A new UserDefaults is made on each call, so that every poll reads what the other process has
    // written since.
    const auto recent = [&] { return platform::UserDefaults(defaultsFile).stringListValue(kRecentDocumentsList); };
    // Besides proving that the lesson opened, this wait makes sure the first program is up before
    // the second starts; otherwise the second could claim the name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recent().contains(lesson); }, 20000));

    QProcess second;
    second.setProcessEnvironment(environment);
    // The file name is relative to this folder, which is not the first program's. The second must
    // therefore make it absolute before handing it over.
    second.setWorkingDirectory(QString::fromStdString((folder / "elsewhere").string()));
    second.start(QStringLiteral(QL_PROGRAM), {QStringLiteral("board.iwb")});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The whole list is compared, so a duplicate, a missing entry or a changed order fails too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recent() == QStringList({lesson, board}); }, 20000));
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(pid_t(first.processId()), SIGTERM);
    // SIGTERM is expected to lead to an ordinary quit with exit code 0, not to a kill by the
    // signal.
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0);
}

}  // namespace
