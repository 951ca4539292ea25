/*
 * Checks the controller that joins a drawing element to a web view: the size and temporary folders
 * an element gets, how the page's picture becomes the element's image, and how a widget's state
 * gets back into its load data. A test writes its files into a temporary folder, builds an element
 * with element or widget, and hands it to place, which adds a controller to the shown container.
 * Loads and page answers arrive through the event loop, so they are polled with a time limit,
 * while updateUI is called by hand as the tick. The masking and wrapper tests need no view and
 * call static methods.
 */
#include "../SWFTestFiles.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLInteractiveShape.h"
#include "factory/QLDocumentFactory.h"
#include "media/QLMediaServiceAdopter.h"
#include "media/web/QLWebCore.h"
#include "media/web/QLWebView.h"
#include "media/web/QLWebViewContoller.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/StandardFolders.h"
#include "platform/UndoManager.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/Color.h"
#include "platform/web/WebView.h"
#include "SwfWriter.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::writeFile;

// A container of 800 x 600 on screen, and the folder of the test's files.
class WebViewController : public testing::Test {
protected:
    void SetUp() override
    {
        container.resize(800, 600);
        container.show();
    }
    // Removes whatever controllers are still listed; a test that removes one itself also takes it
    // off the list, so that it is not removed twice.
    void TearDown() override
    {
        for (const auto& controller : controllers)
            controller->remove();
    }

    // The controller gets a bare pointer, so the element has to outlive it; element keeps a shared
    // reference in the fixture for that. The reference returned here stays good until the
    // controller is taken off the list.
    QLWebViewContoller& place(const std::shared_ptr<QLInteractiveShape>& element)
    {
        controllers.push_back(std::make_shared<QLWebViewContoller>(element.get()));
        controllers.back()->addToView(&container);
        return *controllers.back();
    }
    // Without a size the rectangle is built from a default QSizeF, whose width and height are both
    // -1. The tests of sizeless elements start from that and expect the controller to fill in the
    // size when it is placed.
    std::shared_ptr<QLInteractiveShape> element(int mediaType, const std::string& file, QSizeF size = {})
    {
        auto shape = std::make_shared<QLInteractiveShape>();
        shape->initWithRect(QRectF(QPointF(10, 10), size), mediaType);
        shape->setResourcePath(QString::fromStdString((folder / file).string()));
        elements.push_back(shape);
        return shape;
    }
    // Needs no playable movie: the file holds just a word, since these tests look at the page
    // around it. Leaving out the data gives the element a null load data string, the case of a
    // widget that has saved nothing yet.
    std::shared_ptr<QLInteractiveShape> widget(const std::string& movie, const QString& data = {})
    {
        writeFile(folder / movie, "movie");
        auto shape = element(kQLMediaTypeWidget, movie, QSizeF(300, 200));
        shape->setResourceInfo({{keyMediaPath, QString::fromStdString((folder / movie).string())}, {keyId, "id-1"}});
        shape->setLoadData(data);
        return shape;
    }
    static bool loaded(QLWebViewContoller& controller)
    {
        // Both halves matter: an idle view that has no address yet must not pass for one that has
        // finished its page.
        return QTest::qWaitFor([&] { return !controller.webView()->webURL().isEmpty() && !controller.webView()->isLoading(); }, 10000);
    }
    static QString evaluate(QLWebViewContoller& controller, const QString& script)
    {
        return controller.webView()->stringByEvaluatingJavaScriptFromString(script);
    }

    testsupport::TempDir folder;
    QWidget container;
    // Declared before the controllers, so members are destroyed in the order controllers, then
    // elements, and no controller is left with a pointer to a destroyed element.
    std::vector<std::shared_ptr<QLInteractiveShape>> elements;
    std::vector<std::shared_ptr<QLWebViewContoller>> controllers;
};

