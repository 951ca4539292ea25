/*
 * Mirrors a tab view's items as cells in a matrix. A change in the tab view leads to new cells,
 * each pointing back to its item, and a click in the matrix travels through its action signal to
 * the delegate. The strip and matrix are built on the first call to view(), and each change of the
 * strip's size recomputes the cell width.
 */
#include "uicontrols/QLTabBarController.h"

#include "uicontrols/QLTabBarMatrix.h"
#include "uicontrols/QLTabView.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int kBarHeight = 34;
constexpr qreal kCellHeight = 30;

// Lays the bar out again whenever its strip changes width.
class TabBarStrip : public QWidget {
public:
    TabBarStrip(QLTabBarController* controller) : mController(controller) { setFixedHeight(kBarHeight); }

protected:
    void resizeEvent(QResizeEvent*) override { mController->layoutTabBar(); }

private:
    QLTabBarController* mController;
};

}  // namespace

QLTabBarController::QLTabBarController(QObject* parent) : QLViewController(parent) {}

QLTabBarController::~QLTabBarController()
{
    mDelegate = nullptr;
}

QWidget* QLTabBarController::view()
{
    if (!mView)
        buildView();
    return mView;
}

void QLTabBarController::buildView()
{
    mView = new TabBarStrip(this);
    mTabButtonGroup = new QLTabBarMatrix(mView);
    mTabButtonGroup->setCellSize(QSizeF(100, kCellHeight));
    // Cells 30 high placed at y 2 leave 2 free above and below in the strip of 34. The width of 0
    // is replaced by sizeToCells() and layoutTabBar().
    mTabButtonGroup->setGeometry(0, 2, 0, int(kCellHeight));
    connect(mTabButtonGroup, &QLTabBarMatrix::action, this, &QLTabBarController::perfornAction);
}

void QLTabBarController::addTabViewItem(QLTabViewItem* item)
{
    // Makes sure the matrix exists before a column is added to it.
    view();
    mTabButtonGroup->addColumn();
    for (int column = 0; column < mTabButtonGroup->numberOfColumns(); ++column)
        mTabButtonGroup->cellAt(column)->setState(0);
    QLTabBarCell* cell = mTabButtonGroup->cellAt(mTabButtonGroup->numberOfColumns() - 1);
    cell->setTitle(item->label);
    cell->setRepresentedObject(item);
    cell->setState(1);
    // The matrix owns the cell; this is a borrowed pointer. It survives later additions because
    // the matrix holds each cell through its own unique_ptr.
    mCells.push_back(cell);
    mTabButtonGroup->sizeToCells();
    layoutTabBar();
}

void QLTabBarController::layoutTabBar()
{
    // The strip can be resized before the first tab exists, and the division below needs at least
    // one column.
    if (!mTabButtonGroup || mTabButtonGroup->numberOfColumns() == 0)
        return;
    // Gives up 5 per column for the matrix's spacing: 600 across three columns gives 195, so cells
    // start at 0, 200 and 400 and the last ends at 595.
    const qreal width = qreal(mView->width()) / mTabButtonGroup->numberOfColumns() - 5;
    mTabButtonGroup->setCellSize(QSizeF(width, mTabButtonGroup->cellSize().height()));
    mTabButtonGroup->resize(mView->width(), mTabButtonGroup->height());
    mTabButtonGroup->update();
}

void QLTabBarController::selectTabBarButtonForTabItem(QLTabViewItem* item)
{
    // Does nothing while the bar and the tab view differ in item count, so the current states
    // stay. Setting states here emits no action, so the delegate is not called back.
    if (!item || !mTabView || size_t(mTabView->numberOfTabViewItems()) != mCells.size())
        return;
    for (QLTabBarCell* cell : mCells)
        cell->setState(cell->representedObject() == item ? 1 : 0);
    mTabButtonGroup->update();
}

void QLTabBarController::perfornAction()
{
    if (mDelegate && mTabButtonGroup->selectedCell())
        mDelegate->tabBarControlDidSelectTabViewCell(this, mTabButtonGroup->selectedCell());
}

void QLTabBarController::tabViewDidChangeNumberOfTabViewItems(QLTabView* tabView)
{
    // Items are compared by pointer, so a repeated notification adds no second cell for the same
    // item.
    const std::vector<QLTabViewItem*> represented = representedTabViewItems();
    for (QLTabViewItem* item : tabView->tabViewItems())
        if (std::find(represented.begin(), represented.end(), item) == represented.end())
            addTabViewItem(item);
}

std::vector<QLTabViewItem*> QLTabBarController::representedTabViewItems() const
{
    std::vector<QLTabViewItem*> items;
    for (const QLTabBarCell* cell : mCells)
        if (cell->representedObject())
            items.push_back(cell->representedObject());
    return items;
}
