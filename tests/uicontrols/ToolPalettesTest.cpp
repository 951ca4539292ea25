#include "UiTestSupport.h"

#include "platform/Precondition.h"
#include "uicontrols/QLToolsItem.h"
#include "uicontrols/QLToolsMatrix.h"
#include "uicontrols/QLToolsViewController.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A tool whose number gives its tag, tooltip and colour, so a cell can be traced back to its item.
// It logs every state write, including one that repeats the current value.
struct Tool : QLToolsItem {
    explicit Tool(int number, bool enabled = true) : number(number), enabled(enabled) {}
    QImage image() const override
    {
        QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
        // The red part is 20 * number and must stay within 255, so numbers up to 12 work. The
        // highest used here is 9, giving 180.
        picture.fill(QColor(20 * number, 40, 90));
        return picture;
    }
    QString tooltip() const override { return QStringLiteral("Tool %1").arg(number); }
    int tag() const override { return number; }
    int state() const override { return currentState; }
    void setState(int state) override
    {
        currentState = state;
        stateWrites.push_back(state);
    }
    bool hasActiveState() const override { return true; }
    bool isEnabled() const override { return enabled; }

    int number;
    bool enabled;
    int currentState = 0;
    std::vector<int> stateWrites;
};

// Numbers start at 0, so an item's index, its tag and the number in its tooltip agree.
QLToolsItems tools(int count)
{
    QLToolsItems items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<Tool>(i));
    return items;
}

// Records what the palette reports, with the chosen tool's state at that moment.
struct Delegate : QLToolsViewControllerDelegate {
    void didSelectTool(QLToolsItem* tool, QObject* controller) override
    {
        chosen.push_back(tool);
        // -1 stands for a report without a tool, apart from the states 0 and 1 that the tools take
        // here.
        statesHeard.push_back(tool ? tool->state() : -1);
        // Holds only the latest sender, while the two lists keep every report in order.
        from = controller;
    }
    // These pointers do not own the tools, so they are usable only while some QLToolsItems list
    // still holds them.
    std::vector<QLToolsItem*> chosen;
    std::vector<int> statesHeard;
    QObject* from = nullptr;
};

using uitest::hover;

class GridPalette : public testing::Test {
protected:
    GridPalette()
    {
        palette.setDelegate(&delegate);
        palette.view()->show();
    }
    QLToolsMatrix& matrix() const { return *palette.toolsMatrix(); }
    // Cells are numbered along the rows, so in the grid cell 4 is row 1, column 1.
    void click(int cell) { QTest::mouseClick(&matrix(), Qt::LeftButton, {}, matrix().cellFrame(cell).center()); }

    QLToolsViewController palette;
    Delegate delegate;
};

TEST_F(GridPalette, FiveItemsFillTheFirstCellsAndCellSixReportsNil)
{
    palette.setToolItems(tools(5));
    // The grid keeps its nine cells whatever the number of items. Cell 6 lies past the five items,
    // so clicking it is still reported, but with a null tool.
    ASSERT_EQ(matrix().cellCount(), 9);
    EXPECT_EQ(matrix().cellAt(4).toolTip, "Tool 4");
    EXPECT_TRUE(matrix().cellAt(6).toolTip.isEmpty());
    click(2);
    click(6);
    ASSERT_EQ(delegate.chosen.size(), 2u);
    EXPECT_EQ(delegate.chosen[0], palette.toolItems()[2].get());
    EXPECT_EQ(delegate.chosen[1], nullptr);
    EXPECT_EQ(delegate.from, &palette);
}

TEST_F(GridPalette, CellsDrawTheirToolsPictures)
{
    palette.setToolItems(tools(5));
    const QImage drawn = matrix().grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    // grab() returns device pixels, so at a device pixel ratio of 2 the image is twice the
    // widget's size each way.
    EXPECT_EQ(drawn.size(), matrix().size() * drawn.devicePixelRatio());
}

TEST_F(GridPalette, CellsPastTheItemsKeepWhatTheyShowed)
{
    palette.setToolItems(tools(7));
    // The second call fills only cells 0 to 2, so cell 5 still has the tooltip from the first set
    // of seven.
    palette.setToolItems(tools(3));
    EXPECT_EQ(matrix().cellAt(5).toolTip, "Tool 5");
}

TEST_F(GridPalette, TenItemsAreRefused)
{
    try {
        palette.setToolItems(tools(10));
        // Reached only if nothing was thrown; without it the test would pass when ten items are
        // accepted.
        FAIL() << "ten items were taken";
    } catch (const platform::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Cannot accomodate more than 9 tool items");
    }
}

