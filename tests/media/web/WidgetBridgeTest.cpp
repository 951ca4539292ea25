/*
 * Tests the handler between a widget's page and the application, with a real page on one side and
 * a recording widget on the other. A call on the page's Client object reaches ForwardingDelegate,
 * which records it and offers it to the handler; the handler runs it or refuses, and on running it
 * may read page variables or call back into the page. Comparing the calls received with those that
 * ran shows what was refused. The last tests check the name filter and the reading of answers, and
 * what happens when a page stops answering.
 */
#include "WebFixture.h"

#include "media/web/QLConfigurableWidgetHandler.h"
#include "platform/gui/Color.h"
#include "platform/web/WebView.h"

namespace {

// The widget's side: what the handler passed on.
struct RecordingWidget : QLConfigurableWidgetDelegate {
    // No value means that nothing was stored, which is not the same as an empty text.
    std::optional<QString> stored;
    QStringList saved;
    QList<QVariantMap> ready;
    std::optional<QString> loadData() override { return stored; }
    void saveData(const QString& data) override { saved << data; }
    void widgetReady(const QVariantMap& settings) override { ready << settings; }
};

// Page calls go through the handler, as the widget's controller passes them on.
struct ForwardingDelegate : RecordingWebViewDelegate {
    QLConfigurableWidgetHandler* handler = nullptr;
    QStringList ran;
    void qlWebViewInvokedMethod(QLWebView* view, const QString& method, const QString& object, const QStringList& args) override
    {
        // Recorded before the handler decides, so methods holds the refused calls too, while ran
        // holds just those that the handler accepted.
        RecordingWebViewDelegate::qlWebViewInvokedMethod(view, method, object, args);
        if (handler->runPageCallback(method, args))
            ran << method;
    }
};

class WidgetBridge : public WebFixture {
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        handler.setWebView(view);
        handler.setWidgetDelegate(widget);
        // Set before the delegate is installed, because a page call uses this pointer without
        // checking it.
        forwarding.handler = &handler;
        view->setDelegate(&forwarding);
    }
    void TearDown() override
    {
        // The handler is detached before the base fixture drops the view. The view goes in
        // TearDown, while forwarding, a member of this derived class, still exists.
        handler.setWebView(nullptr);
        WebFixture::TearDown();
    }

    // Takes the place of loadPage, which would wait in vain here: reports now go to forwarding,
    // and the count in the base fixture's delegate no longer rises.
    void loadWidget(const std::string& body, const std::string& name = "widget.html")
    {
        testsupport::writeFile(folder / name, "<!DOCTYPE html><html><body>" + body + "</body></html>");
        const int ended = forwarding.loadsEnded;
        view->setWebURL(QString::fromStdString((folder / name).string()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return forwarding.loadsEnded > ended; }, 10000));
    }

    QLConfigurableWidgetHandler handler;
    std::shared_ptr<RecordingWidget> widget = std::make_shared<RecordingWidget>();
    ForwardingDelegate forwarding;
};

// The tolerance as the page's script spells it, and the value the widget should receive.
struct ReadyCase {
    const char* tolerance;
    double expected;
};

