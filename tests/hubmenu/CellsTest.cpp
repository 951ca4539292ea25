/*
 * Checks the look of the hub menu's cells by grabbing a list, or drawing a single cell, into an
 * image and reading its pixels. The tests first bring the panel into a state (language, view
 * modes, active row, key row), then grab the list and look inside the rectangles it reports for
 * its rows and cells. Small helpers count pixels close to a colour and measure the dashes of the
 * key outline, which is recognised by its colour alone.
 */
#include "HubMenuTestSupport.h"

#include "hubmenu/QLHubMenuPrimaryListView.h"
#include "hubmenu/QLHubMenuResourceManager.h"
#include "hubmenu/QLHubMenuSecondaryCells.h"
#include "hubmenu/QLHubMenuSecondoryListView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace hubmenutest;

namespace {

// Compares red, green and blue separately and leaves alpha out.
bool near(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

bool isKeyColour(QRgb pixel)
{
    return near(pixel, QColor(43, 140, 255), 2);
}

// Lengths of the runs of outline and other pixels along a line of the image, between two
// x positions (first and last run left out: they may be cut).
std::vector<int> innerRuns(const QImage& image, int y, int fromX, int toX)
{
    // Runs are stored when the colour changes, so the last one is never added, and the first is
    // erased at the end. Pixels in runs of 1, 2, 2, 1 store 1, 2, 2 and return 2, 2.
    std::vector<int> runs;
    bool inside = isKeyColour(image.pixel(fromX, y));
    int length = 0;
    for (int x = fromX; x < toX; ++x) {
        if (isKeyColour(image.pixel(x, y)) == inside) {
            ++length;
        } else {
            runs.push_back(length);
            inside = !inside;
            length = 1;
        }
    }
    // A line of one colour stores no run, and erasing from an empty vector is undefined.
    if (!runs.empty())
        runs.erase(runs.begin());
    return runs;
}

int keyPixelsInColumn(const QImage& image, int x, int fromY, int toY)
{
    int count = 0;
    for (int y = fromY; y < toY; ++y)
        count += isKeyColour(image.pixel(x, y));
    return count;
}

int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, so both loops include
    // them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance);
    return count;
}

// The row's outline: dashed 2 on, 2 off along the top and the bottom of every cell (the
// pen width 2 covers the rows above and at y + 2 and y + h - 2), closed at both ends.
void expectClosedDashedOutline(const QImage& image, const QRect& row, const std::vector<QRect>& cells)
{
    for (const QRect& cell : cells) {
        // bottom() is y + h - 1: for a row at y = 0 with height 45 the lines looked at are 1, 2,
        // 42 and 43.
        for (const int lineY : {row.y() + 1, row.y() + 2, row.bottom() - 2, row.bottom() - 1}) {
            // Four pixels are left off at each end to stay clear of the outline's closing sides.
            const std::vector<int> runs = innerRuns(image, lineY, cell.x() + 4, cell.right() - 4);
            // Without enough runs the loop below would check little or nothing, and a missing or
            // solid line would pass.
            ASSERT_GE(runs.size(), 3u) << lineY;
            for (const int run : runs)
                EXPECT_EQ(run, 2) << "line " << lineY;
        }
        // No upright line may run between top and bottom within a cell.
        EXPECT_EQ(keyPixelsInColumn(image, cell.center().x(), row.y() + 4, row.bottom() - 4), 0);
    }
    // The first and last columns of the row carry the closing sides. They are dashed too, so a
    // number of pixels is asked for rather than a full column.
    EXPECT_GT(keyPixelsInColumn(image, row.x(), row.y() + 4, row.bottom() - 4), 10);
    EXPECT_GT(keyPixelsInColumn(image, row.right(), row.y() + 4, row.bottom() - 4), 10);
}

}  // namespace

TEST(HubMenuCells, ThePrimaryKeyRowIsOneClosedDashedRectangle)
{
    for (const QString language : {QString(), QStringLiteral("ar")}) {
        // Made before the panel, so that the panel is built in this language; Arabic gives the
        // right to left layout.
        ScopedLanguage scoped(language);
        Panel panel;
        QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
        list->setKeyEventRow(3);
        const QImage image = list->grab().toImage();
        const QRect row = list->rectOfRow(3);
        // The check of row 4 below moves down by this height.
        ASSERT_EQ(row.height(), 45);
        expectClosedDashedOutline(image, row, {list->frameOfCell(0, 3), list->frameOfCell(1, 3), list->frameOfCell(2, 3)});
        EXPECT_EQ(keyPixelsInColumn(image, row.x(), row.y() + 4 + 45, row.bottom() - 4 + 45), 0) << "row 4 has none";
    }
}

