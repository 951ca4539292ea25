/*
 * Turns tool numbers and part codes into cursors by scanning two constant tables for the first row
 * that matches. The row gives a picture name and a hot spot, from which cursorNamed builds the
 * cursor. A tool without a row gets the arrow, while a part without one gets no value, so the
 * caller decides what to show. The single manager registers the picture resources when it is first
 * asked for.
 */
#include "canvas/QLCursorManager.h"

#include <QPixmap>

#include <array>

namespace {

// Marks a picture whose hot spot is its centre.
constexpr QPoint kCentre(-1, -1);

// Both ends of the range are included, so tools 2002 to 2005 share one picture. A row for a single
// tool repeats its number.
struct ToolCursor {
    int first;
    int last;
    const char* picture;
    QPoint hotSpot;
};

constexpr std::array kToolCursors{
    ToolCursor{50, 50, "select.cur", {8, 8}},
    ToolCursor{51, 51, "playmode.cur", {8, 8}},
    ToolCursor{54, 54, "HandTool.cur", {1, 1}},
    ToolCursor{2002, 2005, "pen.cur", {12, 22}},
    ToolCursor{2006, 2009, "highlighter.cur", {10, 20}},
    ToolCursor{2010, 2010, "EraserTool.cur", {12, 22}},
    ToolCursor{2041, 2041, "star.cur", {8, 8}},
    ToolCursor{2042, 2042, "hexagon.cur", {8, 8}},
    ToolCursor{2043, 2043, "octagon.cur", {8, 8}},
    ToolCursor{2044, 2044, "circle.cur", {8, 8}},
    ToolCursor{2045, 2045, "cross.cur", {8, 8}},
    ToolCursor{2046, 2046, "pentagoncur.cur", {8, 8}},
    ToolCursor{2047, 2047, "rectangle.cur", {8, 8}},
    ToolCursor{2048, 2048, "trapezium.cur", {8, 8}},
    ToolCursor{2049, 2049, "triangle.cur", {8, 8}},
    ToolCursor{2061, 2061, "solid.cur", {8, 8}},
    ToolCursor{2062, 2062, "startSolid.cur", {8, 8}},
    ToolCursor{2063, 2063, "endSolid.cur", {8, 8}},
    ToolCursor{2064, 2064, "dotted.cur", {8, 8}},
    ToolCursor{2065, 2065, "startDotted.cur", {8, 8}},
    ToolCursor{2066, 2066, "dotend.cur", {8, 8}},
    ToolCursor{2067, 2067, "elbow.cur", {8, 8}},
    ToolCursor{2068, 2068, "rightangle.cur", {8, 8}},
    ToolCursor{2069, 2069, "callout.cur", {8, 8}},
    ToolCursor{3001, 3001, "text_recognition.cur", {1, 1}},
    ToolCursor{3002, 3002, "create_text_box.cur", {1, 1}},
    ToolCursor{3003, 3003, "create_text.cur", {1, 1}},
    ToolCursor{3026, 3026, "text_box_speech.cur", {1, 1}},
    ToolCursor{3027, 3027, "word_speech.cur", kCentre},
    ToolCursor{3050, 3050, "cloze.cur", {1, 1}},
    ToolCursor{3054, 3054, "read_with_me.cur", {1, 1}},
};

// Two part codes share a picture. A row for one code repeats it, as 103 does, since both slots are
// compared.
struct PartCursor {
    std::array<int, 2> parts;
    const char* picture;
    QPoint hotSpot;
};

constexpr std::array kPartCursors{
    PartCursor{{1, 4}, "resize_w-e.cur", {16, 8}},   PartCursor{{2, 8}, "resize_n-s.cur", {16, 14}},
    PartCursor{{3, 12}, "resize nw-se.cur", {16, 16}}, PartCursor{{6, 9}, "resize ne-sw.cur", {24, 16}},
    PartCursor{{103, 103}, "rotate.cur", {16, 16}},  PartCursor{{-1, -1}, "move.cur", {16, 16}},
};

}  // namespace

QLCursorManager::QLCursorManager()
{
    // A resource linked in from a static library is not registered by itself, and its pictures
    // would then not be found.
    Q_INIT_RESOURCE(QLCanvasCursors);
}

QLCursorManager& QLCursorManager::sharedManager()
{
    static QLCursorManager manager;
    return manager;
}

QCursor QLCursorManager::cursorNamed(const QString& name, QPoint hotSpot)
{
    const QPixmap picture(QStringLiteral(":/Quillora/") + name, "PNG");
    // The marker can only be resolved once the picture is loaded. The halves are whole numbers, so
    // a picture 33 pixels wide gets its hot spot at 16.
    if (hotSpot == kCentre)
        hotSpot = QPoint(picture.width() / 2, picture.height() / 2);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

QCursor QLCursorManager::cursorForTool(int tool) const
{
    for (const ToolCursor& entry : kToolCursors) {
        if (tool >= entry.first && tool <= entry.last)
            return cursorNamed(QString::fromLatin1(entry.picture), entry.hotSpot);
    }
    return QCursor(Qt::ArrowCursor);
}

bool QLCursorManager::isPointingHandPart(int partcode)
{
    return partcode == 104 || partcode == 105;
}

std::optional<QCursor> QLCursorManager::cursorForPartCode(int partcode) const
{
    // Codes 104 and 105 use a system cursor and have no row in the table, so they are answered
    // before the search.
    if (isPointingHandPart(partcode))
        return QCursor(Qt::PointingHandCursor);
    for (const PartCursor& entry : kPartCursors) {
        if (entry.parts[0] == partcode || entry.parts[1] == partcode)
            return cursorNamed(QString::fromLatin1(entry.picture), entry.hotSpot);
    }
    return std::nullopt;
}