TEST_F(WidgetBridge, WidgetReadyReadsThePagesSizeColourKeyAndTolerance)
{
    // 0.05 lies under the least tolerance and is raised to 0.1, while 0.3 passes unchanged. The
    // tolerance is part of the file name because setting the same address again would load
    // nothing.
    for (const ReadyCase& c : {ReadyCase{"0.05", 0.1}, ReadyCase{"0.3", 0.3}}) {
        ASSERT_NO_FATAL_FAILURE(loadWidget(std::string("<script>var requestedWidth = 320, requestedHeight = 240.5,"
                                                       " colourKeyEnabled = true, colourKey = 0xFF00FF, colourKeyTolerance = ")
                                               + c.tolerance + "; Client.widgetReady();</script>",
                                           std::string("widget-") + c.tolerance + ".html"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !widget->ready.isEmpty(); }, 10000)) << c.tolerance;
        // Taken out of the list, so that the next round's wait does not end at once on these
        // settings.
        const QVariantMap settings = widget->ready.takeFirst();
        EXPECT_FLOAT_EQ(settings.value(keyDefaultWidth).toFloat(), 320.0f);
        EXPECT_FLOAT_EQ(settings.value(keyDefaultHeight).toFloat(), 240.5f);
        EXPECT_TRUE(settings.value(keyColourEnabled).toBool());
        const auto colour = settings.value(keyBackgroundColour).value<platform::Color>();
        // 0xFF00FF splits into red 255, green 0 and blue 255, scaled to the range from 0 to 1,
        // with full opacity added.
        EXPECT_EQ(colour, platform::Color(1.0f, 0.0f, 1.0f, 1.0f));
        EXPECT_DOUBLE_EQ(settings.value(keyColourTolerance).toDouble(), c.expected) << c.tolerance;
    }
}

