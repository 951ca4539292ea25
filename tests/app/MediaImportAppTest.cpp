// A sound and a movie imported through the multimedia toolbar go into the teacher's bank
// and onto the page, play there, and come back when the lesson is saved and opened again.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLInteractiveShape.h"
#include "support/LessonSaving.h"
#include "support/LessonWindowFixture.h"
#include "support/PanelScript.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"
#include "support/TestSound.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLSlider.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>

namespace {

// Compares the element types on the page before saving and after reopening, in layer order, so a
// lost, added or reordered object shows up. The test writes its media to a temporary folder,
// queues the answers to the tagging sheets, imports both files and waits for the progress bar to
// go. It then works the movie's player through its own button and slider before it saves.
QList<int> elementTypes(const QLCanvasView& view)
{
    QList<int> types;
    for (const QLDrawableRef& object : view.drawing()->activeLayerOfClass<QLElementDrawingLayer>()->objects())
        types << object->elementType();
    return types;
}

class MediaImportApp : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        // A failure here ends the set-up before a lesson window is made, and the test body is then
        // skipped.
        ASSERT_TRUE(mSound.isRunning());
        LessonWindowFixture::SetUp();
    }

    testsupport::PrivateSoundServer mSound;
    testsupport::PanelScript mPanels;
    testsupport::TempDir mFolder;
};

TEST_F(MediaImportApp, ASoundAndAMovieImportedPlayOnThePageAndComeBackWithTheLesson)
{
    const QString sound = QString::fromStdString((mFolder / "bell.wav").string());
    const QString movie = QString::fromStdString((mFolder / "clip.ogv").string());
    ASSERT_TRUE(testsupport::writeTestWav(sound, 2));
    // Three seconds of film leave room for the slider to reach 1 below.
    ASSERT_TRUE(testsupport::writeOggMovie(movie, "testsrc2=size=320x240:rate=10", 3));
    mLesson->lessonWindow().toolbarController()->loadMultimediaToolbarController();
    QLMultimediaToolbarController* toolbar = mLesson->lessonWindow().toolbarController()->multimediaToolbar();
    // One answer for each file, queued before the import because both sheets have already come and
    // gone when that call returns.
    mAlerts.answerWith({QStringLiteral("okButtonAction:"), QStringLiteral("okButtonAction:")});
    toolbar->importAndAddMultimediatToCanvas({sound, movie});
    EXPECT_EQ(mAlerts.layoutsShown(), (QStringList{"QLTaggingAssetsView", "QLTaggingAssetsView"}));
    // The import goes on after the call returns, so the page is only examined once the progress
    // bar is hidden.
    ASSERT_TRUE(waitFor([&] { return !toolbar->isProgressBarShown(); }));
    ASSERT_EQ(elementTypes(*mView), (QList<int>{kQLElementTypeAudio, kQLElementTypeVideo}));

    // The movie's player plays.
    const QLDrawableRef clip = mView->drawing()->activeLayerOfClass<QLElementDrawingLayer>()->topObject();
    // The movie was second in the list and so lies on top; its player is looked up by the object
    // itself.
    QWidget* player = mView->containerViewWidget()->viewForElement(clip.get());
    ASSERT_NE(player, nullptr);
    auto* play = player->findChild<QAbstractButton*>(QStringLiteral("Play"));
    auto* slider = player->findChild<QLSlider*>();
    ASSERT_NE(play, nullptr);
    ASSERT_NE(slider, nullptr);
    play->click();
    // Reaching 1 shows that playback moves on, not just that the button took the click.
    ASSERT_TRUE(waitFor([&] { return slider->intValue() >= 1; }, 20000));
    play->click();

    const QString file = testsupport::saveLessonAs(*mLesson, mPanels, "Imported.qlbk");
    ASSERT_TRUE(QFileInfo(file).isFile());
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    // Read from the reopened view and not from mView, so the types come from the saved file.
    EXPECT_EQ(elementTypes(*reopened), (QList<int>{kQLElementTypeAudio, kQLElementTypeVideo}));
}

}  // namespace
