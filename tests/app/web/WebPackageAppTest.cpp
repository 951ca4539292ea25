// A web package dropped onto the page of the program's lesson window runs there: the page
// shows its picture, and it comes back running when the lesson is saved and opened again.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLInteractiveShape.h"
#include "media/QLMediaServiceAdopter.h"
#include "media/web/QLWebView.h"
#include "shell/QLApplicationDelegate.h"
#include "support/DropEvents.h"
#include "support/LessonSaving.h"
#include "support/LessonWindowFixture.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "support/WaitFor.h"
#include "support/ZipBuilder.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"

#include <gtest/gtest.h>

#include <QCborValue>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <QMimeData>
#include <QUrl>

namespace {

// The tests dereference the result without a null check, so they rely on the page having an active
// layer of this class.
QLElementDrawingLayer* objectLayer(const QLCanvasView& view)
{
    return view.drawing()->activeLayerOfClass<QLElementDrawingLayer>();
}

// Reads the object's own picture rather than the screen. An object of another class, or one with
// no picture yet, gives false, so waitFor can ask again until the page has been drawn.
bool showsRed(const QLDrawableElement& object)
{
    const auto* shape = dynamic_cast<const QLInteractiveShape*>(&object);
    const QImage image = shape != nullptr ? shape->image() : QImage();
    // The null test stands first because a null image has no pixel to read. The middle pixel has
    // to match exactly; a 320 by 240 picture is read at (160, 120).
    return !image.isNull() && image.pixel(image.width() / 2, image.height() / 2) == qRgb(255, 0, 0);
}

// A shipped bank item's identifier follows from its title.
QString shippedItemId(const QString& title)
{
    // A version 5 UUID is computed from the namespace and the name, so the same title gives the
    // same identifier on every run. The title must match to the letter: another spelling gives
    // another identifier, which would name no such item.
    return QUuid::createUuidV5(QUuid("5d1f0c1e-3b7a-4c36-9f5e-8a2d6b4c1e90"), title).toString(QUuid::WithoutBraces);
}

class WebPackageApp : public testsupport::LessonWindowFixture {
protected:
    // The shipped bank item of that title dragged from the widget or the multimedia strip to
    // the middle of the page; the object it makes.
    QLDrawableRef dropShippedItem(bool fromWidgets, const QString& title) { return dropShippedItemAt(fromWidgets, title, mView->rect().center()); }
    // Shows the strip for the item, drops the item's identifier on the page and takes the layer's
    // top object as the one just made. If the drop made nothing, that would be null on an empty
    // layer or an earlier object on a filled one, which is why the drop's own result is checked
    // too.
    QLDrawableRef dropShippedItemAt(bool fromWidgets, const QString& title, QPoint point)
    {
        QLToolbarController& toolbars = *mLesson->lessonWindow().toolbarController();
        if (fromWidgets) {
            toolbars.loadWidgetToolbarController();
            toolbars.showToolbar(toolbars.widgetToolbarController());
        } else {
            toolbars.loadMultimediaToolbarController();
            toolbars.showToolbar(toolbars.multimediaToolbar());
        }
        QMimeData data;
        // The drag carries the identifier alone, as a CBOR string under this format name, and no
        // file or URL. The page has to find the item from it.
        data.setData(QStringLiteral("MediaDragType"), QCborValue(shippedItemId(title)).toCbor());
        EXPECT_TRUE(testsupport::dropOnWidget(mView, data, point));
        return objectLayer(*mView)->topObject();
    }

    testsupport::PanelScript mPanels;
    testsupport::TempDir mFolder;
};

// Follows one package from a file drop to a running page, then through save and reopen. The type,
// the live web view and the picture are checked on both sides, so an object that came back as a
// still picture would not pass.
TEST_F(WebPackageApp, ADroppedPackageRunsOnThePageAndComesBackWithTheLesson)
{
    const std::string package = (mFolder / "Board.fc").string();
    // The page has no margin and a plain red background, so the middle pixel that showsRed reads
    // is red once the page has been drawn.
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("index.html", "<html><body style='margin:0;background:#ff0000'>"
                                       "<script>document.title = 'board';</script></body></html>")
                    .write(package));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(package))});
    ASSERT_TRUE(testsupport::dropOnWidget(mView, data, QPoint(120, 100)));
    const QLDrawableRef object = objectLayer(*mView)->topObject();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->elementType(), kQLElementTypeFlash);
    // The object in the layer and the view that runs its page are separate things: the container
    // view is asked for the view that belongs to this object.
    EXPECT_NE(dynamic_cast<QLWebView*>(mView->containerViewWidget()->viewForElement(object.get())), nullptr);
    // The picture arrives some time after the drop, so it is polled for. Saving waits until it is
    // there.
    ASSERT_TRUE(waitFor([&] { return showsRed(*object); }, 20000));

    const QString file = testsupport::saveLessonAs(*mLesson, mPanels, "Board.qlbk");
    ASSERT_TRUE(QFileInfo(file).isFile());
    // From here on the checks go through the view returned for the reopened lesson, not through
    // mView.
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    const QLDrawableRef read = objectLayer(*reopened)->topObject();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->elementType(), kQLElementTypeFlash);
    EXPECT_NE(dynamic_cast<QLWebView*>(reopened->containerViewWidget()->viewForElement(read.get())), nullptr);
    EXPECT_TRUE(waitFor([&] { return showsRed(*read); }, 20000));
}

