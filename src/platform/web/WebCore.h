#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QObject;

namespace platform {

// The web engine that widget pages run in: one off-the-record profile for every view,
// pages served only through our own URL scheme, every other request refused.
class WebCore {
public:
    // Before the QApplication is made: registers our URL scheme and shares GL contexts.
    static void prepareApplication();
    // The engine's command-line flags: as root Chromium cannot start its sandbox and exits,
    // so there it runs without one.
    static QByteArray chromiumFlags(const QByteArray& given, bool runsAsRoot);
    // Made on first use, after the QApplication; lives as long as the process.
    static WebCore& shared();
    // True while a view waits for a script's answer (nothing else should run then).
    static bool isWaiting();

    // Our scheme's name: "qlwidget".
    static QString scheme();
    // Host of the player's files (served from the folder given here; none until then).
    static QString playerHost();
    void setPlayerFolder(const QString& folder);

    // Serves the folder under the host; an empty folder stops serving it.
    void serveFolder(const QString& host, const QString& folder);
    // The local file a request for the address may read, or "" when none may.
    QString fileForAddress(const QUrl& address, const QUrl& initiator) const;
    // A host name no other view uses.
    QString newHost();

    // The engine's profile (a QWebEngineProfile).
    QObject* profile() const;

    ~WebCore();

private:
    WebCore();

    struct Private;
    std::unique_ptr<Private> d;
};

// Marks a nested wait for the engine, for isWaiting().
class WebWait {
public:
    WebWait();
    ~WebWait();
    WebWait(const WebWait&) = delete;
    WebWait& operator=(const WebWait&) = delete;
};

}  // namespace platform
