// The movie player as the canvas hosts it: made by the registered media factory, laid out
// again when the canvas scrolls, and reached by clicks forwarded from the canvas view.

#include "canvas/QLContainerView.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/ShownPage.h"
#include "drawables/QLInteractiveShape.h"
#include "media/QLMediaViewControllers.h"
#include "platform/LocalizedString.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"
#include "support/WaitFor.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace {

// A 1000 x 750 page at 100 % in an offscreen canvas view, with a 320 x 240 movie on it at
// (100, 100) and the media players registered with the canvas.
class MoviePlayerOnCanvas : public testing::Test, protected ShownPage {
protected:
    // The factory is registered before the movie joins the layer, so that it is in place when the
    // canvas needs a player for the new element. The movie file has to exist by then too, since a
    // player is only made for a readable one.
    void SetUp() override
    {
        ASSERT_TRUE(sound.isRunning());
        QLMediaViewControllers::registerWithCanvas();
        moviePath = QString::fromStdString((folder / "movie.ogv").string());
        ASSERT_TRUE(testsupport::writeOggMovie(moviePath, "testsrc2=size=320x240:rate=10", 2));
        movie = mediaElement(kQLMediaTypeVideo);
        layer->addObject(movie);
        undo->closeEventGroup();
    }
    // The movie leaves the layer first. The shared factory is then cleared, because it would
    // otherwise stay registered for later tests in the same process.
    void TearDown() override
    {
        layer->removeObject(movie);
        QLElementViewControllerFactory::setShared(nullptr);
    }

    // The rectangle has no size of its own: the element takes its size from the movie when its
    // player is made. The element is only returned, not added to the layer.
    std::shared_ptr<QLInteractiveShape> mediaElement(int mediaType) const
    {
        auto element = std::make_shared<QLInteractiveShape>();
        element->initWithRect(QRectF(100, 100, 0, 0), mediaType);
        element->setResourcePath(moviePath);
        return element;
    }
    QLContainerView* container() const { return view->containerViewWidget(); }
    // Null when the container holds no view for the movie.
    QWidget* player() const { return container()->viewForElement(movie.get()); }
    QAbstractButton* playButton() const { return player()->findChild<QAbstractButton*>(QStringLiteral("Play")); }
    // The page point under a point of the player's view.
    QPointF pagePointOf(QPoint inPlayer) const
    {
        // Goes up from the player through the container to the holder, then down into the view and
        // on to page coordinates. The holder serves as the common ancestor, since QWidget::mapTo
        // and mapFrom need a parent of the widget they are called on.
        return view->mapToBounds(QPointF(view->mapFrom(&holder, container()->mapTo(&holder, player()->mapTo(container(), inPlayer)))));
    }
    void drag(QPointF start, QPointF end)
    {
        mouse(QEvent::MouseButtonPress, start);
        mouse(QEvent::MouseMove, end);
        mouse(QEvent::MouseButtonRelease, end);
    }

    testsupport::PrivateSoundServer sound;
    testsupport::TempDir folder;
    QString moviePath;
    std::shared_ptr<QLInteractiveShape> movie;
};

TEST_F(MoviePlayerOnCanvas, OneMovieGetsOnePlayerAndOtherTypesNone)
{
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->objectName(), QStringLiteral("QLMovieView"));
    QWidget* first = player();
    // Adding the same element again must neither make a second player nor replace the first.
    container()->addElement(movie.get());
    EXPECT_EQ(container()->countElements(), 1);
    EXPECT_EQ(player(), first);
    for (int type : {26, 27, 52, 53, 54}) {
        SCOPED_TRACE(type);
        // Each element has the same valid movie file as the real one, so only its type can be the
        // reason that it gets no view.
        const auto other = mediaElement(kQLMediaTypeVideo);
        other->setElementType(type);
        container()->addElement(other.get());
        EXPECT_EQ(container()->viewForElement(other.get()), nullptr);
    }
    EXPECT_EQ(container()->countElements(), 1);
}

TEST_F(MoviePlayerOnCanvas, ScrollingLaysOutAParkedPlayerAtTheNewVisibleCorner)
{
    view->setScale(2.0);
    EXPECT_EQ(player()->geometry(), movie->frameForContainerView().toRect());
    layer->addToSelection(movie.get());
    // Selecting the movie parks its player with its corner on the last pixel of the 1000 x 750
    // holder, at its full size. The point is worked out anew on each call, because scrolling
    // changes where that pixel lies in the container.
    const auto parkedCorner = [&] { return container()->mapFrom(&holder, QPoint(999, 749)); };
    EXPECT_EQ(player()->pos(), parkedCorner());
    EXPECT_EQ(player()->size(), movie->frameForContainerView().toRect().size());
    // At scale 2 the view shows 500 x 375 of the page, so (500, 375) is the farthest it can
    // scroll.
    for (QPointF scrolled : {QPointF(200, 150), QPointF(500, 375)}) {
        view->scrollPoint(scrolled);
        // Makes sure that the scroll took place in full, since the check after it would prove
        // nothing on an unmoved view.
        ASSERT_EQ(view->visibleRect().topLeft(), scrolled);
        EXPECT_EQ(player()->pos(), parkedCorner());
    }
    // Without a selection the player returns from the corner to the place of its element.
    layer->deselectAll();
    EXPECT_EQ(player()->geometry(), movie->frameForContainerView().toRect());
}

TEST_F(MoviePlayerOnCanvas, AClickOnPlayIsThePlayersAndOneOnItsBackgroundSelectsAndDrags)
{
    ASSERT_NE(playButton(), nullptr);
    // The button's centre is turned into a page point, so the click enters through the canvas view
    // and has to be forwarded to the player.
    const QPointF play = pagePointOf(playButton()->mapTo(player(), playButton()->rect().center()));
    click(play);
    EXPECT_EQ(playButton()->toolTip(), platform::localizedString("PAUSE_VIDEO"));
    // The button used up the click, so the canvas must not have selected the movie as well.
    EXPECT_TRUE(layer->selectionLists().selectedObjects().isEmpty());
    click(play);
    EXPECT_EQ(playButton()->toolTip(), platform::localizedString("PLAY_VIDEO"));

    // The picture above the controls is the player's background.
    const QPointF before = movie->location();
    // The picture is 320 x 240 at the top of the player, so (160, 100) is well inside it and clear
    // of the controls.
    const QPointF picture = pagePointOf(QPoint(160, 100));
    drag(picture, picture + QPointF(30, 20));
    EXPECT_EQ(layer->selectionLists().selectedObjects(), QList<QLDrawableRef>{movie});
    // The movie follows the drag by the same 30 and 20 page units.
    EXPECT_EQ(movie->location(), before + QPointF(30, 20));
    // Once the drag is over, the container must no longer report the mouse as being on the player.
    EXPECT_FALSE(container()->mouseHitForElement(movie.get()));
}

}  // namespace
