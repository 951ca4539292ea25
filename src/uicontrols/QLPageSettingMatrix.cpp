/*
 * Keeps a grid of plain cell objects that one widget paints and tests for hits, since the cells
 * are not widgets themselves. A mouse move marks the cell under the pointer, and a left press
 * selects a cell and emits the signal; both only change flags on the cells and ask for a repaint,
 * in which each cell draws itself from its flags. Selecting by tag from code goes the same way but
 * emits nothing.
 */
#include "uicontrols/QLPageSettingMatrix.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLToolbarButtonCell.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

QImage requiredPng(const char* name, const char* missingMessage)
{
    return QLUIControlsManager::sharedManager().requireImageNamed(QString::fromLatin1(name), QStringLiteral("png"),
                                                                   missingMessage);
}

constexpr const char* kMissingBackground = "Toolbar Button background image not found";
constexpr const char* kMissingSelected = "Selected Toolbar Button background image not found";

// The platform's dark grey: white one third.
const QColor kDarkGrey = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

}  // namespace

// Static, like the variant's version, so a draw method gets the pictures of the class it is
// written in, not of the cell's actual type.
QImage QLPageSettingButtonCell::backgroundImage()
{
    return QLToolbarButtonCell::backgroundImage();
}

QImage QLPageSettingButtonCell::activeImage()
{
    return QLToolbarButtonCell::activeImage();
}

QImage QLPageSettingButtonCell::mouseHoverBackgroundImage()
{
    return QLToolbarButtonCell::mouseHoverBackgroundImage();
}

void QLPageSettingButtonCell::drawCellImage(QPainter& painter, const QRectF& rect) const
{
    if (!mCellImage.isNull())
        painter.drawImage(skin::aspectRatioForImage(mCellImage.size(), rect), mCellImage);
}

void QLPageSettingButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame) const
{
    // Drawn back to front, so a selected cell under the pointer gets both pictures, with its image
    // on top.
    if (state())
        skin::drawStretched(painter, frame, backgroundImage());
    if (isInTrackingMode())
        skin::drawStretched(painter, frame, mouseHoverBackgroundImage());
    drawCellImage(painter, frame.adjusted(8, 8, -8, -8));
}

QImage QLPageBackgroundImageButtonCell::activeImage()
{
    // The static is filled on the first call; if loading throws, it stays unset and the next call
    // tries again.
    static const QImage image = requiredPng("SelectedImage", kMissingSelected);
    return image;
}

QImage QLPageBackgroundImageButtonCell::mouseHoverBackgroundImage()
{
    static const QImage image = requiredPng("MouseOver", kMissingBackground);
    return image;
}

QImage QLPageBackgroundImageButtonCell::mouseOverSelectedImage()
{
    static const QImage image = requiredPng("SelectedMouseover", kMissingSelected);
    return image;
}

void QLPageBackgroundImageButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame) const
{
    // The pen and brush are put back because all cells are drawn with the same painter.
    painter.save();
    painter.setPen(QPen(kDarkGrey, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a unit in on each side keeps the one-wide line inside the frame: a frame from 0 to 50
    // is stroked along 0.5 and 49.5.
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
    if (state())
        skin::drawStretched(painter, frame, activeImage());
    if (isInTrackingMode())
        skin::drawStretched(painter, QRectF(frame.x() + 1.5, frame.y() + 1.5, frame.width() - 2, frame.height() - 2),
                            state() ? mouseOverSelectedImage() : mouseHoverBackgroundImage());
    drawCellImage(painter, frame);
}

QLPageSettingMatrix::QLPageSettingMatrix(int rows, int columns, const QSizeF& cellSize, bool backgroundImageCells,
                                         QWidget* parent)
    : QWidget(parent), mRows(rows), mColumns(columns), mCellSize(cellSize)
{
    for (int i = 0; i < rows * columns; ++i) {
        if (backgroundImageCells)
            mCells.push_back(std::make_unique<QLPageBackgroundImageButtonCell>());
        else
            mCells.push_back(std::make_unique<QLPageSettingButtonCell>());
        // Tags count along the rows, in the order cellAt uses: with 3 columns, tag 5 is row 1,
        // column 2.
        mCells.back()->setTag(i);
    }
    // Without tracking, Qt sends moves only while a button is held, and hovering would go unseen.
    setMouseTracking(true);
    resize((mCellSize.width() * columns), (mCellSize.height() * rows));
}

QLPageSettingButtonCell& QLPageSettingMatrix::cellAt(int row, int column) const
{
    // The index is checked against the whole matrix, not the row, so the caller keeps the column
    // in range: (0, 3) with 3 columns is the cell (1, 0).
    return *mCells.at(size_t(row * mColumns + column));
}

QRectF QLPageSettingMatrix::cellFrame(int row, int column) const
{
    return QRectF(QPointF(column * mCellSize.width(), row * mCellSize.height()), mCellSize);
}

int QLPageSettingMatrix::selectedTag() const
{
    for (const auto& cell : mCells)
        if (cell->state())
            return cell->tag();
    return -1;
}

bool QLPageSettingMatrix::selectCellWithTag(int tag)
{
    // The search comes before any change, so an unknown tag leaves the selection as it was.
    const auto found = std::find_if(mCells.begin(), mCells.end(), [tag](const auto& cell) { return cell->tag() == tag; });
    if (found == mCells.end())
        return false;
    for (const auto& cell : mCells)
        cell->setState(cell.get() == found->get());
    update();
    return true;
}

QLPageSettingButtonCell* QLPageSettingMatrix::cellAtPoint(const QPointF& point) const
{
    // QRectF::contains counts the edges as inside, so a point on a shared edge goes to the cell
    // that comes first in row order.
    for (int row = 0; row < mRows; ++row)
        for (int column = 0; column < mColumns; ++column)
            if (cellFrame(row, column).contains(point))
                return &cellAt(row, column);
    return nullptr;
}

void QLPageSettingMatrix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    skin::paintReportingFailures("page-setting matrix", [&] {
        for (int row = 0; row < mRows; ++row)
            for (int column = 0; column < mColumns; ++column)
                cellAt(row, column).drawInteriorWithFrame(painter, cellFrame(row, column));
    });
}

void QLPageSettingMatrix::mousePressEvent(QMouseEvent* event)
{
    if (!window()->isActiveWindow()) {
        platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
        return;
    }
    QLPageSettingButtonCell* cell = cellAtPoint(event->position());
    if (!cell || event->button() != Qt::LeftButton)
        return;
    // The selection is set before the signal, so a slot can read selectedTag(); pressing the
    // selected cell again emits once more.
    selectCellWithTag(cell->tag());
    emit clicked();
}

void QLPageSettingMatrix::mouseMoveEvent(QMouseEvent* event)
{
    // Off the cells this is nullptr, which matches no cell and so clears every highlight.
    QLPageSettingButtonCell* hovered = cellAtPoint(event->position());
    for (const auto& cell : mCells)
        cell->setIsInTrackingMode(cell.get() == hovered);
    update();
}

void QLPageSettingMatrix::leaveEvent(QEvent*)
{
    // No further move arrives once the pointer is outside, so the last highlight has to be cleared
    // here.
    for (const auto& cell : mCells)
        cell->setIsInTrackingMode(false);
    update();
}