TEST(HubMenuCells, TheViewModeKeyRowIsClosedAndMirrored)
{
    for (const QString language : {QString(), QStringLiteral("ar")}) {
        ScopedLanguage scoped(language);
        Panel panel;
        panel.controller.switchToViewModes(true);
        QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
        modes->setKeyEventRow(4);
        const QImage image = modes->grab().toImage();
        expectClosedDashedOutline(image, modes->rectOfRow(4), {modes->frameOfCell(0, 4), modes->frameOfCell(1, 4)});
        // The picture column is on the outer side: left, or right in right to left.
        const int imageColumn = modes->columnIdentifiers().indexOf(QStringLiteral("PrimaryImage"));
        // Index 0 is the leftmost column, so the picture column comes second in Arabic.
        EXPECT_EQ(imageColumn, language.isEmpty() ? 0 : 1);
    }
}

TEST(HubMenuCells, ASelectedRowUnderTheMouseShowsTheSelectionPicture)
{
    Panel panel;
    panel.controller.switchToViewModes(false);
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    // The active row stands for the row under the mouse. The test expects the selection picture
    // here although the row is also active.
    list->setCurrentActiveRow(6);
    const QImage image = list->grab().toImage();
    const QRect row = list->rectOfRow(6);
    const QImage& selection = QLHubMenuResourceManager::sharedManager().selectionImage();
    EXPECT_EQ(image.pixel(row.x() + 3, row.y() + 8), selection.pixel(3, 8));
    const QImage& tracking = QLHubMenuResourceManager::sharedManager().trackingImage();
    // If both pictures had the same colour at this point, the comparison above could not tell them
    // apart.
    EXPECT_NE(selection.pixel(3, 8), tracking.pixel(3, 8));
}

TEST(HubMenuCells, ASeparatorShowsItsPictureAndNoTitleEvenAfterASelectedRow)
{
    Panel panel;
    panel.controller.switchToViewModes(true);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    // Row 2, just above the separator, is both selected and outlined, so any state carried over
    // from drawing it would show up in row 3.
    modes->selectRow(2);
    modes->setCurrentActiveRow(3);
    modes->setKeyEventRow(2);
    const QImage image = modes->grab().toImage();
    const QImage separator =
        QLHubMenuResourceManager::sharedManager().loadImageNamed(QStringLiteral("separatorImage"), QStringLiteral("tiff"));
    const QRect row = modes->rectOfRow(3);
    ASSERT_EQ(row.height(), 20);
    // Every pixel row is compared, but only each third column, and always with column 0 of the
    // picture: the separator must look the same along its whole width. A title or a hover picture
    // would break that.
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); x += 3)
            ASSERT_EQ(image.pixel(x, row.y() + y), separator.pixel(0, y)) << x << "," << y;
}

TEST(HubMenuCells, ADisabledModeHasTheDisabledColourAndNeitherHoverNorKeyOutline)
{
    Panel panel;
    // Set before the switch, so that the modes list is shown for a document in this state, in
    // which row 0 is disabled.
    panel.document.beOnePageInEditMode();
    panel.controller.switchToViewModes(true);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    // Both hover and key outline are asked for on the disabled row, so their absence is the cell's
    // doing and not for want of a request.
    modes->setCurrentActiveRow(0);
    modes->setKeyEventRow(0);
    const QImage image = modes->grab().toImage();
    const QRect row = modes->rectOfRow(0);
    int key = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            key += isKeyColour(image.pixel(x, y));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(pixelsNear(image, row, QColor(0xd2, 0xe2, 0xf5), 0), 0) << "no hover picture";
    // Smoothed glyph edges blend with the background, so a few pixels close to the colour are
    // enough to show that the title is drawn.
    EXPECT_GT(pixelsNear(image, row, QLHubMenuSecondaryListTextCell::disabledTextColour(), 10), 5);
    EXPECT_EQ(pixelsNear(image, row, Qt::black, 40), 0);
    // The same search finds black in an enabled row, which shows that finding none in row 0 means
    // something.
    EXPECT_GT(pixelsNear(image, modes->rectOfRow(2), Qt::black, 40), 5) << "an enabled title is black";
}

TEST(HubMenuCells, ALongRecentNameEndsInAnEllipsisInsideTheInset)
{
    const QSize size(200, 38);
    const QString name = QStringLiteral("A very long lesson name about the water cycle and the seasons.qlbk");
    // Draws one cell on its own into a new image, so that two texts can be compared under equal
    // conditions.
    const auto draw = [&](const QString& text) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        QLHubMenuSecondaryListTextCell cell;
        cell.setStringValue(text);
        cell.drawInteriorWithFrame(painter, QRectF(QPointF(0, 0), size), QStringLiteral("RecentDocuments"));
        return image;
    };
    const QImage drawn = draw(name);
    // The cell has 200 - 12 = 188 pixels for the text, measured in the application's font.
    const QString elided = QFontMetricsF(QApplication::font()).elidedText(name, Qt::ElideRight, size.width() - 12);
    // Makes sure the name really is too long; otherwise the comparison below would be of the name
    // with itself.
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    // Drawing the full name must give the same pixels as drawing the name already shortened.
    EXPECT_EQ(drawn, draw(elided));
    const QRgb background = drawn.pixel(0, 0);
    // The first 12 columns are the inset and must hold nothing but background, over the full
    // height.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(drawn.pixel(x, y), background) << x << "," << y;
}
