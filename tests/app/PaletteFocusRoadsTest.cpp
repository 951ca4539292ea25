// The keyboard after a palette or pop-up list of the toolbars closed: the page has it again,
// so the arrows, Delete and the menu keys act at once.

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableElement.h"
#include "shell/QLUDocument.h"
#include "support/LessonDriving.h"
#include "support/ToolbarDriving.h"
#include "support/WaitFor.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

using testsupport::lineWidthTable;
using testsupport::openLineWidths;
using testsupport::visibleChild;

// Opens a palette from the lesson window and closes it again as a teacher does.
struct PaletteRoad {
    // Shown in the failure trace, as all the roads run in one loop within one test.
    const char* name;
    // Returns the panel that opened, or null when there is none, which the test catches before it
    // goes on.
    std::function<QWidget*(QWidget& window)> open;
    std::function<void(QWidget& panel)> close;
};

QLColorPickerButton* colourButton(QWidget& window)
{
    return visibleChild<QLColorPickerButton>(window);
}

// Sends the button a hover before the press: a mouse move and an explicit enter event, with (4, 4)
// mapped to global coordinates. The same call opens the colours and, made again, closes them.
void clickColourButton(QWidget& window)
{
    QLColorPickerButton* button = colourButton(window);
    QTest::mouseMove(button);
    QEnterEvent enter(QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)), button->mapToGlobal(QPointF(4, 4)));
    QApplication::sendEvent(button, &enter);
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget* openColours(QWidget& window)
{
    // The drop window is asked for only after the click, and a window without a visible colour
    // button gives null instead of a click on nothing.
    QLColorPickerButton* button = colourButton(window);
    if (button == nullptr)
        return nullptr;
    clickColourButton(window);
    return button->dropWindow();
}

// The drawing strip, with its line widths and colours.
class PaletteFocusRoads : public testsupport::DrawingStripFixture {};

TEST_F(PaletteFocusRoads, AfterAPaletteClosesTheArrowsDeleteAndUndoActOnThePage)
{
    // Each road pairs one way to open a panel with one way to close it. The line widths are closed
    // both by a pick and by Escape, since either could leave the keyboard elsewhere.
    const std::vector<PaletteRoad> roads = {
        {"line widths, a width picked", openLineWidths,
         [this](QWidget&) {
             QLPopUpTableView* table = lineWidthTable(*mLesson->documentWindow());
             QTest::mouseClick(table, Qt::LeftButton, {}, table->rectOfRow(3).center());
         }},
        {"line widths, Escape", openLineWidths,
         [this](QWidget&) { QTest::keyClick(lineWidthTable(*mLesson->documentWindow()), Qt::Key_Escape); }},
        {"colours, closed by their button", openColours,
         [this](QWidget&) { clickColourButton(*mLesson->documentWindow()); }},
    };
    QWidget* window = mLesson->documentWindow();
    for (const PaletteRoad& road : roads) {
        SCOPED_TRACE(road.name);
        testsupport::drawWith(*mLesson, kSquareTag, {{100, 100}, {150, 140}, {220, 190}});
        QLElementDrawingLayer* layer = testsupport::activeObjectLayer(*mLesson);
        ASSERT_EQ(layer->objects().size(), 1);
        const std::shared_ptr<QLDrawableElement> square = layer->objects().first();
        // The select tool and a selected square give the keys something to act on: without a
        // selection, neither the arrow nor Delete would have a visible result.
        QTest::mouseClick(toolbarButton(kSelectToolTag), Qt::LeftButton);
        layer->replaceSelection(square);
        // The page holds the keyboard before the panel opens, so the check after closing asks
        // whether it came back to the same widget.
        mLesson->lessonWindow().canvasView()->setFocus(Qt::MouseFocusReason);

        QWidget* panel = road.open(*window);
        ASSERT_NE(panel, nullptr);
        // The panel must really have become the active window, or finding the page active after
        // closing would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
        road.close(*panel);
        ASSERT_TRUE(waitFor([&] { return !panel->isVisible(); }));

        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == window; }));
        EXPECT_EQ(QApplication::focusWidget(), mLesson->lessonWindow().canvasView());
        // The keys go where the desktop sends them: to the active window's keyboard widget.
        const QRectF before = square->bounds();
        // The keys go to whichever widget has the focus, not straight to the canvas, so a lost
        // focus would show up as a square that stays put.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_GT(square->bounds().x(), before.x());
        // The object count goes from 1 to 0 with Delete and back to 1 with Ctrl+Z.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_TRUE(layer->objects().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(layer->objects().size(), 1);
        // Clears the restored square, so the next road again finds exactly one object after
        // drawing its own.
        layer->removeAllObjects();
    }
}

}  // namespace
