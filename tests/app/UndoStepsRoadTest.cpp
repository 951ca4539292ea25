// Each edit a teacher makes, by mouse, keyboard or toolbar, is one step of Undo.

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawableElement.h"
#include "shell/QLUDocument.h"
#include "support/LessonDriving.h"
#include "support/ToolbarDriving.h"
#include "support/WaitFor.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLPopUpTableView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// The drawing strip, with its line widths.
class UndoStepsRoad : public testsupport::DrawingStripFixture {
protected:
    QLElementDrawingLayer* layer() const { return testsupport::activeObjectLayer(*mLesson); }

    // What Undo must bring back: the objects, where they are and how wide their lines are.
    std::string pageState() const
    {
        QStringList objects;
        for (const auto& object : layer()->objects()) {
            const QRectF box = object->bounds();
            objects << QStringLiteral("(%1,%2 %3x%4 width %5)")
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(object->strokeWidth());
        }
        return objects.join(u' ').toStdString();
    }

    // Draws a square, then selects it by a click with the select tool, so that the strips
    // show its style; the click is no edit.
    void drawSquare()
    {
        testsupport::drawWith(*mLesson, kSquareTag, {{100, 100}, {150, 140}, {220, 190}});
        testsupport::chooseTool(*mLesson, kSelectToolTag);
        QTest::mouseClick(mLesson->lessonWindow().canvasView(), Qt::LeftButton, {}, QPoint(160, 150));
        ASSERT_EQ(layer()->selectionLists().selectedObjects().size(), 1);
    }
    void dragSquare()
    {
        testsupport::drawWith(*mLesson, kSelectToolTag, {{160, 150}, {170, 155}, {190, 170}, {210, 180}});
    }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == mLesson->documentWindow(); }));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The width after the current one in the drawing strip's list.
    void pickOtherLineWidth()
    {
        QWidget& window = *mLesson->documentWindow();
        const int row = (testsupport::lineWidthButton(window)->currentSelectedDataSourceIndex() + 1) % 5;
        QWidget* panel = testsupport::openLineWidths(window);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
        QLPopUpTableView* table = testsupport::lineWidthTable(window);
        QTest::mouseClick(table, Qt::LeftButton, {}, table->rectOfRow(row).center());
        ASSERT_TRUE(waitFor([&] { return !panel->isVisible(); }));
    }
};

struct Edit {
    const char* name;
    std::function<void()> make;
};

TEST_F(UndoStepsRoad, EveryEditIsUndoneAloneWhateverItCameFrom)
{
    const Edit draw{"draw a square", [this] { drawSquare(); }};
    // No click on the page between the keyboard and toolbar edits.
    const Edit nudge{"arrow key", [this] { pressKey(Qt::Key_Right); }};
    const Edit widen{"line width from the toolbar", [this] { pickOtherLineWidth(); }};
    const Edit drag{"drag the square", [this] { dragSquare(); }};
    const Edit remove{"Delete key", [this] { pressKey(Qt::Key_Delete); }};
    struct Road {
        const char* name;
        std::vector<Edit> edits;
    };
    const std::vector<Road> roads = {
        {"keyboard, then toolbar", {draw, nudge, widen}},
        {"toolbar, then keyboard twice", {draw, widen, nudge, nudge}},
        {"two toolbar edits, then Delete", {draw, widen, widen, remove}},
        {"a drag between keyboard edits", {draw, nudge, drag, nudge, widen}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(layer()->objects().isEmpty());
        std::vector<std::string> before;
        for (const Edit& edit : road.edits) {
            SCOPED_TRACE(edit.name);
            before.push_back(pageState());
            edit.make();
            ASSERT_NE(pageState(), before.back());
        }
        for (size_t step = road.edits.size(); step-- > 0;) {
            SCOPED_TRACE(road.edits[step].name);
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(pageState(), before[step]);
        }
    }
}

}  // namespace
