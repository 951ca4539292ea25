/*
 * Drives the page setting cells, the matrix that holds them and the table view through painting,
 * simulated mouse clicks and key presses. Cells are painted straight into a transparent image, so
 * a pixel value of 0 means nothing was drawn there. The matrix and table tests send events to a
 * widget and then read back its tags, rows, signals or posted notifications. Whether the window is
 * active matters to the matrix, so its two click tests differ in that respect.
 */
#include "UiTestSupport.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLTableView.h"

#include <QPainter>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using uitest::NotificationRecorder;

QImage solid(const QColor& colour, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The image is cleared to transparent first, because a new QImage holds undefined pixels and the
// callers compare untouched ones with 0.
QImage drawnCell(const QLPageSettingButtonCell& cell)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cell.drawInteriorWithFrame(painter, QRectF(0, 0, 48, 48));
    return image;
}

TEST(PageSettingCells, AnOffUnhoveredCellDrawsOnlyItsImageInsetBy8)
{
    QLPageSettingButtonCell cell;
    cell.setCellImage(solid(Qt::red, 32));
    // An inset of 8 puts the 32-pixel image at pixels 8 to 39 of the 48-pixel cell, so both
    // corners of the red square are checked along with a point outside each.
    const QImage image = drawnCell(cell);
    EXPECT_EQ(image.pixel(4, 4), 0u);
    EXPECT_EQ(image.pixel(44, 44), 0u);
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(39, 39), QColor(Qt::red));
}

TEST(PageSettingCells, SelectionAndHoverDrawBehindTheImage)
{
    QLPageSettingButtonCell cell;
    cell.setIsInTrackingMode(true);
    // The cell has no image here, so a painted pixel at its left side can only come from the
    // tracking background.
    EXPECT_NE(drawnCell(cell).pixel(4, 24), 0u);
}

TEST(PageSettingCells, TheBackgroundImageCellAlwaysShowsItsFrame)
{
    QLPageBackgroundImageButtonCell cell;
    const QImage image = drawnCell(cell);
    // A third of full intensity is exactly 85 of 255, so the 8-bit pixel compares equal to the
    // colour built from fractions. The empty centre shows that only an outline is drawn.
    EXPECT_EQ(image.pixelColor(0, 24), QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3));
    EXPECT_EQ(image.pixel(24, 24), 0u);
}

TEST(PageSettingMatrix, AClickSelectsOneCellAndSendsTheAction)
{
    QLPageSettingMatrix matrix(2, 3, QSizeF(48, 48), false);
    // The window must be active for the click to select; an inactive one is covered by the next
    // test.
    ASSERT_TRUE(uitest::showActive(&matrix));
    matrix.selectCellWithTag(0);
    QSignalSpy action(&matrix, &QLPageSettingMatrix::clicked);
    // The point (106, 58) lies in column 2 of row 1. With three columns and tags counted row by
    // row, that is 1 * 3 + 2 = 5.
    QTest::mouseClick(&matrix, Qt::LeftButton, {}, QPoint(48 * 2 + 10, 48 + 10));
    EXPECT_EQ(matrix.selectedTag(), 5);
    EXPECT_FALSE(matrix.cellAt(0, 0).state());
    EXPECT_EQ(action.count(), 1);
}

TEST(PageSettingMatrix, AClickInAnInactiveWindowOnlyClosesFloatingWindows)
{
    // The matrix is never shown, so its window is not active. The click falls in column 1, which
    // would change the tag from 0 to 1 if it selected.
    QLPageSettingMatrix matrix(1, 2, QSizeF(48, 48), true);
    matrix.selectCellWithTag(0);
    NotificationRecorder recorder({kQLOrderOutWindow});
    QTest::mouseClick(&matrix, Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_EQ(recorder.count(kQLOrderOutWindow), 1);
    EXPECT_EQ(matrix.selectedTag(), 0);
}

struct TableKeyCase {
    int startRow;
    Qt::Key key;
    int expectedRow;
};

class TableKeys : public testing::TestWithParam<TableKeyCase> {};

TEST_P(TableKeys, StepWithinTheRowsAndCopyToTheSelectedRow)
{
    QStringListModel words({"one", "two", "three"});
    QLTableView table;
    table.setModel(&words);
    table.setCurrentActiveRow(GetParam().startRow);
    // No row has the number -5, so the later check proves that the key press wrote the selected
    // row, even where the active row stays put.
    table.setSelectedRow(-5);
    QTest::keyClick(&table, GetParam().key);
    EXPECT_EQ(table.currentActiveRow(), GetParam().expectedRow);
    EXPECT_EQ(table.selectedRow(), GetParam().expectedRow);
}

// The first two cases stop at the ends of three rows, the next two move one step, and the letter
// key moves nothing but still copies the row.
INSTANTIATE_TEST_SUITE_P(Table, TableKeys,
                         testing::Values(TableKeyCase{0, Qt::Key_Up, 0}, TableKeyCase{2, Qt::Key_Down, 2},
                                         TableKeyCase{0, Qt::Key_Down, 1}, TableKeyCase{2, Qt::Key_Up, 1},
                                         TableKeyCase{1, Qt::Key_A, 1}));

TEST(TableView, AClickBelowTheRowsSelectsNone)
{
    QStringListModel words({"one", "two"});
    QLTableView table;
    table.setModel(&words);
    table.resize(200, 200);
    table.show();
    const int rowHeight = table.rowHeight(0);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(20, rowHeight + rowHeight / 2));
    EXPECT_EQ(table.currentActiveRow(), 1);
    EXPECT_EQ(table.selectedRow(), 1);
    // Two rows end at 2 * rowHeight, so this point is in empty space, and the row selected just
    // before has to be cleared.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(20, 3 * rowHeight + 5));
    EXPECT_EQ(table.currentActiveRow(), -1);
    EXPECT_EQ(table.selectedRow(), -1);
    EXPECT_FALSE(table.selectionModel()->hasSelection());
}

TEST(TableView, TheActiveRowIsDrawnInTheSelectionColour)
{
    QStringListModel words({"one", "two"});
    QLTableView table;
    table.setModel(&words);
    table.resize(200, 100);
    table.setCurrentActiveRow(1);
    const QImage image = table.viewport()->grab().toImage();
    const int rowHeight = table.rowHeight(0);
    // Both samples are taken at x = 150, to the right of the short words, so that they hit the row
    // background and not the text.
    EXPECT_EQ(image.pixelColor(150, rowHeight + rowHeight / 2), QColor(216, 211, 235));
    EXPECT_EQ(image.pixelColor(150, rowHeight / 2), QColor(Qt::white));
}

}  // namespace
