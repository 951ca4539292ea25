/*
 * Drives a real web view through pages written by the fixture and checks what comes back: reports
 * to the delegate, mouse buttons and cursors, resizing, and the page as an image or TGA file. Page
 * events arrive through the event loop, so tests let the page put its result in the title or a
 * recorded call and wait for that. Image tests wait for known pixels, because a finished load does
 * not mean that the page has been painted.
 */
#include "WebFixture.h"

#include "media/web/QLTGAImage.h"
#include "platform/web/WebView.h"

#include <QPainter>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

namespace {

using WebView = WebFixture;

TEST_F(WebView, APathLoadsOurSchemesAddressOfItAndTheSameAddressAgainNothing)
{
    // The page itself tells which scheme it was loaded under, so the title shows whether the plain
    // path became a qlwidget address.
    ASSERT_NO_FATAL_FAILURE(loadPage("<script>document.title = location.protocol;</script>"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.title == "qlwidget:"; }, 5000)) << delegate.title.toStdString();
    EXPECT_EQ(delegate.loadsBegun, 1);
    EXPECT_FALSE(view->isLoading());
    // The same path once more: neither the loading flag nor the count of begun loads may move.
    view->setWebURL(QString::fromStdString((folder / "index.html").string()));
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(delegate.loadsBegun, 1);
    EXPECT_EQ(view->description().toStdString(), "QLWebview rendering URL : [" + (folder / "index.html").string() + "]");
}

// Counts the resizes of a widget.
struct ResizeCounter : QObject {
    int resizes = 0;
    // Adds 1 for a resize and 0 for other events. Returning false lets the event go on to the
    // widget, which would otherwise not be resized.
    bool eventFilter(QObject*, QEvent* event) override
    {
        resizes += event->type() == QEvent::Resize;
        return false;
    }
};

TEST_F(WebView, FrameChangesCloseTogetherResizeTheEngineViewOnceToTheLast)
{
    ResizeCounter counter;
    QWidget* engine = view->engineView().widget();
    engine->installEventFilter(&counter);
    for (int width : {310, 320, 330, 340, 350})
        view->setFrame(QRect(0, 0, width, 210));
    // No event has been processed since the frames were set, so the engine view still has its
    // first size. The one resize comes later and goes straight to 350 x 210.
    EXPECT_EQ(engine->size(), QSize(300, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->size() == QSize(350, 210); }, 5000));
    EXPECT_EQ(counter.resizes, 1);
}

TEST_F(WebView, OtherMouseButtonThreeIsTheMiddleButtonAndTwoIsIgnored)
{
    ASSERT_NO_FATAL_FAILURE(loadPage(
        "<div style='position:fixed;inset:0'></div><script>var downs = [];"
        "document.addEventListener('mousedown', function (e) { downs.push(e.button); document.title = 'down ' + downs.join(','); });"
        "document.title = 'ready';</script>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.title == "ready"; }, 5000));
    // Puts the pointer over the page before the presses, which carry no position of their own.
    view->engineView().mouseMove(QPoint(50, 50));
    view->otherMouseDown(2);
    view->otherMouseUp(2);
    view->otherMouseDown(3);
    view->otherMouseUp(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.title.startsWith("down"); }, 5000));
    // A page numbers the middle button 1. Had button 2 been passed on, its press would have come
    // first and made a different title.
    EXPECT_EQ(delegate.title, "down 1");
}

