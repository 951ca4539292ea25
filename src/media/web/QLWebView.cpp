/*
 * Wraps the platform's web view in a widget that loads addresses, passes on mouse, wheel and key
 * input and hands the page out as an image. Engine signals are connected in the constructor and
 * reach the delegate, if one is set, through the handlers here. The loading state links navigation
 * with rendering: no image is produced until loading has ended. Each view counts as one client of
 * the shared web core from its construction to its destruction.
 */
#include "media/web/QLWebView.h"

#include "media/web/QLTGAImage.h"
#include "media/web/QLWebCore.h"
#include "media/web/QLWebViewDelegate.h"
#include "platform/Delayed.h"
#include "platform/web/WebView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdio>

namespace {

const QString kFrameKey = QStringLiteral("setFrameToWebView");
// Resizing the engine's view waits this long after the latest frame change.
constexpr double kFrameDelaySeconds = 0.05;
constexpr int kMiddleButtonNumber = 3;

// An empty result means that there is no cursor of ours for the type. The types 37 and 41 give it
// silently, while other unlisted ones are also reported on standard output.
std::optional<QCursor> cursorForType(int cursorType)
{
    switch (cursorType) {
    case 0: return QCursor(Qt::ArrowCursor);
    case 1: return QCursor(Qt::CrossCursor);
    case 2: return QCursor(Qt::PointingHandCursor);
    case 3: return QCursor(Qt::IBeamCursor);
    case 37:
    case 41: return std::nullopt;
    default:
        std::puts("CURSOR change NOT HANDLED!!!");
        std::fflush(stdout);
        return std::nullopt;
    }
}

int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::MiddleButton: return 2;
    case Qt::BackButton: return 3;
    case Qt::ForwardButton: return 4;
    default: return 5;
    }
}

}  // namespace

QLWebView::QLWebView(const QRect& frame, QWidget* parent)
    : QWidget(parent), mWebCoreFactory(QLWebCore::sharedQLWebCore())
{
    setGeometry(frame);
    // Registers this view as a client before the engine's view is made; the destructor gives the
    // registration back.
    mWebCoreFactory.webCore();
    mWebView = std::make_unique<platform::WebView>(this, frame.size());
    platform::WebView* view = mWebView.get();
    connect(view, &platform::WebView::loadStarted, this, [this](const QUrl& url) { qlWebViewDidBeginLoading(url.toString()); });
    connect(view, &platform::WebView::loadFinished, this, &QLWebView::qlWebViewDidEndLoading);
    connect(view, &platform::WebView::clientCalled, this,
            [this](const QString& name, int argumentCount) { invokedMethod(name, QStringLiteral("Client"), argumentCount); });
    connect(view, &platform::WebView::titleChanged, this, [this](const QString& title) {
        if (mDelegate != nullptr)
            mDelegate->qlWebViewReceivedTitle(this, title);
    });
    connect(view, &platform::WebView::linkHovered, this, [this](const QString& url) {
        if (mDelegate != nullptr)
            mDelegate->qlWebViewTargetURLChanged(this, url);
    });
    connect(view, &platform::WebView::focusChanged, this, [this](bool focused) {
        if (mDelegate != nullptr)
            mDelegate->qlWebViewKeyboardFocusChanged(this, focused);
    });
    connect(view, &platform::WebView::externalLinkClicked, this, [this](const QUrl& url) {
        if (mDelegate != nullptr)
            mDelegate->qlWebViewDidOpenExternalLink(this, url.toString(), mURL);
    });
    connect(view, &platform::WebView::cursorChanged, this, &QLWebView::changeCursor);
    connect(view, &platform::WebView::renderProcessEnded, this, &QLWebView::qlWebViewCrashed);
    // The engine draws only while shown; the container behind the canvas hides it from sight.
    if (parent != nullptr)
        show();
}

QLWebView::~QLWebView()
{
    // The engine's view must go first: releasing the core while it still existed would end this
    // client's registration too early.
    mWebView.reset();
    mWebCoreFactory.releaseWebCore();
}

void QLWebView::setWebURL(const QString& address)
{
    mURL = address;
    // A path that begins with a slash is turned into an address by the view, and other text is
    // loaded as given. The converted form is compared with the last one loaded, so setting the
    // same address again does not reload the page. mURL keeps the form the caller gave.
    const QString converted = address.startsWith(QLatin1Char('/')) ? mWebView->addressForFile(address).toString() : address;
    if (converted != mLoadedAddress)
        loadURL(converted);
}

void QLWebView::loadURL(const QString& address)
{
    // Unlike setWebURL, this loads even when the address is the current one. Remembering it here
    // lets a later setWebURL recognise it.
    mLoadedAddress = address;
    mWebView->load(QUrl(address));
    // Marked at once, without waiting for the engine's loadStarted signal, so that the previous
    // page is not rendered in between.
    setLoading(true);
}

QString QLWebView::description() const
{
    return QStringLiteral("QLWebview rendering URL : [%1]").arg(mURL);
}

void QLWebView::setFrame(const QRect& frame)
{
    setGeometry(frame);
    updateWebViewFrame();
}

void QLWebView::updateWebViewFrame()
{
    // Each change cancels the one still pending. Three changes within 0.05 s therefore cause one
    // resize of the engine's view, 0.05 s after the last.
    platform::cancelDelayed(this, kFrameKey);
    platform::performAfter(this, kFrameKey, kFrameDelaySeconds, [this] { setFrameToWebView(); });
}

