/*
 * Checks the ruler and page break commands of a canvas view, and the menu titles that go with
 * them. The fixture nests the view in a holder inside a shown scroll view. The tests send commands
 * through perform(), then read the scroll view's rulers directly and the title through validate().
 * The last test uses a view with no scroll view around it.
 */
#include "ImportFixture.h"
#include "canvas/QLCanvasView.h"
#include "platform/gui/RulerView.h"
#include "platform/gui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

// A canvas view inside a scroll view's document view, as the lesson window holds it.
class CanvasViewRulers : public testing::Test {
protected:
    void SetUp() override
    {
        scroll.resize(800, 600);
        auto* holder = new QWidget;
        scroll.setDocumentView(holder);
        f.page->setMargins(30, 40, 20, 10);
        view = new QLCanvasView(f.page.get(), holder);
        // Qt reports a child widget as visible only when its ancestors are shown, so the
        // isVisible() checks on the rulers depend on this.
        scroll.show();
    }
    QString titleOf(const QString& command)
    {
        // A fresh item for each question, so a title left from an earlier call cannot pass for the
        // new one.
        platform::MenuItem item;
        EXPECT_TRUE(view->validate(command, item));
        return item.title;
    }

    // Declared before the scroll view and so destroyed after it, which keeps the page alive while
    // the widgets go.
    ImportFixture f;
    platform::ScrollView scroll;
    QLCanvasView* view = nullptr;
};

TEST_F(CanvasViewRulers, ToggleRulerTwiceRestoresThemAndTheTitleFollows)
{
    const QString toggle = QStringLiteral("toggleRuler:");
    EXPECT_FALSE(scroll.rulersVisible());
    EXPECT_EQ(titleOf(toggle), QStringLiteral("Show Rulers"));
    view->perform(toggle);
    EXPECT_TRUE(scroll.rulersVisible());
    EXPECT_TRUE(scroll.horizontalRulerView()->isVisible());
    EXPECT_EQ(titleOf(toggle), QStringLiteral("Hide Rulers"));
    view->perform(toggle);
    EXPECT_FALSE(scroll.rulersVisible());
    EXPECT_FALSE(scroll.verticalRulerView()->isVisible());
    EXPECT_EQ(titleOf(toggle), QStringLiteral("Show Rulers"));
}

TEST_F(CanvasViewRulers, TheRulersStartAtTheMarginsInThePagesUnits)
{
    f.page->setDrawingUnits(QStringLiteral("Inches"), 72.0f);
    view->perform(QStringLiteral("toggleRuler:"));
    platform::RulerView* horizontal = scroll.horizontalRulerView();
    platform::RulerView* vertical = scroll.verticalRulerView();
    EXPECT_EQ(horizontal->clientView(), view);
    EXPECT_DOUBLE_EQ(horizontal->originOffset(), 30.0);
    EXPECT_DOUBLE_EQ(vertical->originOffset(), 40.0);
    EXPECT_EQ(horizontal->measurementUnits(), QStringLiteral("Inches"));
    EXPECT_EQ(vertical->measurementUnits(), QStringLiteral("Inches"));
    // The left margin's mark stands over the margin on the page as the view shows it.
    const QPointF margin = view->mapTo(&scroll, view->mapFromBounds(QRectF(30, 40, 0, 0)).topLeft());
    // rulerPosition() is local to the ruler, so the ruler's own x is added to compare it with a
    // point in the scroll view's coordinates.
    EXPECT_NEAR(horizontal->rulerPosition(30.0) + horizontal->x(), margin.x(), 1.0);
    EXPECT_NEAR(vertical->rulerPosition(40.0) + vertical->y(), margin.y(), 1.0);

    // Another page in the view brings its own margins and units.
    auto other = QLCanvasDrawing::create(QSizeF(600, 400));
    other->setMargins(5, 6, 5, 5);
    other->addNewLayer<QLElementDrawingToolLayer>();
    // The view leaves the old page before it joins the new one. The ruler pointers from above stay
    // in use, so the same rulers must take the new margins, and the default units because this
    // page has none set.
    f.page->detachView(view);
    other->attachView(view);
    EXPECT_DOUBLE_EQ(horizontal->originOffset(), 5.0);
    EXPECT_DOUBLE_EQ(vertical->originOffset(), 6.0);
    EXPECT_EQ(horizontal->measurementUnits(), platform::RulerView::defaultMeasurementUnits());
    // The view outlives this local page and must not keep pointing at it.
    other->detachView(view);
}

TEST_F(CanvasViewRulers, PageBreaksHoldTheLessonsPrintInfoAndOnlyTheTitleChanges)
{
    const QString toggle = QStringLiteral("toggleShowPageBreaks:");
    // The view only holds the settings, never reads them.
    int settings = 0;
    // Only the address matters: the test compares it and does not read through it. The second
    // toggle makes the view drop it before the variable goes out of scope.
    f.document.print = reinterpret_cast<const QPrinter*>(&settings);
    EXPECT_EQ(titleOf(toggle), QStringLiteral("Show Page Breaks"));
    view->perform(toggle);
    EXPECT_EQ(view->pageBreakInfo(), f.document.print);
    EXPECT_EQ(titleOf(toggle), QStringLiteral("Hide Page Breaks"));
    view->perform(toggle);
    EXPECT_EQ(view->pageBreakInfo(), nullptr);
    EXPECT_EQ(titleOf(toggle), QStringLiteral("Show Page Breaks"));
}

TEST(CanvasViewWithoutScrollView, ToggleRulerDoesNothingAndOffersToShow)
{
    ImportFixture f;
    QWidget holder;
    // The holder is the view's parent and deletes it, before the page in the fixture goes.
    auto* view = new QLCanvasView(f.page.get(), &holder);
    view->perform(QStringLiteral("toggleRuler:"));
    platform::MenuItem item;
    EXPECT_TRUE(view->validate(QStringLiteral("toggleRuler:"), item));
    EXPECT_EQ(item.title, QStringLiteral("Show Rulers"));
}

}  // namespace