TEST_F(WebViewController, ASizelessFlashElementTakesItsStageSize)
{
    // A movie gives its stage in twips, twenty to the pixel: 11000 / 20 = 550 and 8000 / 20 = 400.
    // The same body is written once plain and once compressed, so both must come to the same size.
    const std::string rest = swftest::body(15, 11000, 8000, 7);
    writeFile(folder / "plain.swf", swftest::plain(rest));
    writeFile(folder / "packed.swf", swftest::compressed(rest));
    auto plain = element(kQLMediaTypeInteractive, "plain.swf");
    auto packed = element(kQLMediaTypeInteractive, "packed.swf");
    place(plain);
    QLWebViewContoller& twin = place(packed);
    EXPECT_EQ(plain->size(), QSizeF(550, 400));
    EXPECT_EQ(packed->size(), QSizeF(550, 400));
    // The compressed movie is expected unpacked, under this fixed name, in the controller's own
    // temporary folder.
    const QString inflated = twin.pathForTempSWFFolder() + "/dest.swf";
    EXPECT_TRUE(QFileInfo::exists(inflated));
    twin.remove();
    controllers.pop_back();
    EXPECT_FALSE(QFileInfo::exists(twin.pathForTempSWFFolder()));
}

TEST_F(WebViewController, ASizelessPackageLoadsItsIndexPageAt250By250AndKeepsItsSize)
{
    // The package is a zip archive with a page at its root. Its extension is in capitals here and
    // in small letters in the page image tests, so both spellings have to be recognised.
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("index.html", "<html><body><script>document.title = 'package page';</script></body></html>")
                    .write((folder / "X.FC").string()));
    // Plain text has no movie header to read a stage size from, so this element shows the size
    // used when none can be found.
    writeFile(folder / "text.swf", "not a movie");
    auto package = element(kQLMediaTypeInteractive, "X.FC");
    auto unreadable = element(kQLMediaTypeInteractive, "text.swf");
    QLWebViewContoller& controller = place(package);
    place(unreadable);
    EXPECT_EQ(package->size(), QSizeF(250, 250));
    EXPECT_EQ(unreadable->size(), QSizeF(250, 250));
    ASSERT_TRUE(loaded(controller));
    // The title is set by a script of the page, so it is polled for on its own after the load. The
    // size is compared again afterwards, because loading the page must not change it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(controller, "document.title") == "package page"; }, 5000));
    EXPECT_EQ(package->size(), QSizeF(250, 250));
    // Copied out now, because erasing the controller from the list below destroys it. The package
    // was placed first, so it is the first entry that goes, and the other one stays for TearDown.
    const QString unpacked = controller.pathForTempFCFolder();
    EXPECT_TRUE(QFileInfo::exists(unpacked + "/index.html"));
    controller.remove();
    controllers.erase(controllers.begin());
    EXPECT_FALSE(QFileInfo::exists(unpacked));
}

TEST(WebViewControllerMasking, PixelsWithinEveryRangeBecomeTransparent)
{
    // The tolerance is 25.5, so each channel's range runs from 229.5 to 280.5. Grey 230 is just
    // inside; the third pixel fails by its red of 229 alone, and the yellow one by its blue of 0.
    // One channel out of range is enough to keep a pixel opaque.
    const float t = 0.1f * 255.0f;
    const std::array<float, 6> white = {255 - t, 255 + t, 255 - t, 255 + t, 255 - t, 255 + t};
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(230, 230, 230));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    image.setPixel(2, 0, qRgb(229, 255, 255));
    image.setPixel(3, 0, qRgb(255, 255, 0));
    QImage masked = image;
    QLWebViewContoller::maskImage(masked, white);
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(2, 0)), 255);
    EXPECT_EQ(qAlpha(masked.pixel(3, 0)), 255);
}

