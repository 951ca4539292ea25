/*
 * Connects lists of tools to the matrices that show them, as a fixed three by three grid or as a
 * column rebuilt to the length of its list. Setting the items copies their pictures, states and
 * tooltips into the cells, so a later change in an item shows after the next updateMatrices. A
 * matrix's action() comes back to the controller, which maps the selected cell to the item at the
 * same index and passes it to the delegate. The window background is painted separately.
 */
#include "uicontrols/QLToolsViewController.h"

#include "platform/Precondition.h"
#include "uicontrols/QLToolsMatrix.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>
#include <QPainterPath>

namespace {

constexpr int kGridSide = 3;
constexpr qreal kToolsBackgroundRadius = 8;
// The background picture's corners, drawn at their own size.
constexpr int kPictureCorner = 12;

// The item of the matrix's selected cell, when that cell shows one.
QLToolsItem* selectedItem(const QLToolsMatrix& matrix, const QLToolsItems& items)
{
    // The index can be -1 after Escape, or lie past the items: the grid has 9 cells even when it
    // shows 4 tools, and a click on the sixth gives nullptr.
    const int selected = matrix.selectedCell();
    return selected >= 0 && selected < int(items.size()) ? items[size_t(selected)].get() : nullptr;
}

// Leaves the cell's enabled flag alone: the grid's cells keep their default of true, and the list
// sets the flag itself.
void showItem(QLToolsMatrix::Cell& cell, const QLToolsItem& item)
{
    cell.drawing.setImage(item.image());
    cell.drawing.setHasActiveState(item.hasActiveState());
    cell.state = item.state();
    cell.toolTip = item.tooltip();
}

}  // namespace

QLToolsWindowCV::QLToolsWindowCV(QWidget* parent) : QWidget(parent) {}

QImage QLToolsWindowCV::backgroundImage()
{
    static const QImage image = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("ToolsWindowBkg"), QStringLiteral("png"), "Tools window Background image not found");
    return image;
}

void QLToolsWindowCV::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), kToolsBackgroundRadius, kToolsBackgroundRadius);
    // The clip must be set before the picture is drawn, or the picture would fill the square
    // corners.
    painter.setClipPath(rounded);
    // The picture's rounded corners keep their size, so the window's mask still covers them.
    static const QPixmap picture = QPixmap::fromImage(backgroundImage());
    qDrawBorderPixmap(&painter, rect(), QMargins(kPictureCorner, kPictureCorner, kPictureCorner, kPictureCorner), picture);
}

QLToolsViewController::QLToolsViewController() : mView(new QLToolsView)
{
    // The matrix is a child of the view and is destroyed with it. The grid is 3 * 40 + 2 * 4 = 128
    // wide, which with both margins makes a view of 138.
    mToolsMatrix = new QLToolsMatrix(kGridSide, kGridSide, QSize(kCellSide, kCellSide), kSpacing, mView);
    mToolsMatrix->move(kMargin, kMargin);
    mView->resize(mToolsMatrix->width() + 2 * kMargin, mToolsMatrix->height() + 2 * kMargin);
    connect(mToolsMatrix, &QLToolsMatrix::action, this, &QLToolsViewController::selectTool);
}

QLToolsViewController::~QLToolsViewController()
{
    // The view may have been given a parent that already destroyed it; the QPointer is then null
    // and the delete does nothing.
    delete mView;
}

void QLToolsViewController::setToolItems(QLToolsItems items)
{
    mToolItems = std::move(items);
    updateMatrices();
}

void QLToolsViewController::updateMatrices()
{
    if (mToolItems.size() > size_t(kMaximumItems))
        platform::raiseAssertionFailure("Cannot accomodate more than 9 tool items");
    for (size_t i = 0; i < mToolItems.size(); ++i)
        showItem(mToolsMatrix->cellAt(int(i)), *mToolItems[i]);
    mToolsMatrix->update();
}

void QLToolsViewController::selectTool()
{
    if (mDelegate)
        mDelegate->didSelectTool(selectedItem(*mToolsMatrix, mToolItems), this);
}

QLListToolViewController::QLListToolViewController() : mView(new QLToolsView)
{
    // The single cell is a placeholder until updateMatrices renews the rows.
    mListView = new QLToolsMatrix(1, 1, QSize(kCellSide, kCellSide), kSpacing, mView);
    mListView->move(kMargin, kMargin);
    mView->resize(kWidth, mListView->height() + 2 * kMargin);
    connect(mListView, &QLToolsMatrix::action, this, &QLListToolViewController::didSelectItemInList);
}

QLListToolViewController::~QLListToolViewController()
{
    delete mView;
}

void QLListToolViewController::setToolsList(QLToolsItems items)
{
    mToolsList = std::move(items);
    updateMatrices();
}

QSize QLListToolViewController::viewSize() const
{
    const int n = int(mToolsList.size());
    // Three items give 3 * 32 + 2 * 4 + 2 * 5 = 114. An empty list keeps just the two margins, 10.
    return QSize(kWidth, n * kCellSide + std::max(0, n - 1) * kSpacing + 2 * kMargin);
}

void QLListToolViewController::updateMatrices()
{
    // Renewing also clears the selection, so an index from the former list cannot pick an item of
    // the new one.
    mListView->renewRows(int(mToolsList.size()), 1);
    for (size_t i = 0; i < mToolsList.size(); ++i) {
        QLToolsMatrix::Cell& cell = mListView->cellAt(int(i));
        showItem(cell, *mToolsList[i]);
        cell.enabled = mToolsList[i]->isEnabled();
    }
    mView->resize(viewSize());
}

void QLListToolViewController::didSelectItemInList()
{
    QLToolsItem* tool = selectedItem(*mListView, mToolsList);
    if (!mDelegate)
        return;
    // A click has already set the cell's state to 1, and the tool receives it before the delegate
    // is told. Without a delegate the tool is left unchanged.
    if (tool)
        tool->setState(mListView->cellAt(mListView->selectedCell()).state);
    mDelegate->didSelectTool(tool, this);
}
