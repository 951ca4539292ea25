/*
 * Exercises placeholder shapes for media: how the media type decides their behaviour, how they
 * keep a native view in step, and how a double-click opens a document. The fixture joins a fake
 * page, container and layer, and a shape is initialised with its rectangle before the layer holds
 * it; its later changes then show up as calls recorded by the container. Tests that count calls
 * clear that record after setup. The document tests add a temporary lesson folder on disk and
 * replace the process-wide alert presenter and file opener for as long as the fixture lives.
 */
#include "DrawablesTestSupport.h"
#include "FakeLayer.h"
#include "drawables/QLAlertPresenter.h"
#include "drawables/QLDrawableNotifications.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/GraphicsContext.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Records each native view's frame as the container is told to update it.
class FrameRecordingContainer : public FakeViewContainer {
public:
    // Keyed by address without owning the element. A later update overwrites the earlier frame,
    // and an element that was never updated reads back as a null rectangle.
    QHash<const QLDrawableElement*, QRectF> lastFrames;

    void updateElement(QLDrawableElement* element) override
    {
        // The base class must still see the update, because tests also look for "update" in its
        // list of messages.
        FakeViewContainer::updateElement(element);
        // Groups and plain shapes have no native frame to ask for, so the cast filters them out.
        // The frame is taken during the call, which shows what the container could read at that
        // moment.
        if (const auto* placeholder = dynamic_cast<const QLInteractiveShape*>(element))
            lastFrames.insert(element, placeholder->frameForContainerView());
    }
};

class Placeholders : public testing::Test {
protected:
    void SetUp() override
    {
        // The layer and page keep plain pointers to fixture members, and both links are made
        // before a test creates its first placeholder.
        layer->page = &page;
        page.container = &container;
    }

    // Initialises before holding, so the layer never receives a shape without a rectangle and
    // type. The default rectangle is centred on (60, 45), the point used by the double-click
    // tests.
    std::shared_ptr<QLInteractiveShape> placeholder(int mediaType, const QRectF& rect = QRectF(10, 20, 100, 50))
    {
        auto shape = std::make_shared<QLInteractiveShape>();
        shape->initWithRect(rect, mediaType);
        layer->hold(shape);
        return shape;
    }

    // The pointer is the notification's sender and stands for a document by its address alone;
    // nothing is read through it here.
    void postSelectionChange(const void* document)
    {
        platform::NotificationCenter::defaultCenter().post(kQLLayerSelectionDidChange, document);
    }

    // Declared before the layer so that it is destroyed after it: members go in reverse order, and
    // the layer holds a pointer to this page.
    FakePage page;
    FrameRecordingContainer container;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
};

TEST_F(Placeholders, TheMediaTypeGivesTheKindAndItsAnswers)
{
    struct Case {
        int mediaType;
        int elementType;
        bool nativeView, effect, renderEffect, flipsInView, handle;
        int toolbarItem;
    };
    // The last row uses a media type with no kind of its own: 9 comes back unchanged as the
    // element type, and all the capabilities are off. The widget is the one row with toolbar item
    // 4 instead of 8.
    const Case cases[] = {
        {kQLMediaTypeDocument, 27, false, true, true, true, false, 8},
        {kQLMediaTypeAudio, 51, true, false, false, true, false, 8},
        {kQLMediaTypeVideo, 50, true, true, false, true, false, 8},
        {kQLMediaTypeInteractive, 52, true, true, true, false, true, 8},
        {kQLMediaTypeWidget, 53, true, false, false, false, true, 4},
        {9, 9, false, false, false, false, false, 8},
    };
    // The element type is streamed into the failure message because a bare true/false mismatch
    // would not tell which row failed.
    for (const Case& c : cases) {
        const auto shape = placeholder(c.mediaType);
        EXPECT_EQ(shape->elementType(), c.elementType);
        EXPECT_EQ(shape->requireRenderingView(), c.nativeView) << c.elementType;
        EXPECT_EQ(shape->canApplyEffect(), c.effect) << c.elementType;
        EXPECT_EQ(shape->shouldRenderEffect(), c.renderEffect) << c.elementType;
        EXPECT_EQ(shape->supportsFlippingInRederingView(), c.flipsInView) << c.elementType;
        EXPECT_EQ(shape->requireSelectionTool(), c.handle) << c.elementType;
        EXPECT_EQ(shape->toolBarItemType(), c.toolbarItem) << c.elementType;
    }
}

