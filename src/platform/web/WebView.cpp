/*
 * Hosts one page in an engine view, feeds it input, takes its picture and reports its events as
 * signals. The engine handles input and painting in an inner widget, its focus proxy, which
 * watchEngineWidget() finds and eventFilter() observes; until it exists, no input is sent.
 * Painting there sets a dirty flag that image() clears. A page's call to Client travels from the
 * client script by window message to the bridge script, over the web channel to WebBridge, and out
 * as clientCalled(). Signals are emitted through deliverLater(), outside the engine's own turn, so
 * receivers may call evaluate().
 */
#include "platform/web/WebView.h"

#include "platform/gui/DesktopOpener.h"
#include "platform/web/WebCore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QWheelEvent>

#include <functional>

namespace platform {

namespace {

// The page's side of the bridge, in the page's own world: each callback posts its name and
// the number of its arguments; the values never cross.
const char* const kClientScript = R"JS(
(function () {
  var client = {};
  ['widgetReady', 'tabKeyFocusRelease', 'saveData', 'loadData', 'raiseError'].forEach(function (name) {
    client[name] = function () {
      window.postMessage({ qlClientCall: name, argumentCount: arguments.length }, '*');
    };
  });
  window.Client = Object.freeze(client);
})();
)JS";

// Our side, in a world of its own that page scripts cannot reach: passes those posts on to the
// channel's one object, queued until the channel is up.
const char* const kBridgeScript = R"JS(
(function () {
  var pending = [], bridge = null;
  window.addEventListener('message', function (event) {
    var call = event.data;
    if (event.source !== window || !call || typeof call.qlClientCall !== 'string')
      return;
    var name = String(call.qlClientCall), count = Number(call.argumentCount) | 0;
    if (bridge) bridge.invoke(name, count); else pending.push([name, count]);
  });
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.bridge;
    pending.forEach(function (call) { bridge.invoke(call[0], call[1]); });
    pending = [];
  });
})();
)JS";

// Scripts go in at document creation, before the page's own run, so Client is there from their
// first line. Frames inside the page do not get it.
QWebEngineScript script(const QString& name, const QString& source, quint32 world)
{
    QWebEngineScript result;
    result.setName(name);
    result.setSourceCode(source);
    result.setWorldId(world);
    result.setInjectionPoint(QWebEngineScript::DocumentCreation);
    result.setRunsOnSubFrames(false);
    return result;
}

// Qt's JavaScript half of the channel. Without it the bridge script stops at new QWebChannel, and
// the page's calls stay queued.
QString channelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The engine's cursor numbering for the shapes its view takes.
int cursorType(Qt::CursorShape shape)
{
    switch (shape) {
    case Qt::ArrowCursor: return 0;
    case Qt::CrossCursor: return 1;
    case Qt::PointingHandCursor: return 2;
    case Qt::IBeamCursor: return 3;
    case Qt::WaitCursor: return 4;
    case Qt::WhatsThisCursor: return 5;
    case Qt::SizeVerCursor: return 14;
    case Qt::SizeHorCursor: return 15;
    case Qt::SizeBDiagCursor: return 16;
    case Qt::SizeFDiagCursor: return 17;
    case Qt::SplitHCursor: return 18;
    case Qt::SplitVCursor: return 19;
    case Qt::SizeAllCursor: return 29;
    case Qt::BusyCursor: return 34;
    case Qt::DragCopyCursor: return 36;
    case Qt::BlankCursor: return 37;
    case Qt::ForbiddenCursor: return 38;
    case Qt::OpenHandCursor: return 41;
    case Qt::ClosedHandCursor: return 42;
    default: return 0;
    }
}

// A number other than 1 or 2 counts as the left button, not just 0.
Qt::MouseButton qtButton(int button)
{
    return button == 1 ? Qt::MiddleButton : button == 2 ? Qt::RightButton : Qt::LeftButton;
}

// Numbers and strings take QVariant's text form. Lists and objects have none, so they end up
// empty, as does the invalid value of a failed script.
QString resultText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

// Runs the report from a timer of the event loop: while the engine delivers an event it
// answers no script, so a receiver that evaluates one would wait in vain. A posted call is not
// enough: it would still run within the engine's turn.
void deliverLater(QObject* owner, std::function<void()> report)
{
    // The timer belongs to the owner: if the owner goes before it fires, the report is dropped
    // with it.
    auto* later = new QTimer(owner);
    later->setSingleShot(true);
    QObject::connect(later, &QTimer::timeout, owner, [later, report = std::move(report)] {
        // Scheduled before the report, which may delete the owner and the timer with it; nothing
        // here touches either afterwards.
        later->deleteLater();
        report();
    });
    later->start(0);
}

}  // namespace

// The channel's one object: what the bridge script hands over.
class WebBridge : public QObject {
    Q_OBJECT
public:
    explicit WebBridge(WebView* view) : QObject(view), mView(view) {}
public slots:
    void invoke(const QString& name, int argumentCount)
    {
        deliverLater(mView, [view = mView, name, argumentCount] { emit view->clientCalled(name, argumentCount); });
    }

private:
    WebView* mView;
};

