/*
 * Sets up one shared web engine and decides which local files its pages may read.
 * prepareApplication() has to run first; shared() then builds the profile with its interceptor and
 * scheme handler. A request passes the interceptor, which judges it by scheme alone, and then the
 * handler, which has fileForAddress() turn host and path into a file under the folder registered
 * for that host. serveFolder() fills the folder table those answers come from.
 */
#include "platform/web/WebCore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

namespace platform {

namespace {

const char* const kScheme = "qlwidget";
// A count, not a flag: waits nest, and the end of an inner one must not make isWaiting() false
// while an outer one still runs.
int gWaits = 0;

// Every request but our scheme's, data: and blob: is refused before it leaves the engine.
class RequestInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String(kScheme) && scheme != QLatin1String("data") && scheme != QLatin1String("blob"))
            info.block(true);
    }
};

class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    explicit SchemeHandler(const WebCore& core, QObject* parent) : QWebEngineUrlSchemeHandler(parent), mCore(core) {}
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QString path = mCore.fileForAddress(job->requestUrl(), job->initiator());
        // The job owns the file, which therefore stays open while the engine reads the reply and
        // goes away with the job, denied or not.
        auto* file = new QFile(path, job);
        if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(), file);
    }

private:
    const WebCore& mCore;
};

void switchOffReach(QWebEngineSettings* settings)
{
    for (QWebEngineSettings::WebAttribute attribute :
         {QWebEngineSettings::LocalContentCanAccessFileUrls, QWebEngineSettings::LocalContentCanAccessRemoteUrls,
          QWebEngineSettings::JavascriptCanOpenWindows, QWebEngineSettings::JavascriptCanAccessClipboard,
          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::AllowRunningInsecureContent,
          QWebEngineSettings::ScreenCaptureEnabled, QWebEngineSettings::DnsPrefetchEnabled})
        settings->setAttribute(attribute, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
}

}  // namespace

struct WebCore::Private {
    QWebEngineProfile* profile = nullptr;
    // Host to folder. QUrl gives hosts in lower case, so a key must be lower case to be found.
    QHash<QString, QString> folders;
    int hosts = 0;
};

QByteArray WebCore::chromiumFlags(const QByteArray& given, bool runsAsRoot)
{
    // Split into words so that just the exact flag counts as present. As root, "--foo" becomes
    // "--foo --no-sandbox" and an empty value becomes "--no-sandbox".
    if (!runsAsRoot || given.split(' ').contains("--no-sandbox"))
        return given;
    return given.isEmpty() ? QByteArray("--no-sandbox") : given + " --no-sandbox";
}

void WebCore::prepareApplication()
{
    const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray flags = chromiumFlags(given, geteuid() == 0);
    if (flags != given)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    QWebEngineUrlScheme scheme(kScheme);
    // Addresses carry a host, which gives each host an origin of its own and fileForAddress() its
    // key.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

WebCore& WebCore::shared()
{
    // Never deleted, since the scheme handler keeps a reference to it for as long as the
    // application keeps the profile.
    static WebCore* core = new WebCore;
    return *core;
}

WebCore::WebCore() : d(std::make_unique<Private>())
{
    // No storage name: off the record, nothing written to disk.
    d->profile = new QWebEngineProfile(QCoreApplication::instance());
    d->profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    d->profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    switchOffReach(d->profile->settings());
    d->profile->setUrlRequestInterceptor(new RequestInterceptor(d->profile));
    d->profile->installUrlSchemeHandler(kScheme, new SchemeHandler(*this, d->profile));
}

WebCore::~WebCore() = default;

bool WebCore::isWaiting()
{
    return gWaits > 0;
}

QString WebCore::scheme()
{
    return QString::fromLatin1(kScheme);
}

QString WebCore::playerHost()
{
    return QStringLiteral("player");
}

void WebCore::setPlayerFolder(const QString& folder)
{
    serveFolder(playerHost(), folder);
}

void WebCore::serveFolder(const QString& host, const QString& folder)
{
    if (folder.isEmpty())
        d->folders.remove(host);
    else
        d->folders.insert(host, folder);
}

QString WebCore::fileForAddress(const QUrl& address, const QUrl& initiator) const
{
    if (address.scheme() != scheme() || !d->folders.contains(address.host()))
        return {};
    // A page reads its own folders (its host and the hosts under it) and the player's files,
    // never another view's folders.
    const QString host = address.host();
    // Applies to requests made by pages of our scheme; an empty initiator, as WebPage passes,
    // skips it. A page on w3 may read data.w3 and player, while w4 and data.w4 are refused.
    if (initiator.scheme() == scheme() && host != initiator.host() && host != playerHost()
        && !host.endsWith(QLatin1Char('.') + initiator.host()))
        return {};
    const QString root = QFileInfo(d->folders.value(address.host())).canonicalFilePath();
    // Both paths are resolved to their real form, so ".." and symbolic links are followed before
    // the comparison below; a missing file gives an empty string.
    const QString file = QFileInfo(root + QLatin1Char('/') + address.path(QUrl::FullyDecoded)).canonicalFilePath();
    // The slash after the root keeps /srv/ab/x from passing for a root of /srv/a.
    if (root.isEmpty() || !file.startsWith(root + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return {};
    return file;
}

QString WebCore::newHost()
{
    // Counts up from w1 and does not reuse a number, so an old address cannot reach a later view's
    // folder.
    return QStringLiteral("w%1").arg(++d->hosts);
}

QObject* WebCore::profile() const
{
    return d->profile;
}

WebWait::WebWait()
{
    ++gWaits;
}

WebWait::~WebWait()
{
    --gWaits;
}

}  // namespace platform
