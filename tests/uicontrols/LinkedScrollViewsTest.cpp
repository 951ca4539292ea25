/*
 * Checks a content view and a separate scroller view that scroll as one, then the separator lines
 * and the textured background. Each of the two linked views holds a pointer to the other, and a
 * move in one is copied to its partner without echoing back. The scroller view has a document of
 * its own, kept as tall as the content's, so that both bars cover the same distance. The pair must
 * be linked before awakeFromNib, which raises an assertion when the partner is not set.
 */
#include "UiTestSupport.h"

#include "platform/Precondition.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLLinkedScrollViews.h"
#include "uicontrols/QLScroller.h"
#include "uicontrols/QLSeparatorLines.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using uitest::NotificationRecorder;

// A window with the 200 wide content on the left and the 15 wide scroller beside it, linked both
// ways and shown.
struct LinkedViews {
    LinkedViews()
    {
        content.setParent(&window);
        scroller.setParent(&window);
        content.setGeometry(0, 0, 200, 100);
        scroller.setGeometry(200, 0, 15, 100);
        // Both links are set before either awakeFromNib call, since each view checks for its
        // partner there.
        content.setScrollView(&scroller);
        scroller.setTargetScrollView(&content);
        content.awakeFromNib();
        scroller.awakeFromNib();
        auto* document = new QWidget;
        document->resize(200, 600);
        // The document is 600 high in a view of 100, so there is something to scroll. It is set
        // once the views are linked, and the scroller has to pick up its height from this call.
        content.setDocumentView(document);
        window.resize(215, 100);
        window.show();
    }
    // Declared first and so destroyed last. The two views leave their parent before it goes;
    // otherwise the window would try to delete children that are members and not heap objects.
    QWidget window;
    QLRenderingView content;
    QLScrollView scroller;
};

TEST(LinkedScrollViews, TheScrollerDocumentIsAsTallAsTheContent)
{
    LinkedViews views;
    EXPECT_EQ(views.scroller.widget()->height(), 600);
    auto* taller = new QWidget;
    taller->resize(200, 900);
    views.content.setDocumentView(taller);
    EXPECT_EQ(views.scroller.widget()->height(), 900);
    // Here the same document grows in place without another setDocumentView call, so the content
    // view has to notice the resize by itself.
    taller->resize(200, 1200);
    EXPECT_EQ(views.scroller.widget()->height(), 1200);
}

TEST(LinkedScrollViews, TheWheelOnTheContentMovesTheScrollerOnce)
{
    LinkedViews views;
    QSignalSpy contentMoves(views.content.verticalScrollBar(), &QScrollBar::valueChanged);
    QSignalSpy scrollerMoves(views.scroller.scroller(), &QScrollBar::valueChanged);
    // An angle delta of -120 is one wheel notch towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(50, 50), views.content.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(views.content.viewport(), &wheel);
    ASSERT_GT(views.content.verticalScrollBar()->value(), 0);
    EXPECT_EQ(views.scroller.scroller()->value(), views.content.verticalScrollBar()->value());
    // One change on each bar shows that the partner's update does not travel back and start a
    // second round.
    EXPECT_EQ(contentMoves.count(), 1);
    EXPECT_EQ(scrollerMoves.count(), 1);
}

TEST(LinkedScrollViews, TheScrollerMovesTheContentOnce)
{
    LinkedViews views;
    QSignalSpy contentMoves(views.content.verticalScrollBar(), &QScrollBar::valueChanged);
    QSignalSpy scrollerMoves(views.scroller.scroller(), &QScrollBar::valueChanged);
    // The opposite direction: the value is set on the scroller's bar and must arrive unchanged in
    // the content, because both ranges are equal.
    views.scroller.scroller()->setValue(120);
    EXPECT_EQ(views.content.verticalScrollBar()->value(), 120);
    EXPECT_EQ(contentMoves.count(), 1);
    EXPECT_EQ(scrollerMoves.count(), 1);
}

TEST(LinkedScrollViews, AViewWithoutItsPartnerRaises)
{
    QLRenderingView content;
    EXPECT_THROW(content.awakeFromNib(), platform::AssertionFailure);
    QLScrollView scroller;
    EXPECT_THROW(scroller.awakeFromNib(), platform::AssertionFailure);
}

TEST(SeparatorLines, TheHorizontalLineKeepsItsFirstBar)
{
    QLHorizontalLine line;
    line.resize(100, 10);
    // Grabbing forces a paint, and the path is filled in by painting.
    line.grab();
    ASSERT_TRUE(line.fillPath().has_value());
    // The bar is 1.5 high and centred in the height of 10: 4.25 + 1.5 / 2 = 5.
    EXPECT_EQ(*line.fillPath(), QRectF(0, 4.25, 100, 1.5));
    EXPECT_EQ(line.fillColor(), platform::Color(0.198f, 0.194f, 0.225f, 1.0f));
    line.resize(300, 40);
    line.grab();
    // The path from the first paint is kept. Had it been worked out again for 300 by 40, both its
    // width and its y would have changed.
    EXPECT_EQ(*line.fillPath(), QRectF(0, 4.25, 100, 1.5));
}

TEST(SeparatorLines, AClickOnTheDottedLineClosesFloatingWindows)
{
    QLDottedLine line;
    line.resize(100, 6);
    NotificationRecorder recorder({kQLOrderOutWindow});
    QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(10, 3));
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_EQ(recorder.posts[0].sender, &line);
}

TEST(TexturedView, PaintsTheFieldBackground)
{
    QLTexturedView view;
    view.resize(40, 30);
    ASSERT_FALSE(QLTexturedView::defaultBackgroundImage().isNull());
    EXPECT_GT(qAlpha(view.grab().toImage().pixel(20, 15)), 0);
}

}  // namespace