// Gives null both when the object has no view and when its view is of another class; widgetValue
// accepts that null.
QLWebView* webViewOf(const QLCanvasView& view, const QLDrawableElement& object)
{
    return dynamic_cast<QLWebView*>(view.containerViewWidget()->viewForElement(&object));
}

// Once its page has its settings, the widget's page value.
QString widgetValue(QLWebView* view, const QString& script)
{
    // The null test comes first, so the polling lambda has a view to call. A missing view or a
    // page that does not become editable in time yields a text that no test expects, and the
    // comparison then fails with a readable value.
    if (view == nullptr || !waitFor([&] { return view->stringByEvaluatingJavaScriptFromString("widgetMode") == "editable"; }, 20000))
        return QStringLiteral("not ready");
    // An assignment in JavaScript has the assigned value as its result, so "storedState = 'block
    // state'" both changes the page and returns "block state".
    return view->stringByEvaluatingJavaScriptFromString(script);
}

// Traces the state in both directions: from the object's load data into the page's storedState,
// and at save from the page back into the object and the lesson file.
TEST_F(WebPackageApp, AWidgetsPageGetsItsStateAndTheLessonStoresThePagesStateAtSave)
{
    const std::string movie = (mFolder / "widget.swf").string();
    // Three letters stand in for a movie. The checks here read the page's variables and the
    // object's load data, not a picture, so nothing has to play.
    testsupport::writeFile(movie, "FWS");
    auto widget = std::make_shared<QLInteractiveShape>();
    widget->initWithRect(QRectF(100, 100, 320, 240), kQLMediaTypeWidget);
    widget->setResourcePath(QString::fromStdString(movie));
    widget->setResourceInfo({{keyMediaPath, QString::fromStdString(movie)}, {keyId, QStringLiteral("widget-1")}});
    // The state is set before the object joins the layer, so it is already there when a page is
    // made for the object.
    widget->setLoadData(QStringLiteral("first state"));
    objectLayer(*mView)->addObject(widget);
    EXPECT_EQ(widgetValue(webViewOf(*mView, *widget), "storedState"), "first state");
    // This changes the page's variable; the result is not needed. The load data was set to "first
    // state" above, so finding the new text in it after the save shows that saving asked the page.
    widgetValue(webViewOf(*mView, *widget), "storedState = 'state at save'");

    const QString file = testsupport::saveLessonAs(*mLesson, mPanels, "Widget.qlbk");
    EXPECT_EQ(widget->loadData(), "state at save");
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    const QLDrawableRef read = objectLayer(*reopened)->topObject();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->elementType(), kQLElementTypeWebWidget);
    // The lesson names its widgets by their bank identifiers: one outside the banks comes back
    // with its state, without a page to run it in.
    const auto* reopenedWidget = dynamic_cast<const QLInteractiveShape*>(read.get());
    ASSERT_NE(reopenedWidget, nullptr);
    EXPECT_EQ(reopenedWidget->loadData(), "state at save");
}


// Reads a pixel near the top right corner: in a picture 550 wide that is (545, 5). The same colour
// serves for the bank's movie and for both of its block players.
bool showsStage(const QLDrawableElement& object)
{
    const auto* shape = dynamic_cast<const QLInteractiveShape*>(&object);
    const QImage image = shape != nullptr ? shape->image() : QImage();
    return !image.isNull() && image.pixel(image.width() - 5, 5) == qRgb(0x33, 0x66, 0xcc);
}

// Unlike the widget built by hand above, this one comes from the bank, so after reopening it has a
// page again and its state is read from there instead of from the load data.
TEST_F(WebPackageApp, ABankWidgetPlaysOnThePageAndComesBackWithItsState)
{
    const QLDrawableRef object = dropShippedItem(true, QStringLiteral("Block player"));
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->elementType(), kQLElementTypeWebWidget);
    EXPECT_EQ(object->size(), QSizeF(550, 400));
    EXPECT_EQ(widgetValue(webViewOf(*mView, *object), "storedState = 'block state'"), "block state");
    ASSERT_TRUE(waitFor([&] { return showsStage(*object); }, 20000));

    const QString file = testsupport::saveLessonAs(*mLesson, mPanels, "Player.qlbk");
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    const QLDrawableRef read = objectLayer(*reopened)->topObject();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(widgetValue(webViewOf(*reopened, *read), "storedState"), "block state");
    EXPECT_TRUE(waitFor([&] { return showsStage(*read); }, 20000));
}