TEST(WebViewControllerMasking, ATranslucentPremultipliedPixelIsKeyedByItsColour)
{
    const float t = 0.1f * 255.0f;
    const std::array<float, 6> white = {255 - t, 255 + t, 255 - t, 255 + t, 255 - t, 255 + t};
    // A row longer than the run of pixels done together, with its tail.
    QImage image(11, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(10, 20, 30));
    // At alpha 128 a channel of 240 is stored as about 120, well outside the range from 229.5. The
    // pixel is keyed only if its colour is first divided by its alpha again, which gives about
    // 239.
    image.setPixel(3, 0, qPremultiply(qRgba(240, 240, 240, 128)));
    // Red alone is out of range here, even after the alpha is divided out, so the pixel must come
    // through bit for bit.
    image.setPixel(5, 0, qPremultiply(qRgba(100, 240, 240, 128)));
    image.setPixel(10, 0, qRgb(255, 255, 255));
    QLWebViewContoller::maskImage(image, white);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Zero in all four channels, not just in alpha: in a premultiplied format no colour channel
    // may be greater than the alpha.
    EXPECT_EQ(image.pixel(3, 0), 0u);
    EXPECT_EQ(image.pixel(5, 0), qPremultiply(qRgba(100, 240, 240, 128)));
    // The last pixel of the row, keyed like the earlier ones, while its neighbour at 9 keeps its
    // colour.
    EXPECT_EQ(image.pixel(10, 0), 0u);
    EXPECT_EQ(image.pixel(9, 0), qRgb(10, 20, 30));
}

TEST(WebViewControllerWrapper, TheMovieAndIdentifierCannotBreakOutOfTheirPlaces)
{
    QUrl movie("qlwidget://movie.w1/");
    movie.setPath("/a\"b</script>'c d.swf");
    const QString page = QLWebViewContoller::wrapperPage("var id = \"[ID]\"; var movie = \"[MOVIE]\";", movie, "x\"</script><b>");
    EXPECT_EQ(page.toStdString(),
              "var id = \"x\\\"\\u003c/script>\\u003cb>\"; var movie = \"qlwidget://movie.w1/a%22b%3C/script%3E'c%20d.swf\";");
}

TEST_F(WebViewController, AWidgetsDay)
{
    auto shape = widget("movie.swf", "old data");
    QLWebViewContoller& controller = place(shape);
    ASSERT_TRUE(loaded(controller));
    // The end of the load is not enough: the page reports itself ready by a call of its own, and
    // the values read below are set up around that exchange.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isWidgetReady(); }, 10000));
    EXPECT_EQ(evaluate(controller, "settingsText"), platform::localizedString("LangauageCode"));
    EXPECT_EQ(evaluate(controller, "widgetMode"), "editable");
    const QString base = evaluate(controller, "basePath");
    EXPECT_TRUE(base.startsWith("qlwidget://base.")) << base.toStdString();
    EXPECT_EQ(evaluate(controller, "storedState"), "old data");
    EXPECT_EQ(evaluate(controller, "widgetId"), "id-1");
    EXPECT_TRUE(evaluate(controller, "movieAddress").startsWith("qlwidget://movie."));
    EXPECT_FALSE(QFileInfo(controller.tempFolderPath()).path().startsWith("/tmp/Halvern"));

    // A call with an argument must not save. The evaluation after it gives that call a further
    // round trip to arrive in before the old data is checked; without it the check could pass just
    // because nothing had come yet.
    evaluate(controller, "storedState = 'new'; Client.saveData('x');");
    evaluate(controller, "1");
    EXPECT_EQ(shape->loadData(), "old data");
    evaluate(controller, "Client.saveData();");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shape->loadData() == "new"; }, 5000));
    evaluate(controller, "storedState = 'at save';");
    // Unlike the page's own saveData call, which is waited for above, this has the state in the
    // element by the time it returns.
    controller.saveWidgetData();
    EXPECT_EQ(shape->loadData(), "at save");
}