TEST_F(WidgetBridge, StoredDataReachesThePageUnchanged)
{
    // Characters that could end or break a script string: both kinds of quote, a newline, a
    // backslash, the line separator U+2028 and a closing script tag. The page must get them back
    // exactly. The data is stored before the load, since the page asks for it while loading.
    const QString data = QString::fromUtf8("it's\nline\u2028sep\\ \"q\" </script><b>");
    widget->stored = data;
    ASSERT_NO_FATAL_FAILURE(loadWidget("<script>var received = null; function loadDataComplete(text) { received = text; }"
                                       " Client.loadData();</script>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate("received !== null") == "true"; }, 10000));
    EXPECT_EQ(evaluate("received"), data);
    EXPECT_EQ(forwarding.ran, QStringList({"loadData"}));
}

TEST_F(WidgetBridge, SaveDataRunsOnlyWithoutArguments)
{
    ASSERT_NO_FATAL_FAILURE(loadWidget("<script>var storedState = 'kept';</script>"));
    // Both calls arrive, but the one with an argument is refused. The other makes the handler read
    // storedState from the page, so what is saved is the variable and not anything passed in the
    // call.
    evaluate("Client.saveData('x'); Client.saveData();");
    ASSERT_TRUE(QTest::qWaitFor([&] { return forwarding.methods.size() == 2; }, 10000));
    EXPECT_EQ(forwarding.ran, QStringList({"saveData"}));
    EXPECT_EQ(widget->saved, QStringList({"kept"}));
}

TEST_F(WidgetBridge, APageReachesNothingButTheFiveCallbacks)
{
    // The first three attempts throw: Client lacks those two methods and qt is not defined.
    // Replacing saveData fails without an exception, as writing to a frozen object does outside
    // strict mode, so 'frozen' is missing from the list. The two posted messages imitate the form
    // of a client call.
    ASSERT_NO_FATAL_FAILURE(loadWidget(
        "<script>var tries = [];"
        "try { Client.deleteLater(); } catch (e) { tries.push('deleteLater'); }"
        "try { Client.loadURL('/etc/hostname'); } catch (e) { tries.push('loadURL'); }"
        "try { qt.webChannelTransport = { send: function () {} }; } catch (e) { tries.push('transport'); }"
        "try { Client.saveData = function () {}; } catch (e) { tries.push('frozen'); }"
        "window.postMessage({ qlClientCall: 'deleteLater', argumentCount: 0 }, '*');"
        "window.postMessage({ qlClientCall: 'setWebURL', argumentCount: 0 }, '*');"
        "var storedState = 'still here';</script>"));
    EXPECT_EQ(evaluate("tries.join(',')"), "deleteLater,loadURL,transport");
    evaluate("Client.saveData();");
    ASSERT_TRUE(QTest::qWaitFor([&] { return forwarding.methods.contains("saveData"); }, 10000));
    // The imitated calls do get as far as the delegate, where they are recorded, but the handler
    // runs neither. The count of begun loads stays at 1, so setWebURL had no effect.
    EXPECT_EQ(forwarding.methods, QStringList({"deleteLater", "setWebURL", "saveData"}));
    EXPECT_EQ(forwarding.ran, QStringList({"saveData"}));
    EXPECT_EQ(widget->saved, QStringList({"still here"}));
    // The page finds no qt object, and saveData still worked above in spite of the attempt to
    // replace it.
    EXPECT_EQ(evaluate("typeof qt"), "undefined");
    EXPECT_EQ(forwarding.loadsBegun, 1);
}

TEST(WidgetBridgeNames, OnlyTheFiveCallbacksWithoutArgumentsAreAllowed)
{
    for (const char* name : {"widgetReady", "tabKeyFocusRelease", "saveData", "loadData", "raiseError"}) {
        EXPECT_FALSE(QLConfigurableWidgetHandler::isSelectorExcludedFromWebScript(name)) << name;
        // A colon after the name stands for an argument, so the same five names are refused in
        // that form.
        EXPECT_TRUE(QLConfigurableWidgetHandler::isSelectorExcludedFromWebScript(QString(name) + ":")) << name;
    }
    // Names are compared as a whole and by case: widgetready is refused, and so is the empty name.
    for (const char* name : {"deleteLater", "setWebView:", "loadDataComplete:", "", "widgetready"})
        EXPECT_TRUE(QLConfigurableWidgetHandler::isSelectorExcludedFromWebScript(name)) << name;
}

TEST(WidgetBridgeReadings, AnswersReadAsThePlatformReadsText)
{
    // Leading spaces are skipped and reading stops at the first character that is not part of the
    // number; text without a number gives 0.
    EXPECT_DOUBLE_EQ(QLConfigurableWidgetHandler::numberValue("  12.5px"), 12.5);
    EXPECT_DOUBLE_EQ(QLConfigurableWidgetHandler::numberValue("undefined"), 0.0);
    // The first character after any spaces settles these: T or Y in either case, or a digit other
    // than 0.
    for (const char* yes : {"true", " Yes", "T", "7"})
        EXPECT_TRUE(QLConfigurableWidgetHandler::boolValue(yes)) << yes;
    for (const char* no : {"false", "", "0", "undefined", "no"})
        EXPECT_FALSE(QLConfigurableWidgetHandler::boolValue(no)) << no;
}

TEST_F(WidgetBridge, APageThatNeverAnswersEndsWidgetReadyWithZerosAndFalse)
{
    ASSERT_NO_FATAL_FAILURE(loadWidget("<script>var requestedWidth = 320;</script>"));
    // Every script of this page runs out of time: a short limit keeps the test quick.
    view->engineView().setScriptTimeLimit(100);
    // The loop never ends by itself, so the call returns an empty text once the limit has passed.
    // The page stays busy, and later questions go unanswered, even for requestedWidth, which it
    // did set.
    EXPECT_EQ(evaluate("for (;;) {}"), "");
    // Called directly, as the busy page cannot do it. The settings must still be delivered once,
    // before the call returns.
    handler.widgetReady();
    ASSERT_EQ(widget->ready.size(), 1);
    const QVariantMap settings = widget->ready.first();
    EXPECT_EQ(settings.value(keyDefaultWidth).toFloat(), 0.0f);
    EXPECT_EQ(settings.value(keyDefaultHeight).toFloat(), 0.0f);
    EXPECT_FALSE(settings.value(keyColourEnabled).toBool());
    // An unanswered colour reads as 0, which is opaque black. The tolerance also reads as 0 and is
    // then raised to the least value, 0.1.
    EXPECT_EQ(settings.value(keyBackgroundColour).value<platform::Color>(), platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_DOUBLE_EQ(settings.value(keyColourTolerance).toDouble(), 0.1);
}

}  // namespace