// Navigation stays in the view's folder; a clicked web link goes to the desktop's browser.
class WebPage : public QWebEnginePage {
public:
    WebPage(QWebEngineProfile* profile, WebView* view) : QWebEnginePage(profile, view), mView(view) {}
    QString host;

protected:
    // Asked for frames as well as the page itself, with the same rule for both. Just the view's
    // own host can be opened, and only where the address names an existing file: a page on w3 may
    // fetch from data.w3 but not navigate there. Web links are handed to the desktop and still
    // refused here.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (url.host() == host && !WebCore::shared().fileForAddress(url, QUrl()).isEmpty())
            return true;
        if (type == NavigationTypeLinkClicked && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
            openWebAddress(url);
            deliverLater(mView, [view = mView, url] { emit view->externalLinkClicked(url); });
        }
        return false;
    }

private:
    WebView* mView;
};

struct WebView::Private {
    QWebEngineView* view = nullptr;
    WebPage* page = nullptr;
    // Guarded, because the engine may destroy this widget by itself; the pointer then turns null.
    QPointer<QWidget> proxy;
    // Last position given to mouseMove(); presses, releases and wheel turns carry none of their
    // own.
    QPoint pointer;
    Qt::MouseButtons pressed;
    bool dirty = false;
    bool grabbing = false;
    // Set when the render process ends and cleared by the next load; meanwhile image() gives the
    // last picture.
    bool ended = false;
    int scriptTimeLimitMs = 2000;
    QImage lastImage;
};

WebView::WebView(QWidget* parent, QSize size) : d(std::make_unique<Private>())
{
    WebCore& core = WebCore::shared();
    d->page = new WebPage(static_cast<QWebEngineProfile*>(core.profile()), this);
    d->page->host = core.newHost();
    auto* channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("bridge"), new WebBridge(this));
    d->page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    d->page->scripts().insert(script(QStringLiteral("client"), QString::fromLatin1(kClientScript), QWebEngineScript::MainWorld));
    // The library goes in front in the same script, as the bridge uses its constructor at once and
    // a world does not see another world's globals.
    d->page->scripts().insert(script(QStringLiteral("bridge"), channelLibrary() + QString::fromLatin1(kBridgeScript),
                                     QWebEngineScript::ApplicationWorld));
    d->view = new QWebEngineView(parent);
    d->view->setPage(d->page);
    d->view->setGeometry(QRect(QPoint(0, 0), size));
    d->view->show();

    connect(d->page, &QWebEnginePage::featurePermissionRequested, d->page, [this](const QUrl& origin, QWebEnginePage::Feature feature) {
        d->page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
    });
    connect(d->page, &QWebEnginePage::loadStarted, this, [this] {
        d->ended = false;
        watchEngineWidget();
        deliverLater(this, [this, address = d->page->requestedUrl()] { emit loadStarted(address); });
    });
    // Failed loads count too, since the engine's success value is not looked at. The page is
    // marked dirty even if no paint follows.
    connect(d->page, &QWebEnginePage::loadFinished, this, [this] {
        d->dirty = true;
        watchEngineWidget();
        deliverLater(this, [this] { emit loadFinished(); });
    });
    connect(d->page, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { deliverLater(this, [this, title] { emit titleChanged(title); }); });
    connect(d->page, &QWebEnginePage::linkHovered, this,
            [this](const QString& address) { deliverLater(this, [this, address] { emit linkHovered(address); }); });
    connect(d->page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        d->ended = true;
        deliverLater(this, [this] { emit renderProcessEnded(); });
    });
    d->view->installEventFilter(this);
}

WebView::~WebView()
{
    // The view is a child of the constructor's parent widget, not of this object, so it is deleted
    // here, and this object must go before that parent does.
    delete d->view;
}

QUrl WebView::addressForFile(const QString& path)
{
    const QFileInfo file(path);
    WebCore::shared().serveFolder(d->page->host, file.absolutePath());
    QUrl address;
    address.setScheme(WebCore::scheme());
    address.setHost(d->page->host);
    address.setPath(QLatin1Char('/') + file.fileName());
    return address;
}

QUrl WebView::addressForFolder(const QString& folder, const QString& name)
{
    // The view's own host as the ending is what lets its pages pass the check in fileForAddress():
    // "data" on w3 gives data.w3.
    const QString host = name + QLatin1Char('.') + d->page->host;
    WebCore::shared().serveFolder(host, QFileInfo(folder).absoluteFilePath());
    QUrl address;
    address.setScheme(WebCore::scheme());
    address.setHost(host);
    address.setPath(QStringLiteral("/"));
    return address;
}

void WebView::load(const QUrl& address)
{
    d->page->load(address);
}

void WebView::resize(QSize size)
{
    d->view->resize(size);
}

QWidget* WebView::widget() const
{
    return d->view;
}

void WebView::setScriptTimeLimit(int milliseconds)
{
    d->scriptTimeLimitMs = milliseconds;
}

