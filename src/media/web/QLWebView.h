#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLWebCore;
class QLWebViewDelegate;
class QPainter;

namespace platform {
class WebView;
}

// A widget page in an engine view that never shows itself: its object draws the page image
// this view makes, and the canvas passes mouse and key events on to it.
class QLWebView : public QWidget {
public:
    explicit QLWebView(const QRect& frame, QWidget* parent = nullptr);
    ~QLWebView() override;

    QString webURL() const { return mURL; }
    // A path that starts with "/" becomes our scheme's address of that file; a new address loads.
    void setWebURL(const QString& address);
    void loadURL(const QString& address);
    bool isLoading() const { return mLoading; }
    void setLoading(bool loading) { mLoading = loading; }
    QLWebViewDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLWebViewDelegate* delegate) { mDelegate = delegate; }
    QString description() const;

    // The engine view follows 0.05 s after the last change.
    void setFrame(const QRect& frame);
    void updateWebViewFrame();
    void setFrameToWebView();

    // Waits for the page's answer within the engine view's script time limit; "" without one.
    QString stringByEvaluatingJavaScriptFromString(const QString& script);
    // Does not wait: the answer comes later from the event loop, never once the view is gone.
    void evaluateJavaScriptLater(const QString& script, std::function<void(const QString&)> answer);
    // Our scheme's address of another local folder that this view's pages may read.
    QString addressForFolder(const QString& folder, const QString& name = QStringLiteral("base"));

    bool isDirty() const;
    // The page as a TGA picture decoded again; null while loading, without an address or
    // when the page did not change.
    QImage renderBufferAsImage();
    // The same into `image`, whose pixels are used again when nothing else holds them; false,
    // leaving it as it was, when there is no new picture.
    bool renderBufferInto(QImage& image);
    bool drawInRect(QPainter& painter, const QRectF& rect);

    // The engine's events, passed on to the delegate.
    void qlWebViewDidBeginLoading(const QString& url);
    void qlWebViewDidEndLoading();
    void invokedMethod(const QString& method, const QString& object, int argumentCount);
    void changeCursor(int cursorType);
    void qlWebViewCrashed();

    // The other mouse buttons by number: 3 is the engine's middle button, others are ignored.
    void otherMouseDown(int buttonNumber);
    void otherMouseUp(int buttonNumber);

    platform::WebView& engineView() const { return *mWebView; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void injectMouseMovedForEvent(QMouseEvent* event);

    QString mURL;
    QString mLoadedAddress;
    bool mLoading = false;
    QLWebViewDelegate* mDelegate = nullptr;
    QLWebCore& mWebCoreFactory;
    std::unique_ptr<platform::WebView> mWebView;
    QByteArray mTGA;
};