// Both start from the default 100 by 50 rectangle and are asked for 300 by 200. Video takes the
// request, while audio reports 100 by 100, which is neither the request nor the starting
// rectangle.
TEST_F(Placeholders, DocumentsAndAudioKeepTheirSizeOthersTakeIt)
{
    const auto audio = placeholder(kQLMediaTypeAudio);
    const auto video = placeholder(kQLMediaTypeVideo);
    audio->setSize(QSizeF(300, 200));
    video->setSize(QSizeF(300, 200));
    EXPECT_EQ(audio->size(), QSizeF(100, 100));
    EXPECT_EQ(video->size(), QSizeF(300, 200));
}

TEST_F(Placeholders, SelectionSwitchesTheNativeViewOffAndOnForItsOwnDocumentOnly)
{
    const auto widget = placeholder(kQLMediaTypeWidget);
    // Drops what creating the widget recorded, so that the list below holds the effects of the
    // four posts alone.
    container.calls.clear();
    // The selection is set before posting because the notification carries no selection; the shape
    // has to look it up. Selected gives activate(false), and clearing the selection gives
    // activate(true).
    layer->selection = widget.get();
    postSelectionChange(&page.documentIdentity);
    layer->selection = nullptr;
    postSelectionChange(&page.documentIdentity);
    // Another lesson's selection, and one without a document, change nothing here.
    int otherDocument = 0;
    postSelectionChange(&otherDocument);
    postSelectionChange(nullptr);
    QList<bool> activations;
    // Keeps the activation flags in the order they arrived. A reaction to either of the two
    // foreign posts would add a third entry and fail the comparison with {false, true}.
    for (const auto& call : container.calls) {
        if (call.message == "activate" && call.element == widget.get())
            activations.append(call.flag);
    }
    EXPECT_EQ(activations, (QList<bool>{false, true}));
}

TEST(PlaceholderLifetime, AnObjectWithoutAPageIgnoresSelectionsAndStopsListeningWhenGone)
{
    std::weak_ptr<QLInteractiveShape> gone;
    {
        auto loose = std::make_shared<QLInteractiveShape>();
        loose->initWithRect(QRectF(0, 0, 10, 10), kQLMediaTypeWidget);
        gone = loose;
        // The address of the local pointer serves merely as some non-null sender. With no page to
        // compare it with, the shape must get through the callback without dereferencing one.
        platform::NotificationCenter::defaultCenter().post(kQLLayerSelectionDidChange, &loose);
        EXPECT_EQ(loose->drawing(), nullptr);
        // A count of one proves that the registered observer holds no strong reference; a weak
        // pointer such as the one above does not add to the count.
        EXPECT_EQ(loose.use_count(), 1);
    }
    // Its observer kept nothing alive, and a later post reaches nothing of it.
    EXPECT_TRUE(gone.expired());
    platform::NotificationCenter::defaultCenter().post(kQLLayerSelectionDidChange, nullptr);
}

