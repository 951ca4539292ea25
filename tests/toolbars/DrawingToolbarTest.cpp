/*
 * Checks the drawing toolbar against a fake lesson that answers from fields and records what it is
 * sent. Two paths are covered: changes in the lesson must reach the toolbar's palettes, width list
 * and buttons, and choices made in the toolbar must reach the lesson as tags or widths. The
 * toolbar's place is kept in a shared settings manager, so the fixture resets it after each test.
 */
#include "FakeToolbarDocument.h"
#include "platform/Precondition.h"
#include "toolbars/QLDrawingToolsToolbarController.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLPaletteWindow.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolsViewController.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Puts the toolbar into a visible window, which gives its buttons real positions and sizes for
// clicks and for placing palettes.
class DrawingToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbar.view()->setParent(&window);
        window.resize(1024, 52);
        window.show();
    }
    void TearDown() override { QLGeneralSettingsManager::sharedManager().setToolbarLocation(0); }
    // The pen items shown chosen after the pen palette was configured.
    QList<int> chosenPens()
    {
        // Configured anew on each call, so the answer reflects the tool and stroke the test has
        // just set.
        toolbar.configureAndShowPenTools();
        QList<int> chosen;
        for (const auto& item : toolbar.toolsViewController().toolItems())
            if (item->state() == 1 && item->hasActiveState())
                chosen.append(item->tag());
        return chosen;
    }
    QRgb iconPixel(int index, QPoint point)
    {
        // The icons are rebuilt first, because the lesson's colours may have changed since the
        // last call.
        toolbar.configureAndShowShapeTools();
        return toolbar.toolsViewController().toolItems()[std::size_t(index)]->image().pixel(point);
    }

    FakeToolbarDocument document;
    QLDrawingToolsToolbarController toolbar{&document};
    QWidget window;
};

// The tool decides the kind and the stroke decides the colour. A red pen with a blue stroke shows
// the blue pen, and a yellow highlighter with that stroke shows the blue highlighter. Black
// matches no highlighter, so nothing is chosen, while the eraser is shown whatever the stroke.
TEST_F(DrawingToolbar, ThePenOfTheActiveToolAndTheStrokeColourShowsChosen)
{
    document.tool = kRedPenTag;
    document.stroke = platform::Color(1, 0, 0);
    EXPECT_EQ(chosenPens(), QList<int>{kRedPenTag});
    document.stroke = platform::Color::blueColor();
    EXPECT_EQ(chosenPens(), QList<int>{kBluePenTag});
    document.tool = kYellowHighlighterTag;
    EXPECT_EQ(chosenPens(), QList<int>{kBlueHighlighterTag});
    document.stroke = platform::Color::blackColor();
    EXPECT_TRUE(chosenPens().isEmpty());
    document.tool = kEraserTag;
    EXPECT_EQ(chosenPens(), QList<int>{kEraserTag});
}

// A clear fill counts as none, so the previous fill is used, and black if that is clear too. The
// limits are loose because the icon need not hold the pure colour; "black" means that the three
// channels sum to less than 270.
TEST_F(DrawingToolbar, ShapeIconsTakeTheFillOrTheirPreviousOrBlack)
{
    const QPoint inside(32, 40);
    document.fill = platform::Color(0, 1, 0);
    EXPECT_GT(qGreen(iconPixel(3, inside)), 150);
    document.fill = platform::Color::clearColor();
    document.previousFill = platform::Color(1, 0, 0);
    EXPECT_GT(qRed(iconPixel(3, inside)), 150);
    EXPECT_LT(qGreen(iconPixel(3, inside)), 120);
    document.previousFill = platform::Color::clearColor();
    const QRgb black = iconPixel(3, inside);
    EXPECT_LT(qRed(black) + qGreen(black) + qBlue(black), 3 * 90);
    // Near the corner, outside the shape, the icon must stay fully transparent.
    EXPECT_EQ(qAlpha(iconPixel(3, QPoint(1, 1))), 0);
}

// Index -1 means that no row is selected. The title tells the two cases apart: empty for -1, and
// the number itself for 5, which the list does not offer, whereas 12 is found at row 3.
TEST_F(DrawingToolbar, AWidthOfMinusOneShowsNothingOneOutsideTheListShowsItself)
{
    QLPopUpButton* widths = toolbar.ibLineWithPopUpbutton();
    document.setStrokeWidth(-1);
    EXPECT_EQ(widths->currentSelectedDataSourceIndex(), -1);
    EXPECT_EQ(widths->title(), QString());
    document.setStrokeWidth(5);
    EXPECT_EQ(widths->currentSelectedDataSourceIndex(), -1);
    EXPECT_EQ(widths->title(), QStringLiteral("5"));
    document.setStrokeWidth(12);
    EXPECT_EQ(widths->currentSelectedDataSourceIndex(), 3);
    EXPECT_EQ(widths->title(), QStringLiteral("12"));
}

