#pragma once

#include <QCursor>
#include <QString>
#include <QStringList>

#include <optional>

class QLWebView;

// What a widget's web view reports; every operation does nothing unless overridden.
class QLWebViewDelegate {
public:
    virtual ~QLWebViewDelegate() = default;
    virtual void qlWebViewDidBeginNavigationToURL(QLWebView* view, const QString& url, const QString& frameName) {}
    virtual void qlWebViewDidBeginLoading(QLWebView* view) {}
    virtual void qlWebViewDidEndLoading(QLWebView* view) {}
    // A page call of Client.<method>; its arguments' values do not cross: each is an empty text.
    virtual void qlWebViewInvokedMethod(QLWebView* view, const QString& method, const QString& object, const QStringList& args) {}
    virtual void qlWebViewReceivedTitle(QLWebView* view, const QString& title) {}
    // No cursor for the types that have none here.
    virtual void qlWebViewChangeCursor(QLWebView* view, const std::optional<QCursor>& cursor) {}
    virtual void qlWebViewKeyboardFocusChanged(QLWebView* view, bool focused) {}
    virtual void qlWebViewTargetURLChanged(QLWebView* view, const QString& url) {}
    virtual void qlWebViewDidOpenExternalLink(QLWebView* view, const QString& url, const QString& source) {}
    virtual void qlWebViewCrashed(QLWebView* view) {}
};