TEST_F(WebView, PageCallbacksReachTheDelegateWithTheirNumberOfArguments)
{
    ASSERT_NO_FATAL_FAILURE(loadPage("<script>Client.widgetReady(); Client.saveData('x');</script>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.methods.size() == 2; }, 5000));
    EXPECT_EQ(delegate.methods, QStringList({"widgetReady", "saveData"}));
    EXPECT_TRUE(delegate.argumentLists[0].isEmpty());
    // The number of arguments is what is compared, not their text.
    EXPECT_EQ(delegate.argumentLists[1].size(), 1);
}

// One engine cursor number with the shape expected for it, or none, and the exact text expected on
// standard output.
struct CursorCase {
    int type;
    std::optional<Qt::CursorShape> shape;
    std::string printed;
};

struct CursorDelegate : QLWebViewDelegate {
    std::optional<QCursor> cursor;
    int changes = 0;
    void qlWebViewChangeCursor(QLWebView*, const std::optional<QCursor>& changed) override
    {
        cursor = changed;
        ++changes;
    }
};

TEST_F(WebView, EngineCursorTypesMapToCursorsOrToNone)
{
    // Types 37 and 41 give no cursor silently, while 4 also prints a message. All seven are still
    // reported to the delegate, so the count at the end is 7.
    const CursorCase cases[] = {
        {0, Qt::ArrowCursor, ""},      {1, Qt::CrossCursor, ""},  {2, Qt::PointingHandCursor, ""},
        {3, Qt::IBeamCursor, ""},      {37, std::nullopt, ""},    {41, std::nullopt, ""},
        {4, std::nullopt, "CURSOR change NOT HANDLED!!!\n"},
    };
    CursorDelegate cursors;
    view->setDelegate(&cursors);
    for (const CursorCase& c : cases) {
        testing::internal::CaptureStdout();
        view->changeCursor(c.type);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.type;
        ASSERT_EQ(cursors.cursor.has_value(), c.shape.has_value()) << c.type;
        if (c.shape) {
            EXPECT_EQ(cursors.cursor->shape(), *c.shape) << c.type;
        }
    }
    EXPECT_EQ(cursors.changes, 7);
}

const char* const kRedOverBlue =
    "<style>html,body{margin:0;overflow:hidden}</style>"
    "<div style='position:fixed;left:0;top:0;width:300px;height:199px;background:#ff0000'></div>"
    "<div style='position:fixed;left:0;top:199px;width:300px;height:1px;background:#0000ff'></div>";

TEST_F(WebView, APageImageIsATGAFileWithTheBottomRowFirstAndDecodesUpright)
{
    ASSERT_NO_FATAL_FAILURE(loadPage(kRedOverBlue));
    QImage page;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The page is grabbed again just when it is dirty; between repaints the last grab is kept
        // and compared. The loop ends once the top row is red and row 199 blue.
        if (view->isDirty())
            page = view->renderBufferAsImage();
        return !page.isNull() && page.pixel(0, 0) == qRgb(255, 0, 0) && page.pixel(0, 199) == qRgb(0, 0, 255);
    }, 10000));
    EXPECT_EQ(page.size(), QSize(300, 200));

    const QByteArray tga = tgaFromImage(view->engineView().image());
    // 18 bytes of header and four bytes for each pixel: 18 + 300 * 200 * 4 = 240018.
    ASSERT_EQ(tga.size(), 240018);
    EXPECT_EQ(tga[2], 2);
    // Width and height are stored with the low byte first: 300 is 44 + 1 * 256.
    EXPECT_EQ(quint8(tga[12]) | quint8(tga[13]) << 8, 300);
    EXPECT_EQ(quint8(tga[14]) | quint8(tga[15]) << 8, 200);
    EXPECT_EQ(tga[16], 32);
    // A descriptor of 0 puts the origin at the bottom left, which is why the rows are stored from
    // the bottom up.
    EXPECT_EQ(tga[17], 0);
    // The first row stored is the page's bottom row: blue, green, red, alpha.
    EXPECT_EQ(tga.mid(18, 4), QByteArray("\xff\x00\x00\xff", 4));
    // One row is 300 * 4 = 1200 bytes, so the second stored row starts at 1218 and is already red.
    EXPECT_EQ(tga.mid(18 + 300 * 4, 4), QByteArray("\x00\x00\xff\xff", 4));
    EXPECT_EQ(imageFromTGA(tga), view->engineView().image());
}

TEST(TGAImage, FilesThatAreNotUncompressed32BitTrueColourGiveNoImage)
{
    QImage pixels(3, 2, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::green);
    const QByteArray good = tgaFromImage(pixels);
    EXPECT_EQ(imageFromTGA(good), pixels);
    // Spoils one header byte at a time: the image type becomes 10, run-length coded; the depth 24
    // bits; the width 0. The untouched file decodes above, so the changed byte is what causes the
    // refusal.
    for (const auto& [offset, value] : {std::pair{2, '\x0a'}, std::pair{16, '\x18'}, std::pair{12, '\x00'}}) {
        QByteArray bad = good;
        bad[offset] = value;
        EXPECT_TRUE(imageFromTGA(bad).isNull()) << offset;
    }
    // One byte short of the pixels that the header promises.
    EXPECT_TRUE(imageFromTGA(good.left(good.size() - 1)).isNull());
}

TEST_F(WebView, NoImageWhileLoadingOrWithoutAnAddress)
{
    EXPECT_TRUE(view->renderBufferAsImage().isNull());
    QImage canvas(10, 10, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    EXPECT_FALSE(view->drawInRect(painter, QRectF(0, 0, 10, 10)));
    // Even an empty address starts a load, and no image is given while it runs.
    view->loadURL(QString());
    EXPECT_TRUE(view->isLoading());
    EXPECT_TRUE(view->renderBufferAsImage().isNull());
}

TEST_F(WebView, AnEndedRenderProcessIsReportedAndTheLastImageStays)
{
    ASSERT_NO_FATAL_FAILURE(loadPage(kRedOverBlue));
    QImage page;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        page = view->engineView().image();
        return !page.isNull() && page.pixel(0, 0) == qRgb(255, 0, 0);
    }, 10000));
    auto* engine = qobject_cast<QWebEngineView*>(view->engineView().widget());
    ASSERT_NE(engine, nullptr);
    const qint64 pid = engine->page()->renderProcessPid();
    // Must hold before the kill below: a process id of 0 or less would signal a whole group of
    // processes, this one included.
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.crashes == 1; }, 10000));
    // The engine view keeps its last picture after the crash, equal to the one grabbed before.
    EXPECT_EQ(view->engineView().image(), page);
}

}  // namespace