TEST_F(DrawingToolbar, ItsOwnWidthChangeIsNotEchoedAnotherLessonsIgnored)
{
    QLPopUpButton* widths = toolbar.ibLineWithPopUpbutton();
    // A title that no width would produce. If the toolbar answered the notification of its own
    // change, it would overwrite it with "24".
    widths->setTitle(QStringLiteral("marker"));
    widths->selectIndex(4);
    toolbar.selectedLineWidth();
    EXPECT_EQ(document.width, 24);
    EXPECT_EQ(document.previousWidth, 24);
    EXPECT_EQ(widths->title(), QStringLiteral("marker"));

    FakeToolbarDocument other;
    // Posts the same notification from a second lesson; row and title must stay, so the toolbar
    // has to look at the sender.
    other.setStrokeWidth(-1);
    EXPECT_EQ(widths->currentSelectedDataSourceIndex(), 4);
    EXPECT_EQ(widths->title(), QStringLiteral("marker"));
}

// For a button at y 400 and 40 high, location 1 gives 400 + 40 + 5 = 445 and location 0 gives 400
// - 5 - 140 = 255. The last argument aligns the right edges instead of the left ones: 100 + 40 -
// 140 = 0. An unknown location has no frame.
TEST_F(DrawingToolbar, PalettesOpenFivePointsBelowOrAboveTheirButton)
{
    const QRect button(100, 400, 40, 40);
    const QSize size(140, 140);
    EXPECT_EQ(paletteFrameFor(button, size, 1, false), QRect(100, 445, 140, 140));
    EXPECT_EQ(paletteFrameFor(button, size, 0, false), QRect(100, 400 - 5 - 140, 140, 140));
    EXPECT_EQ(paletteFrameFor(button, size, 0, true), QRect(140 - 140, 255, 140, 140));
    EXPECT_EQ(paletteFrameFor(button, size, 7, false), std::nullopt);
}

TEST_F(DrawingToolbar, APaletteOpensAtItsButtonAndItsChoiceGoesToTheLesson)
{
    // Set before the click, since the location decides on which side the palette opens; with 1 it
    // opens below.
    QLGeneralSettingsManager::sharedManager().setToolbarLocation(1);
    QLToolbarButton* shapes = toolbar.buttonWithTag(kShapePaletteTag);
    QTest::mouseClick(shapes, Qt::LeftButton);
    const QRect frame = toolbar.toolsWindow().windowController().frame();
    EXPECT_EQ(frame.topLeft(), shapes->mapToGlobal(QPoint(0, shapes->height() + 5)));
    EXPECT_EQ(shapes->dropWindow(), toolbar.toolsWindow().windowController().window());
    EXPECT_EQ(document.mode, 0);
    toolbar.didSelectTool(toolbar.toolsViewController().toolItems()[2].get(), nullptr);
    EXPECT_EQ(document.drawingActions, QList<int>{kOctagonTag});
}

TEST_F(DrawingToolbar, TheDirectToolOpensNoPaletteUnknownTagsFail)
{
    QLToolbarButton direct;
    direct.setTag(kPlainToolButtonTag);
    toolbar.performAction(&direct);
    EXPECT_EQ(document.drawingActions, QList<int>{kPlainToolButtonTag});
    EXPECT_EQ(direct.dropWindow(), nullptr);
    // Neither 100 nor 2030 is a tag this toolbar can perform, so both must fail loudly and not be
    // passed to the lesson.
    direct.setTag(100);
    EXPECT_THROW(toolbar.performAction(&direct), platform::PreconditionFailure);
    direct.setTag(2030);
    EXPECT_THROW(toolbar.performAction(&direct), platform::PreconditionFailure);
}

TEST_F(DrawingToolbar, PollingPressesTheButtonsOfActiveTools)
{
    document.activeTags = {kShapePaletteTag};
    // Called directly, so the test does not have to wait for the timer.
    toolbar.validateDrawingToolbarItems();
    EXPECT_TRUE(toolbar.buttonWithTag(kShapePaletteTag)->isChecked());
    EXPECT_FALSE(toolbar.buttonWithTag(kPenPaletteTag)->isChecked());
    EXPECT_EQ(toolbar.statusTimer()->interval(), 1000);
}

}  // namespace
