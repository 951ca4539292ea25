/*
 * Gives tests a live web view in a shown window, with a delegate that counts and keeps what the
 * view reports. A test writes and loads a page through loadPage, which waits in the event loop
 * until the count of ended loads rises, then reads the page through evaluate or the recorded
 * fields.
 */
#pragma once

#include "media/web/QLWebView.h"
#include "media/web/QLWebViewDelegate.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// What a web view reported.
struct RecordingWebViewDelegate : QLWebViewDelegate {
    int loadsBegun = 0;
    int loadsEnded = 0;
    int crashes = 0;
    QString title;
    QStringList methods;
    QList<QStringList> argumentLists;
    void qlWebViewDidBeginLoading(QLWebView*) override { ++loadsBegun; }
    void qlWebViewDidEndLoading(QLWebView*) override { ++loadsEnded; }
    void qlWebViewReceivedTitle(QLWebView*, const QString& received) override { title = received; }
    void qlWebViewCrashed(QLWebView*) override { ++crashes; }
    void qlWebViewInvokedMethod(QLWebView*, const QString& method, const QString&, const QStringList& args) override
    {
        methods << method;
        argumentLists << args;
    }
};

// A shown window holding one widget web view of 300 x 200, and a folder for its pages.
class WebFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
        view = std::make_shared<QLWebView>(QRect(0, 0, 300, 200), &window);
        view->setDelegate(&delegate);
    }

    // Drops the view while the window given as its parent and the delegate it was handed still
    // exist.
    void TearDown() override { view.reset(); }

    // Writes the page into the folder and loads it, until it has finished loading.
    void loadPage(const std::string& body, const std::string& name = "index.html")
    {
        testsupport::writeFile(folder / name, "<!DOCTYPE html><html><head><meta charset='utf-8'></head><body>" + body + "</body></html>");
        // Taken before the address is set, so that an end of load reported during setWebURL still
        // counts, and a second page in the same test is waited for afresh.
        const int ended = delegate.loadsEnded;
        view->setWebURL(QString::fromStdString((folder / name).string()));
        // A failed assertion leaves this method alone; callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop too.
        ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.loadsEnded > ended; }, 10000));
    }

    QString evaluate(const QString& script) { return view->stringByEvaluatingJavaScriptFromString(script); }

    testsupport::TempDir folder;
    QWidget window;
    RecordingWebViewDelegate delegate;
    std::shared_ptr<QLWebView> view;
};
