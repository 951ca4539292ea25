#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QLWebView;

// Keys of the settings a page gives when it is ready.
extern const QString keyDefaultHeight;
extern const QString keyDefaultWidth;
extern const QString keyColourEnabled;
extern const QString keyBackgroundColour;
extern const QString keyColourTolerance;

// The widget's side of its page's calls; every operation does nothing unless overridden.
class QLConfigurableWidgetDelegate {
public:
    virtual ~QLConfigurableWidgetDelegate() = default;
    // The widget's stored data; none when the delegate keeps none.
    virtual std::optional<QString> loadData() { return std::nullopt; }
    virtual void saveData(const QString& data) {}
    virtual void tabKeyFocusRelease(bool backwards) {}
    // BackgroundColour holds a platform::Color.
    virtual void widgetReady(const QVariantMap& settings) {}
};

// The application's side of the bridge to a web widget's page: the page's functions and
// variables, and the only five callbacks a page may reach.
class QLConfigurableWidgetHandler {
public:
    QLWebView* webView() const { return mWebView.get(); }
    void setWebView(std::shared_ptr<QLWebView> view) { mWebView = std::move(view); }
    QLConfigurableWidgetDelegate* widgetDelegate() const { return mWidgetDelegate.get(); }
    void setWidgetDelegate(std::shared_ptr<QLConfigurableWidgetDelegate> delegate) { mWidgetDelegate = std::move(delegate); }

    // True for every name but the five callbacks called without arguments.
    static bool isSelectorExcludedFromWebScript(const QString& selector);
    // Runs a page's callback when it is allowed (a call with arguments is named "name:");
    // false when it was not.
    bool runPageCallback(const QString& method, const QStringList& args);

    // Calls into the page.
    void applySettings(const QString& settings, int state, const QString& basePath, const QString& data);
    void setBasePath(const QString& path);
    QString getState();
    // getState without waiting: the answer comes later from the event loop; none without a view.
    void getStateLater(std::function<void(const QString&)> answer);
    void closeChildren();
    void setWidgetState(int state);
    void setCurrentLocale(const QString& locale);
    void loadDataComplete(const QString& data);

    // The page's callbacks.
    void widgetReady();
    void tabKeyFocusRelease();
    void saveData();
    void loadData();
    void raiseError();

    // A page script text of the text, for a call's argument.
    static QString scriptString(const QString& text);
    // The platform's readings of a page's answer.
    static double numberValue(const QString& text);
    static bool boolValue(const QString& text);

private:
    QString evaluate(const QString& script);
    void callPage(const QString& function, const QStringList& arguments);

    std::shared_ptr<QLWebView> mWebView;
    std::shared_ptr<QLConfigurableWidgetDelegate> mWidgetDelegate;
};