TEST_F(GridPalette, EscapeReportsNil)
{
    palette.setToolItems(tools(3));
    // Makes the first report, so the null one from Escape is the second entry.
    click(1);
    QTest::keyClick(&matrix(), Qt::Key_Escape);
    ASSERT_EQ(delegate.chosen.size(), 2u);
    EXPECT_EQ(delegate.chosen[1], nullptr);
}

TEST_F(GridPalette, HoverHighlightsOneCellWithThePointingHandAndLeavingClearsIt)
{
    palette.setToolItems(tools(9));
    hover(&matrix(), matrix().cellFrame(4).center());
    EXPECT_EQ(matrix().trackingRow(), 1);
    EXPECT_EQ(matrix().trackingColumn(), 1);
    EXPECT_TRUE(matrix().cellAt(4).drawing.isInTrackingMode());
    hover(&matrix(), matrix().cellFrame(5).center());
    EXPECT_FALSE(matrix().cellAt(4).drawing.isInTrackingMode());
    EXPECT_TRUE(matrix().cellAt(5).drawing.isInTrackingMode());
    // Between two cells.
    hover(&matrix(), QPoint(matrix().cellFrame(0).right() + 2, matrix().cellFrame(0).center().y()));
    EXPECT_EQ(matrix().cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&matrix(), &leave);
    EXPECT_EQ(matrix().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(matrix().trackingRow(), -1);
    // Checks every cell and not only the last one hovered, so a highlight left behind anywhere is
    // found.
    for (int i = 0; i < matrix().cellCount(); ++i)
        EXPECT_FALSE(matrix().cellAt(i).drawing.isInTrackingMode()) << i;
}

struct SizeCase {
    int items;
    QSize size;
};

TEST(ListPalette, ViewSizeCountsThirtySixPointsARow)
{
    // The heights follow 36 * rows + 6: one row gives 42, two give 78 and four give 150. The width
    // stays 42.
    for (const SizeCase& c : {SizeCase{4, {42, 150}}, SizeCase{1, {42, 42}}, SizeCase{2, {42, 78}}}) {
        QLListToolViewController palette;
        palette.setToolsList(tools(c.items));
        EXPECT_EQ(palette.viewSize(), c.size) << c.items;
        EXPECT_EQ(palette.view()->size(), c.size) << c.items;
        EXPECT_EQ(palette.listView()->numberOfRows(), c.items);
    }
}

TEST(ListPalette, TheChosenToolsStateIsWrittenBeforeTheDelegateHears)
{
    QLListToolViewController palette;
    Delegate delegate;
    palette.setDelegate(&delegate);
    palette.setToolsList(tools(3));
    palette.view()->show();
    QLToolsMatrix& list = *palette.listView();
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.cellFrame(1).center());
    auto* chosen = static_cast<Tool*>(palette.toolsList()[1].get());
    ASSERT_EQ(delegate.chosen.size(), 1u);
    EXPECT_EQ(delegate.chosen[0], chosen);
    // Exactly one write also shows that filling the list wrote no state to this tool.
    EXPECT_EQ(chosen->stateWrites, std::vector<int>{1});
    // The delegate copied this during its call, so a state written afterwards would show here as
    // 0.
    EXPECT_EQ(delegate.statesHeard[0], 1);
}

TEST(ListPalette, ADisabledToolCannotBeChosen)
{
    QLListToolViewController palette;
    Delegate delegate;
    palette.setDelegate(&delegate);
    palette.setToolsList({std::make_shared<Tool>(0, false), std::make_shared<Tool>(1)});
    palette.view()->show();
    QTest::mouseClick(palette.listView(), Qt::LeftButton, {}, palette.listView()->cellFrame(0).center());
    // A disabled row makes no report at all, unlike an empty grid cell, which reports a null tool.
    EXPECT_TRUE(delegate.chosen.empty());
}

TEST(ToolsWindow, DrawsItsBackgroundInsideRoundedCorners)
{
    QLToolsWindowCV background;
    background.resize(100, 60);
    QImage drawn(background.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the default DrawWindowBackground, so Qt does not fill
    // the rectangle first. With the image cleared beforehand, alpha 0 in the corner means that
    // nothing was painted there.
    background.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(drawn.pixel(50, 30), QLToolsWindowCV::backgroundImage().pixel(24, 24));
}

}  // namespace