// Reads a pixel just inside the top left corner, where the counting page shows its background
// colour.
bool showsCountingPage(const QLDrawableElement& object)
{
    const auto* shape = dynamic_cast<const QLInteractiveShape*>(&object);
    const QImage image = shape != nullptr ? shape->image() : QImage();
    return !image.isNull() && image.pixel(2, 2) == qRgb(0xfd, 0xf6, 0xe3);
}

// Saves the window's picture into QUILLORA_SCREENSHOT_DIR when it is set.
void saveScreenshot(QWidget* window, const QString& name)
{
    // An unset variable reads as an empty string, and then nothing is written. When a folder is
    // given, a picture that cannot be saved fails the test.
    const QString folder = qEnvironmentVariable("QUILLORA_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
}

TEST_F(WebPackageApp, ALessonWithAMovieAPackageAndAWidgetPlaysAndComesBackWithTheWidgetsState)
{
    // The drop points are fractions of the page, kept apart so that the objects can be told from
    // one another. A page of 1000 by 800 gives (300, 320), (700, 600) and (850, 240). Multiplying
    // before dividing matters, as 3 / 10 alone is 0 in integers.
    const QRect area = mView->rect();
    // One strip after the other: showing the strip that is shown would close it.
    const QLDrawableRef movie = dropShippedItemAt(false, QStringLiteral("Moving block"),
                                                 QPoint(area.width() * 3 / 10, area.height() * 4 / 10));
    const QLDrawableRef widget = dropShippedItemAt(true, QStringLiteral("Small block player"),
                                                  QPoint(area.width() * 7 / 10, area.height() * 3 / 4));
    const QLDrawableRef package = dropShippedItemAt(false, QStringLiteral("Counting page"),
                                                   QPoint(area.width() * 17 / 20, area.height() * 3 / 10));
    ASSERT_NE(movie, nullptr);
    ASSERT_NE(package, nullptr);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(movie->elementType(), kQLElementTypeFlash);
    EXPECT_EQ(package->elementType(), kQLElementTypeFlash);
    EXPECT_EQ(widget->elementType(), kQLElementTypeWebWidget);
    EXPECT_EQ(widgetValue(webViewOf(*mView, *widget), "storedState = 'small state'"), "small state");
    // The three pictures must be right in the same poll, so one wait covers all of them.
    ASSERT_TRUE(waitFor([&] { return showsStage(*movie) && showsCountingPage(*package) && showsStage(*widget); }, 30000));
    // The page draws the objects' newest pictures before it is pictured.
    deliverQueued();
    saveScreenshot(mView->window(), QStringLiteral("widgets-on-a-page.png"));

    const QString file = testsupport::saveLessonAs(*mLesson, mPanels, "Three.qlbk");
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    const QList<QLDrawableRef>& objects = objectLayer(*reopened)->objects();
    // An exact count rules out a lost object as well as one stored twice.
    ASSERT_EQ(objects.size(), 3);
    // Found by type and, for the two Flash objects, by their files' extensions.
    const auto find = [&objects](int type, const QString& extension) {
        // The movie and the package share an element type, so the file's suffix tells them apart,
        // whatever its case. An empty extension skips that test, as for the widget. With no match
        // the result is null, which the assertion below catches before anything is dereferenced.
        for (const QLDrawableRef& object : objects) {
            const auto* shape = dynamic_cast<const QLInteractiveShape*>(object.get());
            if (object->elementType() == type && shape != nullptr
                && (extension.isEmpty() || QFileInfo(shape->resourcePath()).suffix().toLower() == extension))
                return object;
        }
        return QLDrawableRef();
    };
    const QLDrawableRef readMovie = find(kQLElementTypeFlash, "swf");
    const QLDrawableRef readPackage = find(kQLElementTypeFlash, "fc");
    const QLDrawableRef readWidget = find(kQLElementTypeWebWidget, QString());
    ASSERT_TRUE(readMovie && readPackage && readWidget);
    EXPECT_EQ(widgetValue(webViewOf(*reopened, *readWidget), "storedState"), "small state");
    EXPECT_TRUE(waitFor([&] { return showsStage(*readMovie) && showsCountingPage(*readPackage) && showsStage(*readWidget); }, 30000));
}

// Covers the package from the multimedia strip alone, without a save, so a failure here points at
// the drop or the page and not at the lesson file.
TEST_F(WebPackageApp, TheMediaBanksPackageRunsOnThePage)
{
    const QLDrawableRef object = dropShippedItem(false, QStringLiteral("Counting page"));
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->elementType(), kQLElementTypeFlash);
    EXPECT_TRUE(waitFor([&] { return showsCountingPage(*object); }, 20000));
}

}  // namespace
