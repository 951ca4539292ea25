// Draws the pictures of the main menu panel into a folder, with the resource file that
// lists them. Run by the build: draw-menu-pictures <output folder>
// The look: a deep blue primary column with white glyphs, a slate list of recent lessons,
// a light list of view modes with dark blue glyphs.

#include "../PictureFolder.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

namespace colour {
const QColor primaryRow(0x1f, 0x3a, 0x5f);
// The three row pictures share this edge colour, so a row that turns from plain to selected or
// tracked changes its fill and keeps its bottom line.
const QColor primaryRowEdge(0x2a, 0x4a, 0x74);
const QColor primarySelection(0x2b, 0x6c, 0xc4);
const QColor primaryTracking(0x2d, 0x52, 0x84);
const QColor recentRow(0x33, 0x4e, 0x6e);
const QColor recentTracking(0x46, 0x68, 0x90);
const QColor modeList(0xee, 0xf2, 0xf6);
const QColor modeHover(0xd2, 0xe2, 0xf5);
const QColor modeLine(0xb8, 0xc4, 0xd2);
const QColor header(0x18, 0x2c, 0x48);
const QColor headerLight(0x26, 0x42, 0x68);
const QColor lightGlyph(0xff, 0xff, 0xff);
const QColor darkGlyph(0x23, 0x4b, 0x80);
}  // namespace colour

// Gives the callback an antialiasing painter on a clear picture, in pixel coordinates. The
// callback has finished by the time this returns, so a caller may capture its own locals by
// reference, as glyph does.
QImage drawn(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds undefined pixels; without this, noise would show wherever
    // the callback does not paint.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// The fill covers the whole picture, so row and separatorPicture can paint over the result without
// clearing it first.
QImage flat(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// A row picture: a flat fill with a one-point line along its bottom edge.
QImage row(int width, int height, const QColor& fill, const QColor& line)
{
    QImage image = flat(width, height, fill);
    QPainter painter(&image);
    // The line lies inside the given height: a row of 45 shows its fill in pixel rows 0 to 43 and
    // the line in row 44.
    painter.fillRect(0, height - 1, width, 1, line);
    return image;
}

QImage headerStrip()
{
    return drawn(16, 34, [](QPainter& p) {
        // The gradient runs over the picture's full height of 34, so the two numbers must change
        // together. The colour varies downwards only, which lets the strip repeat sideways without
        // a seam.
        QLinearGradient gradient(0, 0, 0, 34);
        gradient.setColorAt(0, colour::headerLight);
        gradient.setColorAt(1, colour::header);
        p.fillRect(0, 0, 16, 34, gradient);
    });
}

QImage separatorPicture()
{
    QImage image = flat(16, 20, colour::modeList);
    QPainter painter(&image);
    // A darker line over a white one looks like a groove. They take pixel rows 9 and 10 of 20,
    // leaving nine rows of list colour above and below.
    painter.fillRect(0, 9, 16, 1, colour::modeLine);
    painter.fillRect(0, 10, 16, 1, Qt::white);
    return image;
}

QImage arrow(bool pointingLeft)
{
    return drawn(10, 17, [pointingLeft](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour::lightGlyph);
        // Tip and base swap places about the middle of the 10-pixel width (1.5 + 8.5 = 10), so the
        // two arrows are exact mirror images. The tip's height, 8.5, is half of 17.
        const qreal tip = pointingLeft ? 1.5 : 8.5;
        const qreal base = pointingLeft ? 8.5 : 1.5;
        p.drawPolygon(QPolygonF({QPointF(base, 2), QPointF(tip, 8.5), QPointF(base, 15)}));
    });
}

// A glyph drawn in outline on a 32-point square (the view-mode list shows them at 24).
QImage glyph(int size, const QColor& ink, const std::function<void(QPainter&)>& draw)
{
    // The pen is scaled along with the shape: at size 24 the factor is 0.75, so the point (16, 16)
    // lands on (12, 12) and the 2.2 stroke comes out 1.65 pixels wide. Pen and brush are set
    // before the callback, which therefore inherits the ink and an empty fill.
    return drawn(size, size, [&](QPainter& p) {
        p.scale(size / 32.0, size / 32.0);
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        draw(p);
    });
}

// The polygon cuts the top right corner from (19, 4) to (25, 10); the polyline adds the other two
// sides of the folded triangle. Shared by the new and insert glyphs.
void page(QPainter& p)
{
    p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(19, 4), QPointF(25, 10), QPointF(25, 28), QPointF(8, 28)}));
    p.drawPolyline(QPolygonF({QPointF(19, 4), QPointF(19, 10), QPointF(25, 10)}));
}