TEST_F(Placeholders, FlashShowsAndTakesItsHandleOnlyWhileAuthoring)
{
    const auto flash = placeholder(kQLMediaTypeInteractive, QRectF(50, 75, 100, 50));
    // Lies 5 units above and to the left of the frame's corner at (50, 75), so the handle can be
    // hit outside the shape's own rectangle. The later miss at (100, 100) is the frame's centre.
    const QPointF onHandle(45, 70);
    EXPECT_TRUE(flash->shapeSelectHandleAtPoint(onHandle));
    EXPECT_EQ(flash->hitPart(onHandle), QLDrawableShape::kPartSelectHandle);
    EXPECT_FALSE(flash->shapeSelectHandleAtPoint(QPointF(100, 100)));

    // Draws onto a fresh white image each time, so a pixel that is not white was painted by this
    // call. The draw method takes no context argument, hence the context object has to be alive
    // while it runs.
    const auto drawnAt = [&](QPoint at) {
        QImage target(QSize(200, 200), QImage::Format_ARGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        flash->drawContentWithSelectedState(false);
        return target.pixel(at);
    };
    EXPECT_NE(drawnAt(QPoint(44, 69)), qRgb(255, 255, 255));

    page.mode = QLDrawablePage::kPlayMode;
    // Discards hit results worked out while authoring; otherwise the same point could be answered
    // from the cache after the mode has changed.
    flash->invalidateHitCache();
    EXPECT_FALSE(flash->requireSelectionTool());
    EXPECT_FALSE(flash->shapeSelectHandleAtPoint(onHandle));
    EXPECT_EQ(drawnAt(QPoint(44, 69)), qRgb(255, 255, 255));
}

// Zoom scales the origin as well as the size: (10, 20, 100, 50) at zoom 2 becomes (20, 40, 200,
// 100).
TEST_F(Placeholders, TheNativeFrameIsTheVisibleFrameAtTheViewsZoom)
{
    const auto video = placeholder(kQLMediaTypeVideo);
    EXPECT_EQ(video->visibleFrameWithRespectToLayer(), QRectF(10, 20, 100, 50));
    page.zoom = 2.0;
    EXPECT_EQ(video->frameForContainerView(), QRectF(20, 40, 200, 100));
}

TEST_F(Placeholders, EveryChangeUpdatesTheNativeViewButANewImageDoesNot)
{
    const auto video = placeholder(kQLMediaTypeVideo);
    container.calls.clear();
    video->moveByX(5, 0);
    EXPECT_TRUE(container.messagesFor(video.get()).contains("update"));
    EXPECT_EQ(container.lastFrames.value(video.get()), QRectF(15, 20, 100, 50));
    // Cleared again so that the move's update cannot be mistaken for one caused by the image. The
    // check then accepts no message of any kind.
    container.calls.clear();
    QImage still(QSize(4, 4), QImage::Format_ARGB32);
    still.fill(Qt::black);
    video->setImage(still);
    EXPECT_TRUE(container.messagesFor(video.get()).isEmpty());
}

// Empty values leave no key in the archive, and decoding an archive without those keys must give
// empty values again. Once filled, both survive the round trip.
TEST_F(Placeholders, ArchivesTheDescriptionAndLoadDataOnlyWhenThereAreSome)
{
    const auto widget = placeholder(kQLMediaTypeWidget);
    const QStringList emptyKeys = archivedKeys(*widget);
    EXPECT_FALSE(emptyKeys.contains("resourceInfo"));
    EXPECT_FALSE(emptyKeys.contains("loadData"));
    const auto decodedEmpty = platform::KeyedUnarchiver::unarchiveObject<QLInteractiveShape>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *widget));
    ASSERT_TRUE(decodedEmpty);
    EXPECT_TRUE(decodedEmpty->resourceInfo().isEmpty());
    EXPECT_TRUE(decodedEmpty->loadData().isEmpty());

    widget->setResourceInfo({{"Title", "Clock"}});
    widget->setLoadData("state=3");
    widget->setResourcePath("/lesson/resources/clock.wgt");
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLInteractiveShape>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *widget));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->resourceInfo().value("Title").toString(), "Clock");
    EXPECT_EQ(decoded->loadData(), "state=3");
    EXPECT_EQ(decoded->elementType(), kQLElementTypeWebWidget);

    // Copying differs from archiving: the description and path carry over, but the load data
    // starts empty. The static cast relies on copy() giving back the same class as the widget.
    const auto copied = std::static_pointer_cast<QLInteractiveShape>(widget->copy());
    EXPECT_EQ(copied->resourceInfo().value("Title").toString(), "Clock");
    EXPECT_EQ(copied->resourcePath(), "/lesson/resources/clock.wgt");
    EXPECT_TRUE(copied->loadData().isEmpty());
}

// The video sits two groups deep. Moving the outer group by (30, 40) takes its native frame from
// (10, 20) to (40, 60), so the change has to pass through the inner group.
TEST_F(Placeholders, AMemberOfANestedGroupFollowsTheOuterGroupAndLeavesWithIt)
{
    const auto video = placeholder(kQLMediaTypeVideo, QRectF(10, 20, 100, 50));
    auto box = std::make_shared<QLDrawableShape>();
    box->initWithRect(QRectF(200, 200, 20, 20));
    auto other = std::make_shared<QLDrawableShape>();
    other->initWithRect(QRectF(300, 10, 20, 20));
    const auto inner = QLShapeGroup::groupWithObjects({video, box});
    const auto outer = QLShapeGroup::groupWithObjects({inner, other});
    layer->hold(outer);

    outer->moveByX(30, 40);
    EXPECT_EQ(container.lastFrames.value(video.get()), QRectF(40, 60, 100, 50));
    container.calls.clear();
    outer->removeInteractiveElements();
    // Compares the whole list, so the removal must send exactly one delete, with no update before
    // or after it.
    EXPECT_EQ(container.messagesFor(video.get()), QStringList({"delete"}));
}

// Answers alerts and opens nothing while it lives.
class DesktopStandIn : public QLAlertPresenter {
public:
    QStringList alerts;
    QList<QUrl> opened;
    // Decides what the opener reports back. The URL is recorded either way, so a failed attempt
    // still appears in the opened list.
    bool openerSucceeds = true;

