// A movie dropped onto the page of the program's lesson window plays in its player on the
// page, and comes back with its player when the lesson is saved and opened again.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLInteractiveShape.h"
#include "shell/QLApplicationDelegate.h"
#include "support/DropEvents.h"
#include "support/LessonSaving.h"
#include "support/LessonWindowFixture.h"
#include "support/PanelScript.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "support/TestMovie.h"
#include "support/WaitFor.h"
#include "support/ZipBuilder.h"
#include "support/ZipReader.h"
#include "uicontrols/QLSlider.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

QLElementDrawingLayer* viewObjectLayer(const QLCanvasView& view)
{
    return view.drawing()->activeLayerOfClass<QLElementDrawingLayer>();
}

// The player the canvas view hosts for the object; null when it has none.
QWidget* playerOf(const QLCanvasView& view, const QLDrawableElement& object)
{
    return view.containerViewWidget()->viewForElement(&object);
}

class MoviePlayApp : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mSound.isRunning());
        LessonWindowFixture::SetUp();
    }

    // A press and release on the canvas view at its own point.
    void clickViewAt(QPointF local) const
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, local, mView->mapToGlobal(local), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(mView, &event);
        }
    }
    // Where the centre of a widget of the (hidden) player lies on the canvas view.
    QPointF onView(QWidget* inPlayer) const
    {
        QWidget* holder = mView->parentWidget();
        return mView->mapFrom(holder, inPlayer->mapTo(holder, inPlayer->rect().center()));
    }
    // A 320 x 240 movie of that length dropped onto the page; the object it makes.
    QLDrawableRef dropMovie(double seconds)
    {
        const QString movie = QString::fromStdString((mFolder / "clip.ogv").string());
        EXPECT_TRUE(testsupport::writeOggMovie(movie, "testsrc2=size=320x240:rate=10", seconds));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(movie)});
        EXPECT_TRUE(testsupport::dropOnWidget(mView, data, QPoint(120, 100)));
        return viewObjectLayer(*mView)->topObject();
    }
    QString saveLesson(const char* name) { return testsupport::saveLessonAs(*mLesson, mPanels, name); }

    testsupport::PrivateSoundServer mSound;
    testsupport::PanelScript mPanels;
    testsupport::TempDir mFolder;
};

TEST_F(MoviePlayApp, ADroppedMoviePlaysPausesAndComesBackWithItsPlayer)
{
    const QLDrawableRef object = dropMovie(4);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->elementType(), kQLElementTypeVideo);
    QWidget* player = playerOf(*mView, *object);
    ASSERT_NE(player, nullptr);

    // A click beside the movie leaves it unselected: its player lies on it again.
    clickViewAt(mView->mapFromBounds(QRectF(900, 700, 0, 0)).topLeft());
    ASSERT_TRUE(viewObjectLayer(*mView)->selectionLists().selectedObjects().isEmpty());
    auto* play = player->findChild<QAbstractButton*>(QStringLiteral("Play"));
    auto* slider = player->findChild<QLSlider*>();
    ASSERT_NE(play, nullptr);
    ASSERT_NE(slider, nullptr);
    auto* shape = dynamic_cast<QLInteractiveShape*>(object.get());
    ASSERT_TRUE(waitFor([&] { return !shape->image().isNull(); }));
    const QImage before = shape->image();
    clickViewAt(onView(play));
    ASSERT_TRUE(waitFor([&] { return slider->intValue() >= 1; }, 20000));
    clickViewAt(onView(play));
    EXPECT_EQ(slider->intValue(), 1);
    EXPECT_NE(shape->image(), before);
    EXPECT_TRUE(viewObjectLayer(*mView)->selectionLists().selectedObjects().isEmpty());

    const QString file = saveLesson("Movie.qlbk");
    ASSERT_TRUE(QFileInfo(file).isFile());
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    const QLDrawableRef read = viewObjectLayer(*reopened)->topObject();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->elementType(), kQLElementTypeVideo);
    ASSERT_NE(playerOf(*reopened, *read), nullptr);
    EXPECT_NE(playerOf(*reopened, *read)->findChild<QAbstractButton*>(QStringLiteral("Play")), nullptr);
}

TEST_F(MoviePlayApp, ALessonWhoseMovieIsMissingOpensWithTheMoviesPictureAndNoPlayer)
{
    ASSERT_NE(dropMovie(1), nullptr);
    const QString saved = saveLesson("Movie.qlbk");

    // The same package without the movie file.
    testsupport::ZipBuilder without;
    int dropped = 0;
    for (const std::string& name : testsupport::zipEntryNames(saved.toStdString())) {
        if (name.ends_with("clip.ogv"))
            ++dropped;
        else
            without.add(name, testsupport::zipEntryBytes(saved.toStdString(), name), true);
    }
    ASSERT_EQ(dropped, 1);
    const QString file = QString::fromStdString(testsupport::testHome()) + "/Documents/Missing.qlbk";
    ASSERT_TRUE(without.write(file.toStdString()));

    mApp.delegate().applicationOpenFiles({file});
    ASSERT_EQ(mApp.lessons().size(), 2);
    const QLCanvasView* opened = mApp.lessons().last()->lessonWindow().canvasView();
    const QLDrawableRef read = viewObjectLayer(*opened)->topObject();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->elementType(), kQLElementTypeVideo);
    EXPECT_EQ(playerOf(*opened, *read), nullptr);
    EXPECT_EQ(opened->containerViewWidget()->countElements(), 0);
    EXPECT_FALSE(dynamic_cast<QLInteractiveShape&>(*read).image().isNull());
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

}  // namespace