void disk(QPainter& p)
{
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
    p.drawRect(QRectF(10, 5, 11, 7));
    p.drawRect(QRectF(9, 17, 14, 10));
}

std::vector<PictureFile> menuPictures()
{
    std::vector<PictureFile> pictures;
    // The type serves twice, as the file's suffix and as the picture's format, so the two cannot
    // disagree. The name goes into the file name exactly as spelled here.
    const auto add = [&pictures](const char* name, const char* type, const QImage& image) {
        pictures.push_back({QString::fromLatin1(name) + QLatin1Char('.') + QLatin1String(type), type, image});
    };

    // Row and list backgrounds.
    add("Default", "tiff", row(32, 45, colour::primaryRow, colour::primaryRowEdge));
    // Same size and edge as the default row, so changing between the three states does not move
    // anything.
    add("Selection", "tiff", row(32, 45, colour::primarySelection, colour::primaryRowEdge));
    add("Tracking", "tiff", row(32, 45, colour::primaryTracking, colour::primaryRowEdge));
    add("RecentDocsListViewBkg", "tiff", flat(32, 38, colour::recentRow));
    add("RecentDocsListViewTrackingBkg", "tiff", flat(32, 38, colour::recentTracking));
    add("over", "png", flat(32, 40, colour::modeHover));
    add("secondoryListbgnd", "tiff", flat(32, 40, colour::modeList));
    add("separatorImage", "tiff", separatorPicture());
    add("Header", "tiff", headerStrip());
    add("sec_hubMenu_icon", "png", arrow(false));
    add("sec_hubMenu_icon_flip", "png", arrow(true));

    // Primary entries: white glyphs on the deep blue column.
    const QColor light = colour::lightGlyph;
    add("new_1", "png", glyph(32, light, [](QPainter& p) { page(p); }));
    add("open_1", "png", glyph(32, light, [](QPainter& p) {
        p.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(12, 9), QPointF(15, 12), QPointF(27, 12), QPointF(27, 26), QPointF(4, 26)}));
        p.drawLine(QPointF(4, 16), QPointF(27, 16));
    }));
    add("save_1", "png", glyph(32, light, disk));
    // The disk shrinks towards the top left corner, its right and bottom edges moving from 27 to
    // 21.6, which clears room for the pencil stroke. The restore must come before that stroke, or
    // it would shrink too and end at (23.2, 13.6) instead of (29, 17).
    add("save-as_1", "png", glyph(32, light, [](QPainter& p) {
        p.save();
        p.scale(0.8, 0.8);
        disk(p);
        p.restore();
        p.drawLine(QPointF(18, 28), QPointF(29, 17));
    }));
    // The plus is centred on (16.5, 19); 16.5 is the middle of the page, which spans 8 to 25.
    add("insert_1", "png", glyph(32, light, [](QPainter& p) {
        page(p);
        p.drawLine(QPointF(16.5, 14), QPointF(16.5, 24));
        p.drawLine(QPointF(11.5, 19), QPointF(21.5, 19));
    }));
    add("print", "png", glyph(32, light, [](QPainter& p) {
        p.drawRect(QRectF(10, 4, 12, 8));
        p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
        p.drawRect(QRectF(10, 19, 12, 9));
    }));
    add("view-mode_1", "png", glyph(32, light, [](QPainter& p) {
        p.drawRoundedRect(QRectF(4, 6, 24, 20), 2, 2);
        p.drawLine(QPointF(4, 11), QPointF(28, 11));
        p.drawLine(QPointF(12, 11), QPointF(12, 26));
    }));
    add("settings_1", "png", glyph(32, light, [](QPainter& p) {
        p.drawEllipse(QPointF(16, 16), 5, 5);
        // Eight steps of 45 degrees make the full circle. The save and restore inside the loop
        // start each spoke from the unturned square; otherwise the shift to the centre would add
        // up. A spoke runs from the outer ring, radius 9, out to 12.
        for (int spoke = 0; spoke < 8; ++spoke) {
            p.save();
            p.translate(16, 16);
            p.rotate(spoke * 45);
            p.drawLine(QPointF(0, -9), QPointF(0, -12));
            p.restore();
        }
        p.drawEllipse(QPointF(16, 16), 9, 9);
    }));
    add("sample-activities_1", "png", glyph(32, light, [](QPainter& p) {
        QPolygonF star;
        for (int point = 0; point < 10; ++point) {
            // Even points are the tips and odd ones the notches between them. Point 0 is at -90
            // degrees, which is straight up: (16, 17 - 12) = (16, 5).
            const qreal radius = point % 2 ? 5.5 : 12;
            const qreal angle = (point * 36 - 90) * 3.14159265 / 180;
            // The centre sits at 17 rather than 16 because a five-pointed star reaches less far
            // down than up: its lower tips end near 26.7.
            star << QPointF(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
        }
        p.drawPolygon(star);
    }));
    add("about_1", "png", glyph(32, light, [](QPainter& p) {
        p.drawEllipse(QPointF(16, 16), 12, 12);
        QPainterPath mark;
        mark.moveTo(12, 13);
        mark.cubicTo(12, 8, 20, 8, 20, 13);
        mark.cubicTo(20, 16, 16, 16, 16, 19);
        p.drawPath(mark);
        // With the round pen cap a single point comes out as a round dot as wide as the stroke.
        p.drawPoint(QPointF(16, 23));
    }));
    add("exit_1", "png", glyph(32, light, [](QPainter& p) {
        // The frame is left open between 9 and 23 on its right side, so that the arrow at height
        // 16 passes through the gap.
        p.drawPolyline(QPolygonF({QPointF(18, 9), QPointF(18, 5), QPointF(6, 5), QPointF(6, 27), QPointF(18, 27), QPointF(18, 23)}));
        p.drawLine(QPointF(12, 16), QPointF(27, 16));
        p.drawPolyline(QPolygonF({QPointF(22, 11), QPointF(27, 16), QPointF(22, 21)}));
    }));

    // View modes: dark blue glyphs on the light list.
    const QColor dark = colour::darkGlyph;
    add("edit_1", "png", glyph(24, dark, [](QPainter& p) {
        p.drawPolygon(QPolygonF({QPointF(6, 26), QPointF(7, 20), QPointF(21, 6), QPointF(26, 11), QPointF(12, 25)}));
        p.drawLine(QPointF(18, 9), QPointF(23, 14));
    }));
    add("split-screen_1", "png", glyph(24, dark, [](QPainter& p) {
        p.drawRoundedRect(QRectF(4, 7, 24, 18), 2, 2);
        p.drawLine(QPointF(16, 7), QPointF(16, 25));
    }));
    add("storyboard_1", "png", glyph(24, dark, [](QPainter& p) {
        for (int column = 0; column < 2; ++column)
            for (int line = 0; line < 2; ++line)
                p.drawRect(QRectF(5 + column * 12, 6 + line * 11, 10, 9));
    }));
    add("full-screen_1", "png", glyph(24, dark, [](QPainter& p) {
        p.drawPolyline(QPolygonF({QPointF(5, 12), QPointF(5, 5), QPointF(12, 5)}));
        p.drawPolyline(QPolygonF({QPointF(20, 5), QPointF(27, 5), QPointF(27, 12)}));
        p.drawPolyline(QPolygonF({QPointF(27, 20), QPointF(27, 27), QPointF(20, 27)}));
        p.drawPolyline(QPolygonF({QPointF(12, 27), QPointF(5, 27), QPointF(5, 20)}));
    }));
    add("slide-view_1", "png", glyph(24, dark, [](QPainter& p) {
        p.drawRoundedRect(QRectF(4, 6, 24, 20), 2, 2);
        p.drawLine(QPointF(11, 6), QPointF(11, 26));
        p.drawLine(QPointF(6, 12), QPointF(9, 12));
        p.drawLine(QPointF(6, 18), QPointF(9, 18));
    }));
    add("glass", "png", glyph(24, dark, [](QPainter& p) {
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 3, 3);
        p.drawLine(QPointF(10, 20), QPointF(20, 10));
        p.drawLine(QPointF(15, 22), QPointF(22, 15));
    }));
    add("spotlight", "png", glyph(24, dark, [](QPainter& p) {
        p.drawEllipse(QPointF(16, 16), 11, 11);
        // Set after the outer ring is drawn, so that the ring stays hollow and the inner disc is
        // filled.
        p.setBrush(colour::darkGlyph);
        p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
    }));
    return pictures;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The check follows the application's construction because Qt takes the options it knows, such
    // as -platform, out of argc and argv. What remains must be the program name and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-menu-pictures <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // An existing folder counts as success, so the build can run this again. Exit code 2 means
    // wrong usage, 1 a folder or pictures that could not be written.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    return writePictureFolder(folder, QStringLiteral("HubMenu.qrc"), QStringLiteral("/HubMenu"), menuPictures()) ? 0 : 1;
}