QString WebView::evaluate(const QString& script)
{
    struct Answer {
        QString text;
        bool done = false;
        QEventLoop loop;
    };
    // Shared with the callback, which may arrive after the time limit, when this call has already
    // returned.
    auto answer = std::make_shared<Answer>();
    WebWait waiting;
    d->page->runJavaScript(script, QWebEngineScript::MainWorld, [answer](const QVariant& value) {
        answer->text = resultText(value);
        answer->done = true;
        answer->loop.quit();
    });
    // An answer that came during the call above has already quit the loop, and a loop started
    // after that would run until the time limit.
    if (!answer->done) {
        QTimer::singleShot(d->scriptTimeLimitMs, &answer->loop, &QEventLoop::quit);
        answer->loop.exec();
    }
    return answer->done ? answer->text : QString();
}

void WebView::evaluateLater(const QString& script, std::function<void(const QString&)> answer)
{
    d->page->runJavaScript(script, QWebEngineScript::MainWorld, [view = QPointer<WebView>(this), answer = std::move(answer)](const QVariant& value) {
        if (view)
            deliverLater(view, [answer, text = resultText(value)] { answer(text); });
    });
}

QImage WebView::image() const
{
    if (d->ended)
        return d->lastImage;
    // The grab draws the engine's widget itself: that is no change of the page.
    d->grabbing = true;
    d->lastImage = d->view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    d->grabbing = false;
    d->dirty = false;
    return d->lastImage;
}

bool WebView::isDirty() const
{
    return d->dirty;
}

void WebView::mouseMove(QPoint position)
{
    d->pointer = position;
    if (QWidget* proxy = d->view->focusProxy()) {
        QMouseEvent event(QEvent::MouseMove, position, proxy->mapToGlobal(position), Qt::NoButton, d->pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(proxy, &event);
    }
}

void WebView::mouseDown(int button)
{
    // Changed before the event is built: Qt's button state for a press includes the pressed
    // button, and for a release, in mouseUp(), leaves it out. With left held, pressing right sends
    // both and releasing right sends left.
    d->pressed |= qtButton(button);
    if (QWidget* proxy = d->view->focusProxy()) {
        QMouseEvent event(QEvent::MouseButtonPress, d->pointer, proxy->mapToGlobal(d->pointer), qtButton(button), d->pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(proxy, &event);
    }
}

void WebView::mouseUp(int button)
{
    d->pressed &= ~qtButton(button);
    if (QWidget* proxy = d->view->focusProxy()) {
        QMouseEvent event(QEvent::MouseButtonRelease, d->pointer, proxy->mapToGlobal(d->pointer), qtButton(button), d->pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(proxy, &event);
    }
}

void WebView::wheel(int delta)
{
    if (QWidget* proxy = d->view->focusProxy()) {
        // Qt counts a common wheel notch as 120, so a delta of 1 is one notch and -2 sends -240.
        QWheelEvent event(d->pointer, proxy->mapToGlobal(d->pointer), QPoint(), QPoint(0, delta * 120), d->pressed,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(proxy, &event);
    }
}

void WebView::key(const QKeyEvent& event)
{
    if (QWidget* proxy = d->view->focusProxy()) {
        // The caller's event is const, while sending marks an event accepted or ignored, so a copy
        // is sent.
        QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
                       event.nativeModifiers(), event.text(), event.isAutoRepeat(), event.count());
        QCoreApplication::sendEvent(proxy, &copy);
    }
}

void WebView::focus()
{
    d->view->setFocus();
}

// May be called repeatedly: while the widget is the same it returns at once, so filter and
// connection are not added twice.
void WebView::watchEngineWidget()
{
    // The engine's own widget comes with the page's first rendering, and anew after a crash.
    if (d->view->focusProxy() == d->proxy)
        return;
    d->proxy = d->view->focusProxy();
    if (d->proxy)
        d->proxy->installEventFilter(this);
    // The engine's frames reach its widget's scene even where the canvas covers it, and
    // then no paint event tells of them.
    if (auto* scene = qobject_cast<QQuickWidget*>(d->proxy.data())) {
        // Direct, so that the flag is read while the frame is drawn; a queued call would see it
        // after image() had reset it.
        connect(scene->quickWindow(), &QQuickWindow::afterRendering, this, [this] {
            if (!d->grabbing)
                d->dirty = true;
        }, Qt::DirectConnection);
    }
}

bool WebView::eventFilter(QObject* watched, QEvent* event)
{
    // The engine adds its widget to the view as a child, so a newly polished child may be the new
    // one.
    if (watched == d->view && event->type() == QEvent::ChildPolished)
        watchEngineWidget();
    // Cursor shape and focus state are read now, since neither the widget nor the event need exist
    // when the report runs.
    if (watched == d->proxy) {
        if ((event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) && !d->grabbing)
            d->dirty = true;
        else if (event->type() == QEvent::CursorChange)
            deliverLater(this, [this, type = cursorType(d->proxy->cursor().shape())] { emit cursorChanged(type); });
        else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            deliverLater(this, [this, focused = event->type() == QEvent::FocusIn] { emit focusChanged(focused); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform

#include "WebView.moc"