    DesktopStandIn()
    {
        // Registers a pointer to this object globally, and the opener below captures it too. Two
        // instances alive at once would replace each other's registration.
        QLAlertPresenter::setShared(this);
        platform::setFileOpener([this](const QUrl& url) {
            opened.append(url);
            return openerSucceeds;
        });
    }
    ~DesktopStandIn() override
    {
        // Both registrations must be undone here, or later code would call into a destroyed
        // object.
        QLAlertPresenter::setShared(nullptr);
        platform::setFileOpener({});
    }
    void runAlert(const QString& description) override { alerts.append(description); }
};

class OpeningDocuments : public Placeholders {
protected:
    // Lays out one file within the lesson folder and one beside it, so tests can tell a permitted
    // path from one that leaves the lesson. The base setup has to run as well, since it connects
    // the page that receives the folder.
    void SetUp() override
    {
        Placeholders::SetUp();
        std::filesystem::create_directories(lesson / "resources");
        page.folder = QString::fromStdString(lesson.string());
        testsupport::writeFile(lesson / "resources/notes.pdf", "%PDF-1.4");
        testsupport::writeFile(root / "outside.pdf", "%PDF-1.4");
    }

    // Double-clicks a document placeholder for the path.
    void doubleClick(const std::filesystem::path& path)
    {
        // Makes a new placeholder for each path, so no state carries over between clicks. The part
        // is passed in directly, which leaves hit testing out of these tests.
        const auto document = placeholder(kQLMediaTypeDocument);
        document->setResourcePath(QString::fromStdString(path.string()));
        platform::MouseEvent event;
        event.clickCount = 2;
        document->mouseDownAtPoint(QPointF(60, 45), QLDrawableShape::kPartBody, event);
    }

    // Must stay above the lesson path, whose initialiser reads it.
    testsupport::TempDir root;
    std::filesystem::path lesson = root / "lesson";
    DesktopStandIn desktop;
};

TEST_F(OpeningDocuments, ADocumentInsideTheLessonOpensInItsOwnApplication)
{
    doubleClick(lesson / "resources/notes.pdf");
    ASSERT_EQ(desktop.opened.size(), 1);
    // The opener gets the canonical path, with symbolic links resolved. Building the expected URL
    // the same way keeps the test valid where the temporary directory is itself reached through a
    // link.
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(QFileInfo(QString::fromStdString((lesson / "resources/notes.pdf").string())).canonicalFilePath()));
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

// Each path is turned down for its own reason: it climbs out with "..", links to a file outside,
// is executable, is a desktop launcher, does not exist, or is a directory. Every refusal shows one
// alert and never reaches the opener.
TEST_F(OpeningDocuments, RefusedOrUnopenableDocumentsShowTheAlert)
{
    testsupport::writeFile(lesson / "resources/run.sh", "#!/bin/sh\n");
    std::filesystem::permissions(lesson / "resources/run.sh", std::filesystem::perms::owner_all);
    testsupport::writeFile(lesson / "resources/start.desktop", "[Desktop Entry]\nExec=true\n");
    std::filesystem::create_symlink(root / "outside.pdf", lesson / "resources/link.pdf");
    const std::filesystem::path refused[] = {
        lesson / "resources/../../outside.pdf",
        lesson / "resources/link.pdf",
        lesson / "resources/run.sh",
        lesson / "resources/start.desktop",
        lesson / "resources/missing.pdf",
        lesson / "resources",
    };
    for (const auto& path : refused)
        doubleClick(path);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(desktop.alerts.size(), std::size(refused));

    // This file is acceptable, as the earlier test shows, so the additional alert comes from the
    // opener's failure and not from a refusal.
    desktop.openerSucceeds = false;
    doubleClick(lesson / "resources/notes.pdf");
    EXPECT_EQ(desktop.alerts.size(), std::size(refused) + 1);
    EXPECT_EQ(desktop.alerts.last(), "No application is available to open this document.");
}

// The same file opens when the page has a folder. Without one there is nothing to check the path
// against, so it is refused with an alert.
TEST_F(OpeningDocuments, WithoutALessonFolderNothingOpens)
{
    page.folder.clear();
    doubleClick(lesson / "resources/notes.pdf");
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(desktop.alerts.size(), 1);
}

// Uses the file and click that open a document, leaving the media type as the one difference. A
// video must stay silent too, with neither an open nor an alert.
TEST_F(OpeningDocuments, ADoubleClickOnAVideoDoesNothing)
{
    const auto video = placeholder(kQLMediaTypeVideo);
    video->setResourcePath(QString::fromStdString((lesson / "resources/notes.pdf").string()));
    platform::MouseEvent event;
    event.clickCount = 2;
    video->mouseDownAtPoint(QPointF(60, 45), QLDrawableShape::kPartBody, event);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

}  // namespace
