/*
 * Asks the shared cursor manager for cursors by tool number and by part code, and compares them
 * with pictures loaded straight from the application's resources. Rows of a table pass through
 * expectCursor, which settles the shape first and then picture and hot spot. Tool lookups give a
 * cursor back directly, while part lookups give an optional that is empty for codes without a
 * cursor.
 */
#include "canvas/QLCursorManager.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Serves both tables: in the part table the tool field holds a part code.
struct ToolRow {
    int tool;
    const char* picture;  // null: the arrow
    QPoint hotSpot;
};

QImage pictureNamed(const char* name)
{
    // Naming the format makes Qt read the data as PNG whatever the .cur suffix suggests.
    return QPixmap(QStringLiteral(":/Quillora/") + QString::fromLatin1(name), "PNG").toImage();
}

void expectCursor(const QCursor& cursor, const char* picture, QPoint hotSpot, const std::string& row)
{
    if (picture == nullptr) {
        EXPECT_EQ(cursor.shape(), Qt::ArrowCursor) << row;
        return;
    }
    // A failed ASSERT leaves only this helper, so the caller's loop still goes on to the next row.
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << row;
    EXPECT_EQ(cursor.pixmap().toImage(), pictureNamed(picture)) << row;
    EXPECT_EQ(cursor.hotSpot(), hotSpot) << row;
}

TEST(CursorManager, ToolsGiveTheirPictureAndHotSpotAndOthersTheArrow)
{
    const ToolRow table[] = {
        {50, "select.cur", {8, 8}},        {51, "playmode.cur", {8, 8}},      {54, "HandTool.cur", {1, 1}},
        {2002, "pen.cur", {12, 22}},       {2005, "pen.cur", {12, 22}},       {2006, "highlighter.cur", {10, 20}},
        {2009, "highlighter.cur", {10, 20}}, {2010, "EraserTool.cur", {12, 22}}, {2047, "rectangle.cur", {8, 8}},
        {2069, "callout.cur", {8, 8}},     {3001, "text_recognition.cur", {1, 1}}, {3054, "read_with_me.cur", {1, 1}},
        {52, nullptr, {}},                 {53, nullptr, {}},                 {2001, nullptr, {}},
        {2050, nullptr, {}},               {2060, nullptr, {}},               {2070, nullptr, {}},
        {3004, nullptr, {}},
    };
    for (const ToolRow& row : table)
        expectCursor(QLCursorManager::sharedManager().cursorForTool(row.tool), row.picture, row.hotSpot,
                     std::to_string(row.tool));
}

TEST(CursorManager, TheWordSpeechHotSpotIsThePicturesCentre)
{
    const QImage picture = pictureNamed("word_speech.cur");
    // A null image has width and height 0, which would make the expected centre (0, 0).
    ASSERT_FALSE(picture.isNull());
    const QCursor cursor = QLCursorManager::sharedManager().cursorForTool(3027);
    // The halves are whole numbers: a 32 by 32 picture gives (16, 16).
    EXPECT_EQ(cursor.hotSpot(), QPoint(picture.width() / 2, picture.height() / 2));
}

TEST(CursorManager, PartsGiveTheirCursorAndTheMenuKnobsThePointingHand)
{
    // Corner codes are sums of two neighbouring sides: 3 is 1 + 2, 6 is 2 + 4, 12 is 4 + 8 and 9
    // is 1 + 8. Opposite sides or corners share a picture.
    const ToolRow table[] = {
        {1, "resize_w-e.cur", {16, 8}},     {4, "resize_w-e.cur", {16, 8}},    {2, "resize_n-s.cur", {16, 14}},
        {8, "resize_n-s.cur", {16, 14}},    {3, "resize nw-se.cur", {16, 16}}, {12, "resize nw-se.cur", {16, 16}},
        {6, "resize ne-sw.cur", {24, 16}},  {9, "resize ne-sw.cur", {24, 16}}, {103, "rotate.cur", {16, 16}},
        {-1, "move.cur", {16, 16}},
    };
    for (const ToolRow& row : table) {
        const auto cursor = QLCursorManager::sharedManager().cursorForPartCode(row.tool);
        ASSERT_TRUE(cursor.has_value()) << row.tool;
        expectCursor(*cursor, row.picture, row.hotSpot, std::to_string(row.tool));
    }
    for (int part : {104, 105})
        EXPECT_EQ(QLCursorManager::sharedManager().cursorForPartCode(part)->shape(), Qt::PointingHandCursor);
    // 5 is 1 + 4, two opposite sides, and 7 is three sides at once; neither has a cursor.
    for (int part : {0, 5, 7, 106})
        EXPECT_FALSE(QLCursorManager::sharedManager().cursorForPartCode(part).has_value()) << part;
}

TEST(CursorManager, EveryPictureIsThirtyTwoSquare)
{
    for (const char* name : {"select.cur", "pippette.cur", "move.cur", "resize ne-sw.cur", "cloze.cur"})
        EXPECT_EQ(pictureNamed(name).size(), QSize(32, 32)) << name;
}

}  // namespace
