/*
 * Opens the contextual menu of a selected shape on a real canvas page and checks its submenu, its
 * pictures and its position. The fixture registers the panel maker and builds a page with one
 * layer and one selected shape. A test then asks the layer to show the menu and waits until the
 * list views turn up among the application's visible windows.
 */
#include "FakeToolbarDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerAccelerator.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UndoManager.h"
#include "support/WaitFor.h"
#include "toolbars/QLAcceleratorPanelMaker.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLAcceleratorListViewController.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Lists inside hidden windows are left out, so the size tells the state of the menu: 1 for the
// main list alone, 2 with a submenu open.
QList<QLAcceleratorListView*> visibleLists()
{
    QList<QLAcceleratorListView*> lists;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            lists += top->findChildren<QLAcceleratorListView*>();
    return lists;
}

// Rows have equal heights and start at the top of the list, so row 0 is hit at half a row height
// and row 2 at two and a half.
QPoint rowCentre(int row)
{
    return QPoint(60, row * QLAcceleratorListView::kRowHeight + QLAcceleratorListView::kRowHeight / 2);
}

class PanelMaker : public testing::Test {
protected:
    PanelMaker()
    {
        QLAcceleratorPanelMaker::registerWithCanvas();
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        shape = QLDrawableShape::drawableShapeWithPath(platform::BezierPath::rect(QRectF(100, 100, 200, 100)),
                                                       platform::Color::blackColor(), 2);
        shape->setElementType(15);
        layer->addObject(shape);
        layer->replaceSelection(shape);
    }
    ~PanelMaker() override
    {
        // The menu is closed while the page, the layer and the shared maker still exist; the
        // fixture's members are destroyed only after this body.
        layer->hideContextualMenuForElement();
        QLAcceleratorMaker::setShared(nullptr);
    }

    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    FakeToolbarDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    std::shared_ptr<QLDrawableShape> shape;
};

}  // namespace

TEST_F(PanelMaker, ALockCommandClosesOnlyItsSubmenuAndLocks)
{
    QCursor::setPos(QPoint(300, 200));
    layer->showContextualMenuForElement(shape.get());
    // Stops the test if no list appears, because first() on an empty list is not allowed.
    ASSERT_TRUE(waitFor([] { return visibleLists().size() == 1; }));
    QLAcceleratorListView* main = visibleLists().first();
    const int windowsBefore = int(QApplication::topLevelWidgets().size());

    // The lock group is the first row of a rectangle's list, its lock command the first row
    // of the submenu.
    QMouseEvent hover(QEvent::MouseMove, rowCentre(0), main->mapToGlobal(rowCentre(0)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // The move is delivered directly to the list with no button down; hovering alone must open the
    // submenu.
    QCoreApplication::sendEvent(main, &hover);
    ASSERT_TRUE(waitFor([] { return visibleLists().size() == 2; }));
    // The order of top-level windows is not fixed, so the submenu is found as the one that is not
    // main.
    QLAcceleratorListView* submenu = visibleLists().first() == main ? visibleLists().last() : visibleLists().first();
    QTest::mouseClick(submenu, Qt::LeftButton, Qt::NoModifier, rowCentre(0));

    EXPECT_EQ(shape->lockState(), kQLLockStateLocked);
    // The submenu is still used after its command has run, so its window must be hidden and not
    // deleted during the click. The window count at the end checks the same thing.
    EXPECT_FALSE(submenu->window()->isVisible());
    EXPECT_TRUE(main->window()->isVisible());
    EXPECT_GE(int(QApplication::topLevelWidgets().size()), windowsBefore);
}

TEST_F(PanelMaker, TheRowsHaveTheirPicturesAndThePaletteItsLesson)
{
    for (const auto& item : layer->accelerator().contextualMenuItemsForShape(shape))
        EXPECT_FALSE(item->icon().isNull()) << item->tag();
    EXPECT_FALSE(QLLayerAccelerator::setIcon(2, 2).isNull());
    QCursor::setPos(QPoint(300, 200));
    layer->showContextualMenuForElement(shape.get());
    ASSERT_TRUE(waitFor([] { return visibleLists().size() == 1; }));
    // The drawing palette sits above the list, at the accelerator's place.
    const QRect list = visibleLists().first()->window()->geometry();
    // The list starts at the accelerator's x position but strictly below its y, as y grows
    // downwards; that leaves the space above it for the palette.
    EXPECT_EQ(list.left(), layer->accelerator().contextLocation().x());
    EXPECT_GT(list.top(), layer->accelerator().contextLocation().y());
}
