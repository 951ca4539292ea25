/*
 * Runs lessons against the media banks through the multimedia and widget toolbars: typed words
 * filter the strip, an item is dropped on the canvas, and a picture is added and deleted again.
 * The helpers share the work: one brings up the toolbar, one reads the titles in its strip, and
 * one hands a pasteboard to the active drawing layer. Answers to alerts must be scripted before
 * the step that raises them.
 */
#include "LessonTestFixture.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLElementDrawingLayer.h"
#include "media/QLMediaServiceAdopter.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Pasteboard.h"
#include "support/WaitFor.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLTaggingDialogPresenter.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"

#include <QCborValue>
#include <QFileInfo>
#include <QImage>

namespace {

// Lessons over the shipped banks, with the tagging dialog of the program behind the
// scripted alerts.
class LessonMediaBanks : public LessonTestFixture {
protected:
    void SetUp() override
    {
        // The base version resets the shared settings managers; as this override replaces it,
        // leaving out the call would let settings of an earlier test show through.
        LessonTestFixture::SetUp();
        QLTaggingDialogPresenter::registerWithMedia();
    }

    static QLMultimediaToolbarController& showMultimedia(QLUDocument& lesson)
    {
        // The multimedia toolbar is loaded before it is shown, and the reference returned at the
        // end relies on that load. The mode button is found by its tag, so the toolbar is shown
        // without a mouse click.
        QLToolbarController* toolbars = lesson.lessonWindow().toolbarController();
        toolbars->loadMultimediaToolbarController();
        toolbars->showToolbarFor(toolbars->mainToolbarController().toolbarButtonWithTag(kMultimediaModeTag));
        return *toolbars->multimediaToolbar();
    }

    static QStringList stripTitles(QLMediaStripToolbarController& toolbar)
    {
        // Titles keep the strip's order, so a title's position in this list is also the item index
        // that propertiesOfItemAtIndex and mediaDeletedAtIndex take.
        QStringList titles;
        for (int index = 0; index < toolbar.numberOfMediaItems(); ++index)
            titles << toolbar.propertiesOfItemAtIndex(index).value(QStringLiteral("ImageTitle")).toString();
        return titles;
    }

    static QLElementDrawingLayer* layerOf(QLUDocument& lesson)
    {
        return lesson.lessonWindow().canvasView()->drawing()->activeLayerOfClass<QLElementDrawingLayer>();
    }

    static void dropItem(QLUDocument& lesson, const QString& identifier)
    {
        // No mouse is involved: the identifier travels as a CBOR string under the media drag type,
        // and the drop is concluded directly at (300, 200).
        platform::Pasteboard board;
        board.declareTypes({QLDragPropertyLists::kMediaDragType});
        board.setData(QCborValue(identifier).toCbor(), QLDragPropertyLists::kMediaDragType);
        layerOf(lesson)->concludeDragOperation(board, QPointF(300, 200), false);
    }

    QString pictureFile(const char* name)
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path(name), "JPEG");
        return path(name);
    }
};

TEST_F(LessonMediaBanks, TypedWordsFilterTheStripAfterAPause)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->documentWindow()->show();
    QLMultimediaToolbarController& toolbar = showMultimedia(*lesson);
    EXPECT_GE(toolbar.numberOfMediaItems(), 9);
    toolbar.searchField()->setText(QStringLiteral("cat"));
    // Setting the text does not filter at once: the strip still has its nine or more items here
    // and falls to the two matches later, so the result has to be waited for.
    EXPECT_GE(toolbar.numberOfMediaItems(), 9);
    ASSERT_TRUE(waitFor([&] { return toolbar.numberOfMediaItems() == 2; }));
    EXPECT_EQ(stripTitles(toolbar), (QStringList{"Cat on a rug", "Cat, spoken"}));
}

TEST_F(LessonMediaBanks, ADraggedItemIsPlacedFromTheShownBank)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->documentWindow()->show();
    QLMultimediaToolbarController& toolbar = showMultimedia(*lesson);
    const int cat = int(stripTitles(toolbar).indexOf("Cat on a rug"));
    // indexOf gives -1 for a title that is not in the strip, and that must not be passed on as an
    // item index.
    ASSERT_GE(cat, 0);
    const QString identifier = toolbar.propertiesOfItemAtIndex(cat).value(QStringLiteral("MediaIdentifier")).toString();
    // The identifier is dropped in upper case, so placing the item must not depend on the case of
    // its letters.
    dropItem(*lesson, identifier.toUpper());
    ASSERT_EQ(layerOf(*lesson)->countObjects(), 1);
    EXPECT_TRUE(mAlerts.shown().isEmpty());

    // With the widget toolbar shown the media banks' items are not found.
    QLToolbarController* toolbars = lesson->lessonWindow().toolbarController();
    toolbars->showToolbarFor(toolbars->mainToolbarController().toolbarButtonWithTag(kWidgetsModeTag));
    EXPECT_EQ(lesson->currentToolbarIdentifier(), int(kWidgetsToolbar));
    EXPECT_TRUE(lesson->mediaInfoForDraggedItem(identifier).isEmpty());
    // A widget is found while its own toolbar is shown, and its path must lead to an existing
    // file, not just be filled in.
    const QVariantMap fractions = lesson->mediaInfoForDraggedItem("ae8b7941-4198-43f4-a7ef-81c81a4a5847");
    EXPECT_EQ(fractions.value(keyTypeValue).toInt(), int(kMediaTypeNativeWidgets));
    EXPECT_TRUE(QFileInfo(fractions.value(keyMediaPath).toString()).isFile());
    EXPECT_EQ(lesson->mediaInfoWithUUID("D093AC3C-F155-4946-846D-0B9DD01C3BFA").value(keyTitle).toString(), "Number line");
}

TEST_F(LessonMediaBanks, AnAddedItemIsTaggedAndAConfirmedDeleteEmptiesBothLessonsStrips)
{
    QLUDocument* first = QLUDocument::newDocument();
    QLUDocument* second = QLUDocument::newDocument();
    QLMultimediaToolbarController& one = showMultimedia(*first);
    QLMultimediaToolbarController& two = showMultimedia(*second);

    // The tagging dialog comes up in the course of the import, so its answer has to be waiting
    // before the add starts.
    mAlerts.answerWith({QStringLiteral("okButtonAction:")});
    one.addContentToMultimedia({pictureFile("Beach.jpg")});
    // The file goes in from a worker thread.
    ASSERT_TRUE(waitFor([&] { return !one.isImporting(); }, 60000));
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown().first().layout, "QLTaggingAssetsView");
    EXPECT_EQ(mAlerts.shown().first().title, platform::localizedString("TAGGING_INFORMATION"));
    // Only the first lesson imported the picture, yet both strips must list it: a change to the
    // bank has to reach the toolbars of other open lessons too.
    for (QLMultimediaToolbarController* toolbar : {&one, &two})
        EXPECT_TRUE(stripTitles(*toolbar).contains("Beach.jpg"));

    mAlerts.answerWith({QStringLiteral("confirmYesButtonClicked:")});
    // The index is looked up right before the call because it is a position in the strip, which
    // may shift as items come and go.
    one.mediaDeletedAtIndex(int(stripTitles(one).indexOf("Beach.jpg")));
    for (QLMultimediaToolbarController* toolbar : {&one, &two})
        EXPECT_FALSE(stripTitles(*toolbar).contains("Beach.jpg"));
}

}  // namespace
