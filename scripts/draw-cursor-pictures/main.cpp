// Draws the canvas's cursor pictures (PNG data under their cursor names, "select.cur" ...)
// into a folder, with the resource file that lists them under /Quillora. Run by the build:
//   draw-cursor-pictures <output folder>
// Every cursor is 32 x 32: a dark outline under a white body so that it reads on paper
// and on the dark ground alike; tool cursors put a small picture of the tool beside the
// cross-hair whose centre is their hot spot.

#include "../PictureFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Paints a set of 32 by 32 mouse cursors in code and writes them as PNG data with a resource file
// that lists them. Most helpers return a Draw, a function that paints one cursor later, so that
// shapes, pointers and badges can be combined. cursorPictures gives each Draw a name and runs it
// at once through drawn, on an image of its own. main then passes the finished images to
// writePictureFolder. Nearly all the shapes go through outlined or stroked, which give them the
// dark edge.
const QColor ink(0x1f, 0x2b, 0x3e);
const QColor body(0xff, 0xff, 0xff);
const QColor accent(0x2b, 0x6c, 0xc4);
const QColor highlight(0xf2, 0xd0, 0x3b);

struct Picture {
    QString name;
    QImage image;
};

using Draw = std::function<void(QPainter&)>;

// Each cursor gets a new image and painter, so a Draw may leave its translation, rotation or pen
// in place without affecting the next one. The fill is needed because a new QImage has undefined
// pixels.
QImage drawn(const Draw& draw)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// A path drawn white with a dark edge.
void outlined(QPainter& painter, const QPainterPath& path, const QColor& fill = body)
{
    // The pen is centred on the path, so the edge adds 0.75 pixels outside it. Shapes close to the
    // border of the image need that room.
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// A line drawn thick in the dark colour under a thin white one.
void stroked(QPainter& painter, const QPainterPath& path, qreal width = 2)
{
    // Open paths such as the elbow would otherwise be filled by whatever brush was set last.
    painter.setBrush(Qt::NoBrush);
    // Two pixels wider than the white line, which leaves one dark pixel on either side. It has to
    // be drawn first or it would hide the white.
    painter.setPen(QPen(ink, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(body, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// The shape scales with size and extends down and right from the tip, to 0.74 of the size across
// and 1.1 down. With tip (1, 1) and size 17 it ends near (13.6, 19.7), left of the badges, which
// start at x 14.
QPainterPath arrowPointer(QPointF tip, qreal size)
{
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip + QPointF(0, size));
    path.lineTo(tip + QPointF(size * 0.28, size * 0.74));
    path.lineTo(tip + QPointF(size * 0.5, size * 1.1));
    path.lineTo(tip + QPointF(size * 0.64, size * 1.02));
    path.lineTo(tip + QPointF(size * 0.44, size * 0.68));
    path.lineTo(tip + QPointF(size * 0.74, size * 0.68));
    path.closeSubpath();
    return path;
}

// A cross-hair centred on the hot spot.
void crossHair(QPainter& painter, QPointF centre)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(-7, 0));
    path.lineTo(centre + QPointF(7, 0));
    path.moveTo(centre + QPointF(0, -7));
    path.lineTo(centre + QPointF(0, 7));
    stroked(painter, path, 1);
}

// A tool cursor: the cross-hair at (8, 8) and the tool's picture in the lower right.
Draw toolCursor(const std::function<QPainterPath()>& glyph, bool filled = true)
{
    // Copies are captured because the returned function outlives the arguments. The unfilled form
    // is for open paths, which outlined would fill as if their ends were joined.
    return [glyph, filled](QPainter& painter) {
        crossHair(painter, QPointF(8, 8));
        const QPainterPath path = glyph();
        if (filled)
            outlined(painter, path, accent.lighter(150));
        else
            stroked(painter, path, 1.5);
    };
}

// Corners are evenly spaced on a circle. Since y grows downwards, -90 degrees puts the first
// corner at the top and growing angles go clockwise. A start of 0 puts it at the right instead.
QPainterPath polygon(int corners, QPointF centre, qreal radius, qreal startDegrees = -90)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Ten points 36 degrees apart, even ones on the outer circle and odd ones on the inner. With
// centre (22, 22) and radii 9 and 4 it starts at (22, 13), then goes to about (24.4, 18.8).
QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90 + 36.0 * i);
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * (i % 2 == 0 ? outer : inner);
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

QPainterPath dotted(QPointF from, QPointF to)
{
    QPainterPath path;
    // Of five equal pieces the first, third and fifth are drawn, so there is ink at both ends,
    // where lineCursor may attach heads. From (15, 27) to (28, 14) a piece is (2.6, -2.6) and the
    // first dash ends at (17.6, 24.4).
    const QPointF step = (to - from) / 5;
    for (int i = 0; i < 5; i += 2) {
        path.moveTo(from + step * i);
        path.lineTo(from + step * (i + 1));
    }
    return path;
}

// A line with arrow heads at either end.
Draw lineCursor(bool dots, bool startHead, bool endHead)
{
    return [=](QPainter& painter) {
        crossHair(painter, QPointF(8, 8));
        const QPointF from(15, 27), to(28, 14);
        stroked(painter, dots ? dotted(from, to) : line(from, to), 1.5);
        auto head = [&](QPointF tip, QPointF back) {
            // Dividing by the distance gives a length of one, so the head has the same size
            // whatever the line's length. The two points must differ; here they are fixed and do.
            const QPointF direction = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
            // The direction turned by a quarter, used to spread the base of the head. The head is
            // 6 long and 7 wide: at (28, 14) its base corners are near (26.2, 20.7) and (21.3,
            // 15.8).
            const QPointF normal(-direction.y(), direction.x());
            QPainterPath path;
            path.moveTo(tip);
            path.lineTo(tip - direction * 6 + normal * 3.5);
            path.lineTo(tip - direction * 6 - normal * 3.5);
            path.closeSubpath();
            outlined(painter, path, accent.lighter(150));
        };
        if (startHead)
            head(from, to);
        if (endHead)
            head(to, from);
    };
}

// A slanted writing tool whose tip is at the hot spot.
Draw penCursor(QPointF tip, const QColor& colour, qreal width)
{
    return [=](QPainter& painter) {
        // Moving the origin to the tip first makes the rotation turn about the tip. After -45
        // degrees the tool's length runs up and to the right: from a tip at (12, 22), its 24
        // pixels end near (29, 5).
        painter.translate(tip);
        painter.rotate(-45);
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(5, -width / 2);
        path.lineTo(24, -width / 2);
        path.lineTo(24, width / 2);
        path.lineTo(5, width / 2);
        path.closeSubpath();
        outlined(painter, path, colour);
        // Drawn after the body, to cover its first 5 pixels with the dark colour as a nib.
        QPainterPath tipPath;
        tipPath.moveTo(0, 0);
        tipPath.lineTo(5, -width / 2);
        tipPath.lineTo(5, width / 2);
        tipPath.closeSubpath();
        outlined(painter, tipPath, ink);
    };
}

Draw eraserCursor()
{
    return [](QPainter& painter) {
        // The origin is the middle of the eraser's lower short edge, which therefore stays at (12,
        // 22) after the rotation.
        painter.translate(12, 22);
        painter.rotate(-45);
        outlined(painter, [] {
            QPainterPath path;
            path.addRoundedRect(QRectF(0, -5, 20, 10), 2, 2);
            return path;
        }(), QColor(0xf3, 0x9a, 0xa8));
        painter.setPen(QPen(ink, 1.5));
        // Still in the rotated coordinates, so the stripe runs across the eraser, parallel to its
        // short edges.
        painter.drawLine(QPointF(7, -5), QPointF(7, 5));
    };
}

// A double-headed arrow along the direction, centred on the hot spot.
Draw resizeCursor(QPointF centre, qreal degrees)
{
    // The arrow is drawn flat, 11 pixels to either side of the origin, then turned. 0 gives
    // left-right and 90 up-down; 45 runs from top left to bottom right, because positive angles
    // turn clockwise on screen.
    return [=](QPainter& painter) {
        painter.translate(centre);
        painter.rotate(degrees);
        QPainterPath path;
        path.moveTo(-11, 0);
        path.lineTo(-6, -5);
        path.lineTo(-6, -2);
        path.lineTo(6, -2);
        path.lineTo(6, -5);
        path.lineTo(11, 0);
        path.lineTo(6, 5);
        path.lineTo(6, 2);
        path.lineTo(-6, 2);
        path.lineTo(-6, 5);
        path.closeSubpath();
        outlined(painter, path);
    };
}

Draw moveCursor()
{
    return [](QPainter& painter) {
        // The arms are turned about the origin, so it must be the middle of the image. With arms
        // 12 long the arrow spans 4 to 28 both ways.
        painter.translate(16, 16);
        QPainterPath path;
        for (int quarter = 0; quarter < 4; ++quarter) {
            QPainterPath arm;
            arm.moveTo(0, -12);
            arm.lineTo(5, -7);
            arm.lineTo(2, -7);
            arm.lineTo(2, 0);
            arm.lineTo(-2, 0);
            arm.lineTo(-2, -7);
            arm.lineTo(-5, -7);
            arm.closeSubpath();
            // Uniting the arms gives a single outline; stroking them one by one would leave dark
            // lines where they meet.
            path = path.united(QTransform().rotate(90 * quarter).map(arm));
        }
        // The square is half a pixel wider on each side than the 4 pixel shafts, which fills the
        // inner corners of the cross a little.
        path = path.united([] {
            QPainterPath centre;
            centre.addRect(QRectF(-2.5, -2.5, 5, 5));
            return centre;
        }());
        outlined(painter, path);
    };
}

Draw rotateCursor()
{
    return [](QPainter& painter) {
        QPainterPath arc;
        // Places the start on the arc; without it arcTo would first draw a line from (0, 0).
        arc.arcMoveTo(QRectF(7, 7, 18, 18), 160);
        // Qt counts these angles anticlockwise from three o'clock, so the negative sweep runs
        // clockwise: from 160 degrees at the left, over the top and the right side, to -90 at the
        // bottom (16, 25).
        arc.arcTo(QRectF(7, 7, 18, 18), 160, -250);
        stroked(painter, arc, 2);
        QPainterPath head;
        // The head sits at the start of the arc, near (7.5, 12.9), and points down, so the arrow
        // reads as turning anticlockwise.
        head.moveTo(4, 13);
        head.lineTo(12, 13);
        head.lineTo(8, 19);
        head.closeSubpath();
        outlined(painter, head);
    };
}

Draw handCursor()
{
    return [](QPainter& painter) {
        QPainterPath path;
        // Palm, fingers and thumb overlap on purpose. The outer two fingers start 3 pixels lower
        // than the middle ones, and even the shorter reach of the middle fingers, down to 16, goes
        // into the palm, which begins at 12.
        path.addRoundedRect(QRectF(6, 12, 18, 15), 5, 5);
        for (int finger = 0; finger < 4; ++finger)
            path.addRoundedRect(QRectF(6.5 + finger * 4.5, 4 + (finger == 0 || finger == 3 ? 3 : 0), 4, 12), 2, 2);
        path.addRoundedRect(QRectF(1, 15, 9, 4), 2, 2);
        // Merging the parts removes the edges inside the hand. It also matters for the fill: a
        // path's default odd-even rule would leave the overlaps empty.
        outlined(painter, path.simplified());
    };
}

// A pointer with a small badge in the lower right.
Draw pointerWithBadge(const std::function<void(QPainter&)>& badge)
{
    return [badge](QPainter& painter) {
        // The pointer is drawn first, so a badge covers it wherever the two touch.
        outlined(painter, arrowPointer(QPointF(1, 1), 17));
        badge(painter);
    };
}

void badgeText(QPainter& painter, const QString& text, const QColor& plate = accent)
{
    const QRectF area(14, 17, 17, 14);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(plate);
    painter.drawRoundedRect(area, 3, 3);
    QFont font = painter.font();
    // Two letters such as "Aa" need the smaller size to fit the 17 pixel wide plate; a single
    // letter can be larger.
    font.setPixelSize(text.size() > 1 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(body);
    painter.drawText(area, Qt::AlignCenter, text);
}

void speechBubble(QPainter& painter)
{
    // The tail starts inside the ellipse and is left open; simplified joins both into one outline,
    // so no line separates tail and bubble.
    QPainterPath bubble;
    bubble.addEllipse(QRectF(15, 16, 15, 11));
    bubble.moveTo(18, 25);
    bubble.lineTo(16, 31);
    bubble.lineTo(23, 26);
    outlined(painter, bubble.simplified(), accent.lighter(150));
}

std::vector<Picture> cursorPictures()
{
    std::vector<Picture> pictures;
    // The picture is drawn here, at the call, not when the files are written. The order of the
    // calls becomes the order in the resource file. Names must be unique, as a second picture with
    // the same name would overwrite the first file.
    auto add = [&](const char* name, const Draw& draw) { pictures.push_back({QString::fromLatin1(name), drawn(draw)}); };

    // Tools.
    add("select.cur", [](QPainter& painter) { outlined(painter, arrowPointer(QPointF(8, 8), 18)); });
    // The triangle starts at 0 degrees, so it points right like a play sign, with its tip at (30,
    // 24).
    add("playmode.cur", [](QPainter& painter) {
        outlined(painter, arrowPointer(QPointF(8, 8), 16));
        outlined(painter, polygon(3, QPointF(24, 24), 6, 0), QColor(0x3c, 0xa5, 0x5c));
    });
    add("HandTool.cur", handCursor());
    add("pen.cur", penCursor(QPointF(12, 22), accent, 5));
    add("highlighter.cur", penCursor(QPointF(10, 20), highlight, 8));
    add("EraserTool.cur", eraserCursor());
    add("star.cur", toolCursor([] { return star(QPointF(22, 22), 9, 4); }));
    add("hexagon.cur", toolCursor([] { return polygon(6, QPointF(22, 22), 8, 0); }));
    // Starting at 22.5 degrees, half of the 45 degree step, gives flat sides at the top, bottom,
    // left and right.
    add("octagon.cur", toolCursor([] { return polygon(8, QPointF(22, 22), 8, 22.5); }));
    add("circle.cur", toolCursor([] {
        QPainterPath path;
        path.addEllipse(QPointF(22, 22), 8, 8);
        return path;
    }));
    // The two bars cross in a 6 by 6 square, which would be left empty by the odd-even fill;
    // simplified merges them into one solid cross.
    add("cross.cur", toolCursor([] {
        QPainterPath path;
        path.addRect(QRectF(19, 14, 6, 16));
        path.addRect(QRectF(14, 19, 16, 6));
        return path.simplified();
    }));
    add("pentagoncur.cur", toolCursor([] { return polygon(5, QPointF(22, 22), 8); }));
    add("rectangle.cur", toolCursor([] {
        QPainterPath path;
        path.addRect(QRectF(14, 16, 16, 12));
        return path;
    }));
    add("trapezium.cur", toolCursor([] {
        QPainterPath path;
        path.moveTo(17, 16);
        path.lineTo(27, 16);
        path.lineTo(31, 28);
        path.lineTo(13, 28);
        path.closeSubpath();
        return path;
    }));
    // The centre is one pixel lower than for the other shapes because a triangle on its base
    // reaches 9 pixels up from its centre but only 4.5 down.
    add("triangle.cur", toolCursor([] { return polygon(3, QPointF(22, 23), 9); }));
    // The flags are dots, head at the start and head at the end. The start is the lower left end
    // of the line.
    add("solid.cur", lineCursor(false, false, false));
    add("startSolid.cur", lineCursor(false, true, false));
    add("endSolid.cur", lineCursor(false, false, true));
    add("dotted.cur", lineCursor(true, false, false));
    add("startDotted.cur", lineCursor(true, true, false));
    add("dotend.cur", lineCursor(true, false, true));
    add("elbow.cur", toolCursor(
                         [] {
                             QPainterPath path;
                             path.moveTo(14, 28);
                             path.lineTo(22, 28);
                             path.lineTo(22, 15);
                             path.lineTo(30, 15);
                             return path;
                         },
                         false));
    add("rightangle.cur", toolCursor(
                              [] {
                                  QPainterPath path;
                                  path.moveTo(15, 14);
                                  path.lineTo(15, 29);
                                  path.lineTo(30, 29);
                                  return path;
                              },
                              false));
    // The tail begins at y 24, one pixel inside the box that ends at 25, so the two overlap and
    // merge into one outline.
    add("callout.cur", toolCursor([] {
        QPainterPath path;
        path.addRoundedRect(QRectF(14, 14, 17, 11), 3, 3);
        path.moveTo(17, 24);
        path.lineTo(15, 31);
        path.lineTo(22, 24);
        return path.simplified();
    }));
    add("text_recognition.cur", pointerWithBadge([](QPainter& painter) { badgeText(painter, QStringLiteral("Aa")); }));
    add("create_text_box.cur", pointerWithBadge([](QPainter& painter) { badgeText(painter, QStringLiteral("T")); }));
    // Shows the same letter as create_text_box.cur; the green plate is what tells the two apart.
    add("create_text.cur", pointerWithBadge([](QPainter& painter) {
        badgeText(painter, QStringLiteral("T"), QColor(0x3c, 0xa5, 0x5c));
    }));
    add("text_box_speech.cur", pointerWithBadge(speechBubble));
    // Has no pointer arrow: the cross-hair sits in the middle of the image and the bubble is
    // painted over its lower right.
    add("word_speech.cur", [](QPainter& painter) {
        crossHair(painter, QPointF(16, 16));
        speechBubble(painter);
    });
    add("cloze.cur", pointerWithBadge([](QPainter& painter) { badgeText(painter, QStringLiteral("__")); }));
    add("read_with_me.cur", pointerWithBadge([](QPainter& painter) { badgeText(painter, QStringLiteral("R")); }));

    // Parts of a selected object, and the eye dropper.
    add("resize_w-e.cur", resizeCursor(QPointF(16, 8), 0));
    add("resize_n-s.cur", resizeCursor(QPointF(16, 14), 90));
    // The space is part of the file name and of the entry in the resource file, so whoever loads
    // the cursor must spell it the same way.
    add("resize nw-se.cur", resizeCursor(QPointF(16, 16), 45));
    add("resize ne-sw.cur", resizeCursor(QPointF(24, 16), -45));
    add("rotate.cur", rotateCursor());
    add("move.cur", moveCursor());
    add("pippette.cur", [](QPainter& painter) {
        // The narrow tip lands at (10, 20) and the tool rises to the right from there. The bulb
        // starts at 13, one pixel before the stem ends at 14, so that simplified can join them.
        painter.translate(10, 20);
        painter.rotate(-45);
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(4, -1.5);
        path.lineTo(14, -1.5);
        path.lineTo(14, 1.5);
        path.lineTo(4, 1.5);
        path.closeSubpath();
        path.addRoundedRect(QRectF(13, -4, 9, 8), 3, 3);
        outlined(painter, path.simplified());
    });
    return pictures;
}


}  // namespace

int main(int argc, char** argv)
{
    // Must exist before the badges draw text, as fonts depend on it. It also removes Qt's own
    // options from argc before the arguments are counted.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-cursor-pictures <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates missing parent folders as well and succeeds if the folder is already there,
    // so repeated builds work.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const std::vector<Picture> pictures = cursorPictures();
    std::vector<PictureFile> files;
    // The format is stated because the names end in ".cur", which does not tell the image writer
    // to produce PNG.
    for (const Picture& picture : pictures)
        files.push_back({picture.name, "png", picture.image});
    // A failed picture does not stop the others or the resource file, which still lists it, but
    // the exit code is then 1, so the build can notice.
    return writePictureFolder(folder, QStringLiteral("QLCanvasCursors.qrc"), QStringLiteral("/Quillora"), files) ? 0 : 1;
}