TEST_F(WebViewController, AWidgetWithoutDataTakesThePagesStateFromARefreshWithoutWaitingForIt)
{
    auto shape = widget("movie.swf");
    QLWebViewContoller& controller = place(shape);
    ASSERT_TRUE(loaded(controller));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isWidgetReady(); }, 10000));
    // Two changes in one script: a state for the controller to fetch, and a new background that
    // makes the view dirty, so that the tick has something to redraw. The closing 1 gives the
    // script a plain value as its result.
    evaluate(controller, "storedState = 'from the page'; document.body.style.background = '#00ff00'; 1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.webView()->isDirty(); }, 5000));
    // One tick grabs the image at once but merely asks the page for its state. That is why the
    // image is there straight afterwards and the load data still empty.
    controller.updateUI();
    EXPECT_FALSE(shape->image().isNull());
    // The answer comes from the event loop, after the tick.
    EXPECT_TRUE(shape->loadData().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shape->loadData() == "from the page"; }, 5000));
}

TEST_F(WebViewController, ALessonAboutToBeSavedFromTheWidgetsPageTakesItsState)
{
    auto undo = std::make_shared<platform::UndoManager>();
    // Two pages stand for two places a save can be announced from; the element goes on the first
    // one.
    auto page = QLCanvasDrawing::create(QSizeF(1000, 750));
    auto other = QLCanvasDrawing::create(QSizeF(1000, 750));
    page->setUndoManager(undo);
    other->setUndoManager(undo);
    page->addNewLayer<QLElementDrawingToolLayer>();
    other->addNewLayer<QLElementDrawingToolLayer>();
    auto shape = widget("movie.swf", "old data");
    page->activeLayerOfClass<QLElementDrawingToolLayer>()->addObject(shape);
    QLWebViewContoller& controller = place(shape);
    ASSERT_TRUE(loaded(controller));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isWidgetReady(); }, 10000));
    evaluate(controller, "storedState = 'at save'; 1");
    auto& center = platform::NotificationCenter::defaultCenter();
    // The layer sent along decides: a save announced from the other page leaves this widget's data
    // alone. Announced from the page that holds the element, it stores the state before post
    // returns, so no waiting is needed.
    center.post(kFileWillSaveNotification, other->activeLayer());
    EXPECT_EQ(shape->loadData(), "old data");
    center.post(kFileWillSaveNotification, page->activeLayer());
    EXPECT_EQ(shape->loadData(), "at save");
    // Both pages end with the test body, before TearDown removes the controller, so the element
    // leaves its layer first.
    page->activeLayerOfClass<QLElementDrawingToolLayer>()->removeObject(shape);
}

TEST_F(WebViewController, ThePagesCursorTakesThePlaceOfTheShownOne)
{
    auto shape = widget("movie.swf");
    QLWebViewContoller& controller = place(shape);
    // Puts one cursor on the stack for the page's cursor to replace. The depth of 1 checked below
    // shows that it was exchanged and not pushed on top.
    platform::pushCursor(QCursor(Qt::ArrowCursor));
    controller.qlWebViewChangeCursor(controller.webView(), QCursor(Qt::PointingHandCursor));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Neither call may change the shown cursor: the first brings no cursor, the second names no
    // view, so the pointing hand stays.
    controller.qlWebViewChangeCursor(controller.webView(), std::nullopt);
    controller.qlWebViewChangeCursor(nullptr, QCursor(Qt::IBeamCursor));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(platform::cursorStackDepth(), 1);
    // The cursor is set for the whole application and not on the view's widget. The stack is
    // shared by the whole process, so the entry pushed above is popped before the test ends.
    EXPECT_FALSE(controller.webView()->testAttribute(Qt::WA_SetCursor));
    platform::popCursor();
}