void QLWebView::setFrameToWebView()
{
    // The size is read when the delay ends, so the engine gets the widget's latest size and not
    // the one that was current when the call was scheduled.
    mWebView->resize(size());
}

QString QLWebView::stringByEvaluatingJavaScriptFromString(const QString& script)
{
    return mWebView->evaluate(script);
}

void QLWebView::evaluateJavaScriptLater(const QString& script, std::function<void(const QString&)> answer)
{
    mWebView->evaluateLater(script, std::move(answer));
}

QString QLWebView::addressForFolder(const QString& folder, const QString& name)
{
    return mWebView->addressForFolder(folder, name).toString();
}

bool QLWebView::isDirty() const
{
    return mWebView->isDirty();
}

QImage QLWebView::renderBufferAsImage()
{
    QImage image;
    // The image stays null when there is nothing new to render, so callers must test it before
    // use.
    renderBufferInto(image);
    return image;
}

bool QLWebView::renderBufferInto(QImage& image)
{
    // False also covers a page that has not changed, so a caller should keep showing its earlier
    // image and not take this for a failure.
    if (mLoading || mURL.isEmpty() || !isDirty())
        return false;
    const QImage page = mWebView->image();
    if (page.isNull()) {
        std::puts("Rendering went Kapoot.");
        std::fflush(stdout);
        return false;
    }
    // The page passes through TGA bytes on its way to the caller. Both mTGA and the caller's image
    // keep their memory between calls when the sizes match and nothing else shares them, which
    // spares allocations on every tick.
    writeTGA(page, mTGA);
    return readTGA(mTGA, image);
}

bool QLWebView::drawInRect(QPainter& painter, const QRectF& rect)
{
    const QImage image = renderBufferAsImage();
    if (image.isNull())
        return false;
    painter.save();
    // Source mode replaces what lies under the image, alpha included, so transparent parts of the
    // page clear the target and do not blend with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(rect, image);
    painter.restore();
    return true;
}

void QLWebView::qlWebViewDidBeginLoading(const QString& url)
{
    // The state changes before the delegate is told, so a delegate that asks for an image from its
    // callback already gets none.
    setLoading(true);
    if (mDelegate != nullptr) {
        mDelegate->qlWebViewDidBeginNavigationToURL(this, url, QString());
        mDelegate->qlWebViewDidBeginLoading(this);
    }
}

void QLWebView::qlWebViewDidEndLoading()
{
    // Cleared first, so that the delegate may render the finished page from within its callback.
    setLoading(false);
    if (mDelegate != nullptr)
        mDelegate->qlWebViewDidEndLoading(this);
}

void QLWebView::invokedMethod(const QString& method, const QString& object, int argumentCount)
{
    // Only the number of arguments is known here, not their values: a call with two arguments
    // reaches the delegate as a list of two empty strings.
    if (mDelegate != nullptr)
        mDelegate->qlWebViewInvokedMethod(this, method, object, QStringList(qsizetype(argumentCount), QString()));
}

void QLWebView::changeCursor(int cursorType)
{
    // The delegate is told even when the cursor is empty, and it decides what to show then.
    const std::optional<QCursor> cursor = cursorForType(cursorType);
    if (mDelegate != nullptr)
        mDelegate->qlWebViewChangeCursor(this, cursor);
}

void QLWebView::qlWebViewCrashed()
{
    if (mDelegate != nullptr)
        mDelegate->qlWebViewCrashed(this);
}

void QLWebView::otherMouseDown(int number)
{
    mWebView->focus();
    if (number == kMiddleButtonNumber)
        mWebView->mouseDown(1);
}

void QLWebView::otherMouseUp(int number)
{
    if (number == kMiddleButtonNumber)
        mWebView->mouseUp(1);
}

void QLWebView::mousePressEvent(QMouseEvent* event)
{
    // The pointer is moved first so that the press lands where the event happened, even if no move
    // event came before it.
    injectMouseMovedForEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        mWebView->focus();
        // The engine's view is given 0 for the left button and 2 for the right.
        mWebView->mouseDown(event->button() == Qt::LeftButton ? 0 : 2);
    } else {
        otherMouseDown(buttonNumber(event->button()));
    }
}

void QLWebView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        mWebView->mouseUp(event->button() == Qt::LeftButton ? 0 : 2);
    else
        otherMouseUp(buttonNumber(event->button()));
}

void QLWebView::mouseMoveEvent(QMouseEvent* event)
{
    injectMouseMovedForEvent(event);
}

void QLWebView::wheelEvent(QWheelEvent* event)
{
    mWebView->focus();
    // Qt reports 120 for one notch of an ordinary wheel, so 240 becomes 2 steps and -120 becomes
    // -1.
    mWebView->wheel(event->angleDelta().y() / 120);
}

void QLWebView::keyPressEvent(QKeyEvent* event)
{
    mWebView->key(*event);
}

void QLWebView::keyReleaseEvent(QKeyEvent* event)
{
    mWebView->key(*event);
}

void QLWebView::injectMouseMovedForEvent(QMouseEvent* event)
{
    // The position is relative to this widget and is rounded to whole pixels.
    mWebView->mouseMove(event->position().toPoint());
}
