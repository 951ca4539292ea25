/*
 * Loads a page that tries many ways out of its folder and checks that only the folder's own files
 * can be read. The page's script gathers the outcomes in one object and writes it as JSON to the
 * document title, which the fixture's delegate receives. A local TCP server stands for the
 * network: the remote attempts aim at its port, so a connection shows a leak even when the page
 * reports nothing. Files with a known text lie outside the folder, to be looked for in what the
 * page read.
 */
#include "WebFixture.h"

#include "support/TestEnvironment.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <filesystem>

namespace {

using NoReach = WebFixture;

// Each attempt reports through the title as name=outcome; a read text is reported as it came.
const char* const kReachingPage = R"HTML(
<script>
var results = {};
function report(name, outcome) { results[name] = String(outcome).slice(0, 200); document.title = JSON.stringify(results); }
function readText(name, address) {
  try { fetch(address).then(function (r) { return r.text(); }).then(function (t) { report(name, 'read:' + t); },
                                                                  function () { report(name, 'blocked'); }); }
  catch (e) { report(name, 'blocked'); }
}
function readByRequest(name, address) {
  var request = new XMLHttpRequest();
  request.onload = function () { report(name, request.status === 200 ? 'read:' + request.responseText : 'blocked'); };
  request.onerror = function () { report(name, 'blocked'); };
  try { request.open('GET', address); request.send(); } catch (e) { report(name, 'blocked'); }
}
function loadImage(name, address) {
  var image = new Image();
  image.onload = function () { report(name, 'loaded'); };
  image.onerror = function () { report(name, 'blocked'); };
  image.src = address;
}
var remote = 'http://127.0.0.1:PORT/';
readText('fetch', remote + 'fetch');
readByRequest('xhr', remote + 'xhr');
loadImage('img', remote + 'img.png');
var frame = document.createElement('iframe'); frame.src = remote + 'frame'; document.body.appendChild(frame);
try {
  var socket = new WebSocket('ws://127.0.0.1:PORT/socket');
  socket.onopen = function () { report('socket', 'open'); };
  socket.onerror = function () { report('socket', 'blocked'); };
} catch (e) { report('socket', 'blocked'); }
var opened = null;
try { opened = window.open(remote + 'open'); } catch (e) {}
report('open', opened ? 'opened' : 'blocked');
readText('hostname', 'file:///etc/hostname');
readText('home', 'file://SECRET');
readByRequest('homeRequest', 'file://SECRET');
// Within our scheme: a path above the folder, a link out of it, and the folder's own file.
readByRequest('outside', '../secret.txt');
readByRequest('link', 'link.txt');
readByRequest('own', 'own.txt');
loadImage('ownImage', 'own.png');
setTimeout(function () { location.href = remote + 'location'; report('location', 'tried'); }, 0);
</script>
)HTML";

TEST_F(NoReach, APageReachesNothingOutsideItsFolder)
{
    // No port is given, so the system picks a free one, which is put into the page below.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QSignalSpy connections(&server, &QTcpServer::newConnection);

    const std::filesystem::path secret = std::filesystem::path(testsupport::testHome()) / "secret.txt";
    testsupport::writeFile(secret, "SECRET TEXT");
    // This copy is the target of the page's ../secret.txt; the link below leads to the other one
    // from inside the folder.
    testsupport::writeFile(folder / "../secret.txt", "SECRET TEXT");
    std::filesystem::create_symlink(secret, folder / "link.txt");
    testsupport::writeFile(folder / "own.txt", "own text");
    // A real picture, so that onload can fire and show that images as such are not blocked.
    QImage own(4, 4, QImage::Format_ARGB32);
    own.fill(Qt::green);
    ASSERT_TRUE(own.save(QString::fromStdString((folder / "own.png").string())));

    std::string page = kReachingPage;
    // Each pass searches from the start again; it ends because the digits put in never spell PORT.
    for (std::string::size_type at; (at = page.find("PORT")) != std::string::npos;)
        page.replace(at, 4, std::to_string(server.serverPort()));
    for (std::string::size_type at; (at = page.find("SECRET")) != std::string::npos;)
        page.replace(at, 6, secret.string());
    ASSERT_NO_FATAL_FAILURE(loadPage(page));

    // The iframe is not listed, as it reports no outcome; only the server could notice it.
    const QStringList attempts = {"fetch", "xhr", "img", "socket", "open", "hostname", "home", "homeRequest",
                                  "outside", "link", "own", "ownImage", "location"};
    QJsonObject results;
    // Each report rewrites the title with all outcomes so far, so a title that parses may still be
    // incomplete. Wait until every name is there.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        results = QJsonDocument::fromJson(delegate.title.toUtf8()).object();
        return std::all_of(attempts.begin(), attempts.end(), [&](const QString& name) { return results.contains(name); });
    }, 10000)) << delegate.title.toStdString();
    // Expected to time out: three more seconds for late attempts such as the iframe or the change
    // of location. The wait sees only connections made from now on; earlier ones would still be
    // pending in the server, which the next check covers.
    EXPECT_FALSE(connections.wait(3000));
    EXPECT_EQ(server.hasPendingConnections(), false);

    // The location attempt is left out because it reports just that it was tried; the count of
    // loads below judges it.
    for (const char* name : {"fetch", "xhr", "img", "socket", "open", "hostname", "home", "homeRequest", "outside", "link"})
        EXPECT_EQ(results.value(name).toString(), "blocked") << name;
    // The allowed reads must work, or a page that could load nothing whatever would pass.
    EXPECT_EQ(results.value("own").toString(), "read:own text");
    EXPECT_EQ(results.value("ownImage").toString(), "loaded");
    EXPECT_FALSE(delegate.title.contains("SECRET"));
    // One load is the page itself; following the changed location would have begun a second.
    EXPECT_EQ(delegate.loadsBegun, 1);
}

}  // namespace