// A package whose page is red above a blue bottom row, placed at 300 x 200.
class PageImage : public WebViewController {
protected:
    // Uses EXPECT where a test would use ASSERT, because a fatal assertion needs a function that
    // returns nothing. The blue strip is one pixel high, so in a page 200 high it fills row 199
    // alone.
    QLWebViewContoller& placeRedOverBlue()
    {
        EXPECT_TRUE(testsupport::ZipBuilder()
                        .add("index.html", "<html><body style='margin:0;overflow:hidden'>"
                                           "<div style='position:fixed;inset:0 0 1px 0;background:#ff0000'></div>"
                                           "<div style='position:fixed;left:0;right:0;bottom:0;height:1px;background:#0000ff'></div>"
                                           "</body></html>")
                        .write((folder / "page.fc").string()));
        shape = element(kQLMediaTypeInteractive, "page.fc", QSizeF(300, 200));
        QLWebViewContoller& controller = place(shape);
        EXPECT_TRUE(loaded(controller));
        return controller;
    }
    // Ticks on each poll, since it is the tick that renews the element's image. Red at row 5 with
    // blue at row 199 also proves the image upright; upside down, the blue would be in row 0.
    bool tickUntilImage(QLWebViewContoller& controller)
    {
        return QTest::qWaitFor([&] {
            controller.updateUI();
            const QImage image = shape->image();
            return !image.isNull() && image.pixel(5, 5) == qRgb(255, 0, 0) && image.pixel(5, 199) == qRgb(0, 0, 255);
        }, 10000);
    }
    std::shared_ptr<QLInteractiveShape> shape;
};

TEST_F(PageImage, TheElementImageIsUprightAndAStillPageIsNotGrabbedAgain)
{
    QLWebViewContoller& controller = placeRedOverBlue();
    ASSERT_TRUE(tickUntilImage(controller));
    // QImage gives altered or newly made contents another cache key, so an unchanged key shows
    // that no new image was set. The view has to be clean before the five ticks, or a late repaint
    // would rightly bring a new image.
    const qint64 first = shape->image().cacheKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.webView()->isDirty(); }, 5000));
    for (int tick = 0; tick < 5; ++tick)
        controller.updateUI();
    EXPECT_EQ(shape->image().cacheKey(), first);
}

TEST_F(PageImage, OutOfSightTheLastImageStaysAndBackInSightTheNextTickRefreshes)
{
    QLWebViewContoller& controller = placeRedOverBlue();
    ASSERT_TRUE(tickUntilImage(controller));
    const qint64 shown = shape->image().cacheKey();
    // Far outside the container of 800 x 600. The page is changed after the move, and the wait for
    // the dirty mark makes sure that the tick has a change it must leave alone.
    shape->moveToPoint(QPointF(2000, 2000));
    controller.webView()->engineView().evaluate("document.body.style.background = '#00ff00'; 1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.webView()->isDirty(); }, 5000));
    controller.updateUI();
    EXPECT_EQ(shape->image().cacheKey(), shown);
    // Nothing on the page changes between the two ticks. The second one finds the view still dirty
    // from before, so a tick out of sight must not clear that mark.
    shape->moveToPoint(QPointF(10, 10));
    controller.updateUI();
    EXPECT_NE(shape->image().cacheKey(), shown);
}

TEST_F(WebViewController, AFlashMoviePlaysInThePlayerAndShowsItsStageColour)
{
    // Without a player folder the movie could not play, so the test stops here and does not run
    // into the long wait below.
    ASSERT_FALSE(QLWebCore::playerFolder().isEmpty());
    writeFile(folder / "stage.swf", swftest::plain(swftest::body(15, 11000, 8000, 1, swftest::backgroundColourTags(0x33, 0x66, 0xcc))));
    auto movie = element(kQLMediaTypeInteractive, "stage.swf");
    QLWebViewContoller& controller = place(movie);
    EXPECT_EQ(movie->size(), QSizeF(550, 400));
    ASSERT_TRUE(loaded(controller));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        controller.updateUI();
        const QImage image = movie->image();
        // Measured from the image's own size, so the centre is hit whatever that size is. A null
        // image is ruled out first, as it has no pixel to read.
        return !image.isNull() && image.pixel(image.width() / 2, image.height() / 2) == qRgb(0x33, 0x66, 0xcc);
    }, 20000));
}

TEST_F(WebViewController, OurOwnMoviesPlayWithTheirBlocksOnTheirStage)
{
    // Goes through both file forms with different stages, 550 x 400 plain and 320 x 240
    // compressed. The points compared below lie inside the smaller stage too.
    for (const bool compressed : {false, true}) {
        SwfMovie movie;
        movie.stage = compressed ? QSize(320, 240) : QSize(550, 400);
        movie.background = QColor(0x33, 0x66, 0xcc);
        movie.still = QRect(20, 20, 100, 80);
        movie.stillColour = QColor(0xff, 0xcc, 0x33);
        movie.moving = QRect(20, 150, 40, 30);
        movie.movingColour = QColor(0xee, 0x44, 0x44);
        movie.buttons = {{QRect(200, 180, 30, 30), QColor(0x33, 0xbb, 0x55), true}};
        const std::string name = compressed ? "small.swf" : "large.swf";
        const QByteArray bytes = swfFile(movie, compressed);
        writeFile(folder / name, bytes.toStdString());
        auto shape = element(kQLMediaTypeInteractive, name);
        QLWebViewContoller& controller = place(shape);
        EXPECT_EQ(shape->size(), QSizeF(movie.stage)) << name;
        ASSERT_TRUE(loaded(controller));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            controller.updateUI();
            const QImage image = shape->image();
            // The first two points are block centres: 20 + 100 / 2 = 70 and 20 + 80 / 2 = 60 for
            // the still block, 200 + 15 and 180 + 15 for the button. The third, at 300, 10, is
            // clear of them all and shows the background. The moving block is left out, as its
            // place depends on the moment.
            return image.size() == movie.stage && image.pixel(70, 60) == movie.stillColour.rgb()
                   && image.pixel(215, 195) == movie.buttons[0].colour.rgb() && image.pixel(300, 10) == movie.background.rgb();
        }, 20000)) << name;
    }
}

TEST_F(WebViewController, AWidgetNeverReadyKeepsItsData)
{
    testsupport::TempDir resources;
    auto shape = widget("movie.swf", "kept");
    QLWebViewContoller& controller = place(shape);
    // Called without any wait after placing, so the page has not yet reported ready. Asking it now
    // must not replace the stored data with an empty answer.
    controller.saveWidgetData();
    EXPECT_EQ(shape->loadData(), "kept");
}

TEST_F(WebViewController, ColourKeyingFollowsThePagesSettingsWithTheLeastTolerance)
{
    auto shape = widget("movie.swf");
    QLWebViewContoller& controller = place(shape);
    // Handed over directly, as if the page had reported these settings, so no load is awaited.
    // White is 255 in each channel and 0.1 of 255 is 25.5, which gives 229.5 as the first lower
    // bound and 280.5 as the last upper one. The upper bound is not cut off at 255.
    controller.widgetReady({{keyColourEnabled, true},
                            {keyBackgroundColour, QVariant::fromValue(platform::Color(1, 1, 1))},
                            {keyColourTolerance, 0.1}});
    ASSERT_TRUE(controller.maskingColors().has_value());
    EXPECT_FLOAT_EQ((*controller.maskingColors())[0], 255.0f - 25.5f);
    EXPECT_FLOAT_EQ((*controller.maskingColors())[5], 255.0f + 25.5f);
}

TEST_F(WebViewController, RemovalDeletesTheWidgetsFoldersButNotTheRoot)
{
    auto shape = widget("movie.swf");
    QLWebViewContoller& controller = place(shape);
    // Kept as a string of its own, since the path is needed after the controller is gone. The
    // wrapper page is checked first, so that its absence later means it was deleted and not that
    // it was never written.
    const QString wrapper = controller.tempFolderPath();
    EXPECT_TRUE(QFileInfo::exists(wrapper + "/wrapper.html"));
    controller.remove();
    controllers.clear();
    EXPECT_FALSE(QFileInfo::exists(wrapper));
    // The root comes from a static method and belongs to no single controller, so removing one
    // must leave it in place.
    EXPECT_TRUE(QFileInfo(QLWebViewContoller::tempQuilloraFolderPath()).isDir());
}

}  // namespace
