// The toolbars' pictures: the main toolbar's mode buttons in three looks, its tool, edit
// and page buttons, and the tools of the drawing, general-properties and text toolbars.
// Glyphs are dark lines on clear ground, sized for a projector: the toolbar button cell
// puts them on its own normal, hover and chosen backgrounds.

#include "ToolPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// Glyphs take this colour unless a caller of toolGlyph or drawGlyph passes another. GPGroup and
// GPOpacity name it directly, so they would not follow a different colour passed in.
const QColor kInk(0x2f, 0x3e, 0x52);
const QColor kAccent(0x2b, 0x6c, 0xc4);
const QColor kTile(0xfb, 0xfc, 0xfe);
const QColor kTileEdge(0xc3, 0xcd, 0xd8);
// Used for the hover look of the mode buttons and for the drawer toggle's plate under the pointer.
const QColor kHoverTile(0xdc, 0xe8, 0xf8);

using Glyph = std::function<void(QPainter&)>;

// Starts from clear pixels because a new QImage's contents are undefined. The callback draws in
// pixels from the top left corner and has finished when this returns, so capturing locals by
// reference is fine here.
QImage picture(int side, const std::function<void(QPainter&)>& draw)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// Round caps matter beyond looks: they make drawPoint leave a round dot, which the keyboard and
// the dotted bullets rely on.
QPen line(const QColor& colour, qreal width = 2.4)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A glyph drawn in a 24 x 24 box, scaled and centred into the picture.
void drawGlyph(QPainter& painter, qreal side, qreal glyphSide, const QColor& colour, const Glyph& glyph)
{
    // The save and restore let a glyph change pen, brush, font or transform freely, as several do,
    // without affecting what the caller draws next.
    painter.save();
    // The shift comes before the scaling so that it is measured in picture pixels. A mode button,
    // side 48 with a glyph of 28, gets a margin of 10 pixels; in the other order the margin would
    // be scaled as well.
    painter.translate((side - glyphSide) / 2, (side - glyphSide) / 2);
    painter.scale(glyphSide / 24.0, glyphSide / 24.0);
    // The width is in glyph units and scales with the box: 2 pixels in a 40-pixel tool, where the
    // glyph is 24 and the factor 1, but 1.6 pixels in a 32-pixel cell, where the factor is 0.8.
    painter.setPen(line(colour, 2.0));
    painter.setBrush(Qt::NoBrush);
    glyph(painter);
    painter.restore();
}

// A mode button of the main toolbar: a tile with its glyph; chosen is the accent tile.
QImage modeButton(const Glyph& glyph, int look)
{
    // The look is 0 for normal, 1 for hover and 2 for chosen; another value would be drawn as
    // normal. The glyph turns white on the chosen tile, where the dark ink would be hard to see.
    return picture(48, [&](QPainter& painter) {
        const QColor tile = look == 2 ? kAccent : look == 1 ? kHoverTile : kTile;
        painter.setPen(QPen(look == 2 ? kAccent.darker(115) : kTileEdge, 1));
        painter.setBrush(tile);
        // Edges at 2.5 and 45.5 put the one-pixel outline in the middle of a pixel, so its
        // straight sides come out sharp rather than spread over two pixels.
        painter.drawRoundedRect(QRectF(2.5, 2.5, 43, 43), 8, 8);
        drawGlyph(painter, 48, 28, look == 2 ? Qt::white : kInk, glyph);
    });
}

// The glyph fills 60 percent of the side and the rest is clear margin: 24 of 40 pixels, 19.2 of 32
// or 14.4 of 24. No tile is drawn.
QImage toolGlyph(int side, const Glyph& glyph, const QColor& colour = kInk)
{
    return picture(side, [&](QPainter& painter) { drawGlyph(painter, side, side * 0.6, colour, glyph); });
}

void pen(QPainter& p)
{
    QPainterPath body;
    body.moveTo(5, 19);
    body.lineTo(7, 14);
    body.lineTo(16, 5);
    body.lineTo(19, 8);
    body.lineTo(10, 17);
    body.closeSubpath();
    p.drawPath(body);
    // Runs parallel to the pen's blunt end, from (16, 5) to (19, 8), shifted by 2 along the body,
    // and marks off the cap.
    p.drawLine(QPointF(14, 7), QPointF(17, 10));
}

void letterT(QPainter& p)
{
    p.drawLine(QPointF(5, 5), QPointF(19, 5));
    p.drawLine(QPointF(12, 5), QPointF(12, 20));
    p.drawLine(QPointF(9, 20), QPointF(15, 20));
}

void sparkle(QPainter& p)
{
    QPainterPath star;
    star.moveTo(12, 3);
    // The control points lie close to the centre, (12, 12), so each side bends inwards and the
    // four tips stay thin.
    star.quadTo(13, 11, 21, 12);
    star.quadTo(13, 13, 12, 21);
    star.quadTo(11, 13, 3, 12);
    star.quadTo(11, 11, 12, 3);
    p.drawPath(star);
    p.drawLine(QPointF(19, 3), QPointF(19, 7));
    p.drawLine(QPointF(17, 5), QPointF(21, 5));
}

void widgets(QPainter& p)
{
    p.drawRoundedRect(QRectF(4, 4, 7, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(13, 4, 7, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(4, 13, 7, 7), 1.5, 1.5);
    p.drawEllipse(QRectF(13, 13, 7, 7));
}

void film(QPainter& p)
{
    p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
    QPainterPath play;
    play.moveTo(10, 9);
    play.lineTo(15.5, 12);
    play.lineTo(10, 15);
    play.closeSubpath();
    p.drawPath(play);
}

void clipboard(QPainter& p)
{
    p.drawRoundedRect(QRectF(5, 5, 14, 16), 2, 2);
    p.drawRoundedRect(QRectF(9, 3, 6, 4), 1, 1);
    p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
    p.drawLine(QPointF(8.5, 16), QPointF(13.5, 16));
}

void hubMenu(QPainter& p)
{
    // Dots are centred on 6, 12 and 18 in both directions, which keeps the grid in the middle of
    // the box.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawEllipse(QPointF(6 + column * 6, 6 + row * 6), 1.6, 1.6);
}

void arrowCursor(QPainter& p)
{
    // The tip is at (7, 3). clickAction draws this same outline shifted, so moving the tip also
    // means adjusting the rays there.
    QPainterPath arrow;
    arrow.moveTo(7, 3);
    arrow.lineTo(7, 19);
    arrow.lineTo(11, 15);
    arrow.lineTo(14, 21);
    arrow.lineTo(16.5, 20);
    arrow.lineTo(13.5, 14);
    arrow.lineTo(19, 14);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void playTriangle(QPainter& p)
{
    QPainterPath play;
    play.moveTo(7, 4);
    play.lineTo(19, 12);
    play.lineTo(7, 20);
    play.closeSubpath();
    p.drawPath(play);
}

void keyboard(QPainter& p)
{
    p.drawRoundedRect(QRectF(2, 6, 20, 12), 2, 2);
    for (int column = 0; column < 4; ++column)
        p.drawPoint(QPointF(6 + column * 4, 10));
    p.drawLine(QPointF(7, 14), QPointF(17, 14));
}

void padlock(QPainter& p)
{
    p.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
    // drawArc counts in sixteenths of a degree, from three o'clock and anticlockwise, so this is
    // the upper half of the ellipse. It ends at height 10, and the two short lines carry the
    // shackle down to the body at 11.
    p.drawArc(QRectF(8, 4, 8, 12), 0, 180 * 16);
    p.drawLine(QPointF(8, 10), QPointF(8, 11));
    p.drawLine(QPointF(16, 10), QPointF(16, 11));
}

void hand(QPainter& p)
{
    // One path holds several separate strokes: each moveTo lifts the pen, so the four fingers, the
    // palm's curve and the thumb are not joined by stray lines.
    QPainterPath palm;
    palm.moveTo(7, 13);
    palm.lineTo(7, 6);
    palm.moveTo(10, 12);
    palm.lineTo(10, 4);
    palm.moveTo(13, 12);
    palm.lineTo(13, 5);
    palm.moveTo(16, 13);
    palm.lineTo(16, 7);
    palm.moveTo(7, 13);
    palm.cubicTo(7, 22, 16, 22, 16, 13);
    palm.moveTo(7, 14);
    palm.lineTo(4, 11);
    p.drawPath(palm);
}

void magnifier(QPainter& p, bool plus)
{
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
    // The bar is common to both signs; the upright is added for zooming in. Both are centred on
    // the lens at (9.5, 9.5).
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (plus)
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

void scissors(QPainter& p)
{
    p.drawEllipse(QRectF(3, 14, 6, 6));
    p.drawEllipse(QRectF(15, 14, 6, 6));
    p.drawLine(QPointF(8, 15), QPointF(17, 3));
    p.drawLine(QPointF(16, 15), QPointF(7, 3));
}

void pages(QPainter& p)
{
    // The two sheets are outlines without fill, so the edges of the rear one show through the
    // front one. GPDuplicate puts a plus in the middle of the front sheet, (14.5, 15).
    p.drawRoundedRect(QRectF(4, 3, 11, 14), 1.5, 1.5);
    p.drawRoundedRect(QRectF(9, 8, 11, 14), 1.5, 1.5);
}

void paste(QPainter& p)
{
    p.drawRoundedRect(QRectF(4, 5, 12, 15), 2, 2);
    p.drawRoundedRect(QRectF(7, 3, 6, 4), 1, 1);
    p.drawRoundedRect(QRectF(11, 11, 9, 11), 1.5, 1.5);
}

void turnArrow(QPainter& p, bool back)
{
    p.save();
    // The path is written for the backward arrow. Forward mirrors it with x becoming 24 - x, so
    // the tip at 5 moves to 19; without the shift the mirrored arrow would lie left of the box.
    if (!back) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QPainterPath bend;
    bend.moveTo(5, 10);
    bend.lineTo(15, 10);
    bend.cubicTo(22, 10, 22, 20, 15, 20);
    bend.lineTo(10, 20);
    p.drawPath(bend);
    p.drawLine(QPointF(5, 10), QPointF(9, 6));
    p.drawLine(QPointF(5, 10), QPointF(9, 14));
    p.restore();
}

void trash(QPainter& p)
{
    p.drawLine(QPointF(4, 7), QPointF(20, 7));
    p.drawRoundedRect(QRectF(6, 7, 12, 14), 1.5, 1.5);
    p.drawLine(QPointF(10, 4), QPointF(14, 4));
    p.drawLine(QPointF(10, 11), QPointF(10, 17));
    p.drawLine(QPointF(14, 11), QPointF(14, 17));
}

void chevron(QPainter& p, bool left)
{
    // The two sets of points mirror each other about x = 12. The same shape serves the page
    // buttons and the drawer toggle's arrows.
    if (left)
        p.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(7, 12), QPointF(15, 20)}));
    else
        p.drawPolyline(QPolygonF({QPointF(9, 4), QPointF(17, 12), QPointF(9, 20)}));
}

void page(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(6, 3);
    sheet.lineTo(14, 3);
    sheet.lineTo(19, 8);
    sheet.lineTo(19, 21);
    sheet.lineTo(6, 21);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({QPointF(14, 3), QPointF(14, 8), QPointF(19, 8)}));
}

// Text drawn as a glyph, centred in the 24 x 24 box.
Glyph letters(const QString& text, qreal size, bool bold = true, bool italic = false, bool underline = false)
{
    // Everything is captured by value because the returned function runs after this call has
    // ended, when a reference to the text would no longer hold.
    return [=](QPainter& p) {
        // Qt substitutes another font if this one is not installed, which would change the
        // letters' shapes. Drawing text also needs a QGuiApplication to exist by the time the
        // glyph runs.
        QFont font(QStringLiteral("DejaVu Sans"));
        // The size is in units of the 24-unit box and is scaled with it: 18 is 18 pixels high in a
        // 40-pixel tool. A fraction is cut off.
        font.setPixelSize(int(size));
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, text);
    };
}

void lines(QPainter& p, const std::vector<std::pair<qreal, qreal>>& spans)
{
    // Rows lie at 5, 9.5, 14 and 18.5 for the four spans that the alignment glyphs pass. A fifth
    // would still fit at 23; a sixth would fall outside the box.
    qreal y = 5;
    for (const auto& [left, right] : spans) {
        p.drawLine(QPointF(left, y), QPointF(right, y));
        y += 4.5;
    }
}

// The kind picks the marker in front of three text rows: 0 numbers, 1 dots, 2 rings, 3 squares, 4
// none. The order must match the bullet names in toolPictures.
void bulletRows(QPainter& p, int kind)
{
    for (int row = 0; row < 3; ++row) {
        const qreal y = 6 + row * 6;
        switch (kind) {
        case 0: {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(6);
            font.setBold(true);
            p.setFont(font);
            // The text box is centred on (5, y), the same spot as the other markers, so numbers
            // and bullets line up between the pictures.
            p.drawText(QRectF(2, y - 4, 6, 8), Qt::AlignCenter, QString::number(row + 1));
            break;
        }
        case 1:
            p.drawPoint(QPointF(5, y));
            break;
        case 2:
            p.drawEllipse(QPointF(5, y), 1.8, 1.8);
            break;
        case 3:
            p.drawRect(QRectF(3.5, y - 1.5, 3, 3));
            break;
        default:
            break;
        }
        // Without a marker the line starts at 4 rather than 10, taking over the space the marker
        // would have used.
        p.drawLine(QPointF(kind == 4 ? 4 : 10, y), QPointF(21, y));
    }
}

void speaker(QPainter& p, int waves, bool off)
{
    QPainterPath box;
    box.moveTo(3, 9);
    box.lineTo(7, 9);
    box.lineTo(12, 5);
    box.lineTo(12, 19);
    box.lineTo(7, 15);
    box.lineTo(3, 15);
    box.closeSubpath();
    p.drawPath(box);
    for (int wave = 0; wave < waves; ++wave)
        p.drawArc(QRectF(9 - wave * 3, 8 - wave * 3, 8 + wave * 6, 8 + wave * 6), -50 * 16, 100 * 16);
    if (off) {
        p.drawLine(QPointF(15, 9), QPointF(21, 15));
        p.drawLine(QPointF(21, 9), QPointF(15, 15));
    }
}

// Two arrows: the objects' new edge (a bar) and the objects beside it.
void align(QPainter& p, int which)
{
    // Values 0 to 2 stand an upright bar at the left, middle or right, and 3 to 5 lay a level bar
    // at the top, middle or bottom; the remainder by 3 gives the bar's position, 4, 12 or 20. The
    // names in toolPictures follow this order.
    const bool vertical = which < 3;
    const qreal at = which % 3 == 0 ? 4 : which % 3 == 1 ? 12 : 20;
    if (vertical) {
        p.drawLine(QPointF(at, 3), QPointF(at, 21));
        const qreal shiftA = which == 0 ? 0 : which == 1 ? -5 : -10;
        const qreal shiftB = which == 0 ? 0 : which == 1 ? -3 : -6;
        // For the left bar at 4 both boxes start at 5.5. For the middle bar at 12 the wide box
        // starts at 7 and ends at 17, so the bar cuts it in half.
        p.drawRect(QRectF(at + (which == 0 ? 1.5 : which == 2 ? -1.5 - 12 : shiftA), 6, 10, 4));
        p.drawRect(QRectF(at + (which == 0 ? 1.5 : which == 2 ? -1.5 - 7 : shiftB), 14, 6, 4));
    } else {
        p.drawLine(QPointF(3, at), QPointF(21, at));
        p.drawRect(QRectF(6, which == 3 ? at + 1.5 : which == 5 ? at - 1.5 - 12 : at - 5, 4, 10));
        p.drawRect(QRectF(14, which == 3 ? at + 1.5 : which == 5 ? at - 1.5 - 7 : at - 3, 4, 6));
    }
}

void stack(QPainter& p, bool toFront, bool allTheWay)
{
    p.drawRoundedRect(QRectF(3, 3, 11, 11), 1.5, 1.5);
    // The accent fill is confined to the middle step; without the restore the last outline would
    // be filled as well.
    p.save();
    p.setBrush(QColor(0x2b, 0x6c, 0xc4));
    // Painted after the first square, so its opaque fill covers whatever it overlaps. At (10, 10)
    // it hides the first square's lower right corner; at (3, 3) it lies exactly over that square.
    p.drawRoundedRect(QRectF(toFront ? 10 : 3, toFront ? 10 : 3, 11, 11), 1.5, 1.5);
    p.restore();
    // A third outline between the two positions tells the all-the-way commands from the one-step
    // ones.
    if (allTheWay)
        p.drawRoundedRect(QRectF(6.5, 6.5, 11, 11), 1.5, 1.5);
}

void reflect(QPainter& p, bool vertical)
{
    p.save();
    // The glyph is written for a level mirror line with one triangle above and one below. The turn
    // maps (x, y) to (24 - y, x), which makes the line upright and keeps the drawing inside the
    // box.
    if (!vertical) {
        p.translate(24, 0);
        p.rotate(90);
    }
    // Taking the colour from the current pen keeps the glyph in whatever colour drawGlyph was
    // given.
    p.setPen(QPen(p.pen().color(), 1.4, Qt::DashLine));
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.setPen(QPen(p.pen().color(), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({QPointF(6, 9), QPointF(18, 9), QPointF(12, 3)}));
    p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(18, 15), QPointF(12, 21)}));
    p.restore();
}

// Like padlock, with a shackle that can open and a sideways shift; LockAndClone moves it left by 3
// to make room for a plus.
void padlockAt(QPainter& p, bool open, qreal dx)
{
    p.save();
    p.translate(dx, 0);
    p.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
    if (open)
        p.drawArc(QRectF(10, 4, 8, 12), 0, 180 * 16);
    else
        p.drawArc(QRectF(8, 4, 8, 12), 0, 180 * 16);
    p.restore();
}

// A pen of the palette: a nib drawing a stroke of its colour.
QImage penPicture(const QColor& colour, bool highlighter)
{
    return picture(40, [&](QPainter& p) {
        // The highlighter's stroke is 9 wide with cut-off ends, like a marker's flat tip; a pen's
        // is 3.2 with round ends.
        p.setPen(QPen(colour, highlighter ? 9 : 3.2, Qt::SolidLine, highlighter ? Qt::FlatCap : Qt::RoundCap));
        if (highlighter)
            p.setOpacity(0.75);
        QPainterPath wave;
        // The stroke is drawn while the painter still has no brush. If the fill for the body were
        // set first, the open curve would be filled as an area.
        wave.moveTo(7, 29);
        wave.cubicTo(13, 20, 19, 34, 26, 25);
        p.drawPath(wave);
        // Full opacity returns here so that the highlighter's transparency stays with its stroke
        // and the pen's body is solid.
        p.setOpacity(1);
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        QPainterPath body;
        body.moveTo(24, 22);
        body.lineTo(highlighter ? 24 : 26, highlighter ? 16 : 18);
        body.lineTo(33, 8);
        body.lineTo(36, 11);
        body.lineTo(28, 19);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QImage eraserPicture()
{
    return picture(40, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Shifting before turning makes the picture's centre the pivot. The eraser is then laid
        // out around zero: the pink part from -12 to 2 and the pale part from 2 to 12, meeting at
        // 2.
        p.translate(20, 20);
        p.rotate(-35);
        p.setBrush(QColor(0xf2, 0x9c, 0xb0));
        p.drawRoundedRect(QRectF(-12, -6, 14, 12), 2, 2);
        p.setBrush(QColor(0xe8, 0xee, 0xf5));
        p.drawRoundedRect(QRectF(2, -6, 10, 12), 2, 2);
    });
}

// Height grows downwards in pictures, so the corners run clockwise from the start angle: -90 puts
// the first at the top, 0 at the right.
QPainterPath regularPolygon(int corners, qreal radius, qreal startDegrees, const QPointF& centre)
{
    QPainterPath path;
    for (int corner = 0; corner < corners; ++corner) {
        const qreal angle = qDegreesToRadians(startDegrees + 360.0 * corner / corners);
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (corner == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // Closing joins the last corner to the first, so that a stroked outline, as in shapeGlass, has
    // no missing side.
    path.closeSubpath();
    return path;
}

// The outline of a shape of the palette in 64 x 64.
QPainterPath shapeOutline(int index)
{
    const QPointF centre(32, 32);
    QPainterPath path;
    switch (index) {
    case 0: {  // star
        for (int corner = 0; corner < 10; ++corner) {
            // Even corners are the tips, at radius 27, and odd ones the notches, at 11. Around a
            // centre at 34 the top tip is at 7 and the lower two end near 55.8, which balances the
            // star in the 64-unit square.
            const qreal radius = corner % 2 == 0 ? 27 : 11;
            const qreal angle = qDegreesToRadians(-90 + 36.0 * corner);
            const QPointF point(32 + radius * std::cos(angle), 34 + radius * std::sin(angle));
            if (corner == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        return path;
    }
    case 1:
        // A start at 0 puts corners at the far right and left, so the top and bottom sides are
        // level.
        return regularPolygon(6, 26, 0, centre);
    case 2:
        // Starting half a step round, 22.5 of 45 degrees, sets the octagon on a flat side instead
        // of a corner.
        return regularPolygon(8, 26, 22.5, centre);
    case 3:
        path.addEllipse(centre, 26, 26);
        return path;
    case 4: {
        QPainterPath across;
        path.addRect(QRectF(23, 7, 18, 50));
        across.addRect(QRectF(7, 23, 50, 18));
        // Merging the two bars leaves a single outline. As two rectangles in one path, the default
        // odd-even fill would leave a hole where they cross, and the shine's edge would be drawn
        // through the middle.
        return path.united(across);
    }
    case 5:
        return regularPolygon(5, 27, -90, QPointF(32, 34));
    case 6:
        path.addRect(QRectF(9, 9, 46, 46));
        return path;
    case 7:
        path.addPolygon(QPolygonF({QPointF(18, 14), QPointF(60, 14), QPointF(46, 50), QPointF(4, 50)}));
        // addPolygon leaves its path open, so the side back to the first point has to be added by
        // closing it.
        path.closeSubpath();
        return path;
    default:
        path.addPolygon(QPolygonF({QPointF(32, 7), QPointF(58, 54), QPointF(6, 54)}));
        path.closeSubpath();
        return path;
    }
}

// The shape's silhouette: the palette tints its opaque pixels with the lesson's fill.
QImage shapePicture(int index)
{
    return picture(64, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        // No outline is drawn, so the silhouette ends at the path itself; antialiased border
        // pixels are partly transparent.
        p.setBrush(Qt::black);
        p.drawPath(shapeOutline(index));
    });
}

// A soft shine and an edge over the tinted shape.
QImage shapeGlass(int index)
{
    return picture(64, [&](QPainter& p) {
        const QPainterPath outline = shapeOutline(index);
        // Keeps the shine within the shape, since the gradient below is painted over the whole
        // square.
        p.setClipPath(outline);
        QLinearGradient shine(0, 0, 0, 64);
        // Strong white at the top fades to a faint white halfway down and to a light shadow at the
        // bottom, all transparent enough for the tint below to show.
        shine.setColorAt(0, QColor(255, 255, 255, 0x70));
        shine.setColorAt(0.5, QColor(255, 255, 255, 0x10));
        shine.setColorAt(1, QColor(0, 0, 0, 0x18));
        p.fillRect(QRectF(0, 0, 64, 64), shine);
        // The edge is stroked on both sides of the path, so clipping would cut off its outer half.
        p.setClipping(false);
        p.setPen(QPen(QColor(0, 0, 0, 0x50), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    });
}

// A line of the palette: the lesson's stroke colour tints it.
QImage linePicture(int index)
{
    return picture(64, [&](QPainter& p) {
        // Indexes 3 to 5 repeat 0 to 2 with dots: plain, arrow at the start, arrow at the end.
        // Numbers 6 to 8 are the connectors and the callout, as in the list of line names in
        // toolPictures.
        const bool dotted = index >= 3 && index <= 5;
        QPen pen(Qt::black, 4, dotted ? Qt::DotLine : Qt::SolidLine, dotted ? Qt::RoundCap : Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QPointF start(12, 52);
        const QPointF end(52, 12);
        // The head is defined with its tip at zero pointing right, then moved and turned into
        // place. It is filled without an outline, so the dotted pen does not break up its edge,
        // and the restore brings the line's pen back.
        const auto arrowHead = [&p](const QPointF& tip, qreal degrees) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.translate(tip);
            p.rotate(degrees);
            p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-14, -7), QPointF(-14, 7)}));
            p.restore();
        };
        switch (index) {
        case 6:  // elbow
            p.drawPolyline(QPolygonF({QPointF(10, 50), QPointF(32, 50), QPointF(32, 14), QPointF(54, 14)}));
            // The return skips the diagonal line that the first six kinds share.
            return;
        case 7:  // right angle
            p.drawPolyline(QPolygonF({QPointF(12, 10), QPointF(12, 52), QPointF(54, 52)}));
            return;
        case 8: {  // callout
            p.drawRoundedRect(QRectF(20, 8, 36, 24), 5, 5);
            p.drawLine(QPointF(28, 32), QPointF(10, 54));
            return;
        }
        default:
            break;
        }
        p.drawLine(start, end);
        if (index == 1 || index == 4)
            arrowHead(start, 135);
        if (index == 2 || index == 5)
            arrowHead(end, -45);
    });
}

// A page with a plus at its lower right: the next-page control on the last page.
void newPage(QPainter& p)
{
    page(p);
    p.drawLine(QPointF(16, 15), QPointF(16, 23));
    p.drawLine(QPointF(12, 19), QPointF(20, 19));
}

// Adds the normal picture under the bare name, the hover one with "Over" and the chosen one with
// "Selected". A button without a chosen state leaves the last out, so HubMenu yields two files and
// DrawingTool three.
void addModeButton(std::vector<PictureFile>& files, const char* name, const Glyph& glyph, bool hasSelected = true)
{
    const QString base = QString::fromLatin1(name);
    files.push_back({base + QStringLiteral(".png"), "png", modeButton(glyph, 0)});
    files.push_back({base + QStringLiteral("Over.png"), "png", modeButton(glyph, 1)});
    if (hasSelected)
        files.push_back({base + QStringLiteral("Selected.png"), "png", modeButton(glyph, 2)});
}

// One picture per tool, with no look for hover or choice.
void addTool(std::vector<PictureFile>& files, const char* name, int side, const Glyph& glyph)
{
    files.push_back({QString::fromLatin1(name) + QStringLiteral(".png"), "png", toolGlyph(side, glyph)});
}

void groupGlyph(QPainter& p)
{
    p.drawRect(QRectF(3, 3, 18, 18));
    p.drawRect(QRectF(6, 6, 6, 6));
    p.drawEllipse(QRectF(12, 12, 6, 6));
}

void fixedTextBox(QPainter& p)
{
    p.drawRect(QRectF(3, 4, 18, 16));
    // letters returns a function, which is called at once on the same painter. The font it sets
    // lasts until drawGlyph restores the painter.
    letters(QStringLiteral("T"), 12)(p);
}

void growingText(QPainter& p)
{
    letters(QStringLiteral("T"), 14)(p);
    p.drawLine(QPointF(2, 21), QPointF(22, 21));
    p.drawLine(QPointF(19, 18), QPointF(22, 21));
    p.drawLine(QPointF(19, 24), QPointF(22, 21));
}

void gear(QPainter& p)
{
    p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
    p.drawEllipse(QPointF(12, 12), 7, 7);
    for (int spoke = 0; spoke < 8; ++spoke) {
        // Starting each turn from the saved state keeps the shift to the centre from adding up
        // over the eight spokes, which run from the ring at radius 7 out to 10.
        p.save();
        p.translate(12, 12);
        p.rotate(spoke * 45);
        p.drawLine(QPointF(0, -7), QPointF(0, -10));
        p.restore();
    }
}

// A picture with a plus: the selection into the teacher's media.
void intoMedia(QPainter& p)
{
    p.drawRect(QRectF(2, 5, 15, 12));
    p.drawPolyline(QPolygonF({QPointF(4, 15), QPointF(8, 10), QPointF(11, 13), QPointF(13, 11), QPointF(15, 15)}));
    p.drawLine(QPointF(19, 14), QPointF(19, 22));
    p.drawLine(QPointF(15, 18), QPointF(23, 18));
}

// The pointer with the rays of a click: what the object does when clicked.
void clickAction(QPainter& p)
{
    p.save();
    // Moves the pointer's tip from (7, 3) to (9, 6), leaving room for the rays above and to the
    // left. They are drawn after the restore and use the box's own coordinates.
    p.translate(2, 3);
    arrowCursor(p);
    p.restore();
    p.drawLine(QPointF(5, 3), QPointF(3, 1));
    p.drawLine(QPointF(12, 3), QPointF(14, 1));
    p.drawLine(QPointF(4, 9), QPointF(1, 9));
}

// The tick of a list row, in the accent colour; mirrored for right-to-left lists.
QImage tick(bool mirrored)
{
    return picture(32, [mirrored](QPainter& painter) {
        if (mirrored)
            painter.setTransform(QTransform(-1, 0, 0, 1, 32, 0));
        painter.setPen(line(kAccent, 3.2));
        painter.drawPolyline(QPolygonF({QPointF(7, 17), QPointF(13, 23), QPointF(25, 9)}));
    });
}

}  // namespace

std::vector<PictureFile> contextPictures()
{
    std::vector<PictureFile> files;
    const int cell = 32;
    // Each glyph is held as a function, so shapes that take arguments are wrapped in lambdas that
    // fix them. LockObjects, GroupObjects, AlignLeft, VerticalReflect and BringForward appear in
    // toolPictures too, with the same size and drawing; a change to one should be made in both.
    const struct {
        const char* name;
        Glyph glyph;
    } glyphs[] = {
        {"Spelling", letters(QStringLiteral("abc"), 9)},
        {"LockObjects", [](QPainter& p) { padlockAt(p, false, 0); }},
        {"GroupObjects", groupGlyph},
        {"AlignLeft", [](QPainter& p) { align(p, 0); }},
        {"VerticalReflect", [](QPainter& p) { reflect(p, true); }},
        {"BringForward", [](QPainter& p) { stack(p, true, false); }},
        {"Actions", clickAction},
        {"addtomediabank", intoMedia},
        {"TexttospeechAccelerator", [](QPainter& p) { speaker(p, 2, false); }},
        {"convertToTextboxAccelerator", fixedTextBox},
        {"convertToTextAccelerator", growingText},
        {"SettingsIcon", gear},
    };
    for (const auto& entry : glyphs)
        addTool(files, entry.name, cell, entry.glyph);
    // The ticks bypass addTool because they use the accent colour and coordinates of the full 32
    // pixels.
    files.push_back({QStringLiteral("Tick.png"), "png", tick(false)});
    files.push_back({QStringLiteral("Tick_Arabic.png"), "png", tick(true)});
    return files;
}

std::vector<PictureFile> toolPictures()
{
    std::vector<PictureFile> files;
    addModeButton(files, "HubMenu", hubMenu, false);
    addModeButton(files, "DrawingTool", pen);
    addModeButton(files, "TextTool", letterT);
    addModeButton(files, "EffectsTool", sparkle);
    addModeButton(files, "WidgetsTool", widgets);
    addModeButton(files, "MultimediaTool", film);
    addModeButton(files, "ClipboardTool", clipboard, false);

    // At this side the glyph box is exactly 24 pixels, so glyph coordinates map to pixels one to
    // one, plus a margin of 8.
    const int side = 40;
    addTool(files, "MainSelectTool", side, arrowCursor);
    addTool(files, "MainPlayMode", side, playTriangle);
    addTool(files, "MainKeyboard", side, keyboard);
    addTool(files, "MainLockAspectRatio", side, padlock);
    addTool(files, "MainHandTool", side, hand);
    addTool(files, "MainZoomIn", side, [](QPainter& p) { magnifier(p, true); });
    addTool(files, "MainZoomOut", side, [](QPainter& p) { magnifier(p, false); });
    addTool(files, "MainCut", side, scissors);
    addTool(files, "MainCopy", side, pages);
    addTool(files, "MainPaste", side, paste);
    addTool(files, "MainUndo", side, [](QPainter& p) { turnArrow(p, true); });
    addTool(files, "MainRedo", side, [](QPainter& p) { turnArrow(p, false); });
    addTool(files, "MainDelete", side, trash);
    addTool(files, "MainPreviousPage", side, [](QPainter& p) { chevron(p, true); });
    addTool(files, "MainCurrentPage", side, page);
    addTool(files, "MainNextPage", side, [](QPainter& p) { chevron(p, false); });

    // Drawing tools: the palette buttons, the pens, the shapes with their shine, the lines.
    addTool(files, "DrawingPens", side, pen);
    addTool(files, "DrawingShapes", side, [](QPainter& p) {
        p.drawRect(QRectF(3, 9, 10, 10));
        p.drawEllipse(QRectF(11, 4, 10, 10));
    });
    addTool(files, "DrawingLines", side, [](QPainter& p) {
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        p.drawLine(QPointF(20, 4), QPointF(13, 5));
        p.drawLine(QPointF(20, 4), QPointF(19, 11));
    });
    // The last column chooses between penPicture's narrow opaque stroke and its broad translucent
    // one. The same colour also fills the pen's body.
    const struct {
        const char* name;
        QColor colour;
        bool highlighter;
    } pens[] = {
        {"Black", Qt::black, false},
        {"Red", Qt::red, false},
        {"Blue", Qt::blue, false},
        {"Green", QColor(0, 0xb0, 0), false},
        {"GreenHighlighter", Qt::green, true},
        {"PinkHighlighter", QColor::fromRgbF(1.0f, 0.12f, 1.0f), true},
        {"YellowHighlighter", Qt::yellow, true},
        {"BlueHighlighter", QColor(0x40, 0x80, 0xff), true},
    };
    for (const auto& entry : pens)
        files.push_back({QString::fromLatin1(entry.name) + QStringLiteral(".png"), "png",
                         penPicture(entry.colour, entry.highlighter)});
    files.push_back({QStringLiteral("Eraser.png"), "png", eraserPicture()});
    // The position here is the index given to shapeOutline: Cross is 4 and matches case 4,
    // Triangle is 8 and takes the default. Inserting a name shifts the later ones, so the cases
    // and the loop's count must change with it.
    const char* shapes[] = {"Star", "Hexagon", "Octagon", "Circle", "Cross", "Pentagon", "Square", "Parallelogram", "Triangle"};
    for (int index = 0; index < 9; ++index) {
        files.push_back({QString::fromLatin1(shapes[index]) + QStringLiteral(".png"), "png", shapePicture(index)});
        // Made from the same index as the silhouette, under the shape's name with "Glass" added.
        files.push_back({QString::fromLatin1(shapes[index]) + QStringLiteral("Glass.png"), "png", shapeGlass(index)});
    }
    // The order carries meaning for linePicture: StartArrowDotted, for instance, is 4, which is
    // both in the dotted range and given a head at its start.
    const char* lineNames[] = {"LineTool", "StartArrow", "EndArrow", "DottedLine", "StartArrowDotted",
                               "EndArrowDotted", "ElbowConnector", "RightAngleConnector", "CalloutLine"};
    for (int index = 0; index < 9; ++index)
        files.push_back({QString::fromLatin1(lineNames[index]) + QStringLiteral(".png"), "png", linePicture(index)});

    // General properties: the command buttons, their lists and the close button.
    addTool(files, "GPLock", side, [](QPainter& p) { padlockAt(p, false, 0); });
    addTool(files, "GPGroup", side, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.4, Qt::DashLine));
        p.drawRect(QRectF(2, 2, 20, 20));
        // Returns to the solid pen that drawGlyph had set, so that the dashes stay with the
        // surrounding frame.
        p.setPen(line(kInk, 2.0));
        p.drawRect(QRectF(5, 5, 7, 7));
        p.drawEllipse(QRectF(12, 12, 7, 7));
    });
    addTool(files, "GPAlign", side, [](QPainter& p) { align(p, 0); });
    addTool(files, "GPOrder", side, [](QPainter& p) { stack(p, true, false); });
    addTool(files, "GPReflect", side, [](QPainter& p) { reflect(p, false); });
    addTool(files, "GPOpacity", side, [](QPainter& p) {
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QPainterPath half;
        half.moveTo(12, 3);
        // arcTo takes whole degrees, unlike drawArc. From the top, where the path already stands,
        // it runs anticlockwise past the left side to the bottom; closing it gives the left half,
        // filled over the ring.
        half.arcTo(QRectF(3, 3, 18, 18), 90, 180);
        half.closeSubpath();
        p.setBrush(kInk);
        p.drawPath(half);
    });
    addTool(files, "GPDuplicate", side, [](QPainter& p) {
        pages(p);
        p.drawLine(QPointF(14.5, 12), QPointF(14.5, 18));
        p.drawLine(QPointF(11.5, 15), QPointF(17.5, 15));
    });
    addTool(files, "CloseToolbar", side, [](QPainter& p) {
        p.drawPolyline(QPolygonF({QPointF(6, 9), QPointF(12, 15), QPointF(18, 9)}));
    });
    const int cell = 32;
    addTool(files, "LockAndClone", cell, [](QPainter& p) {
        // Shifted left by 3, the lock's body ends at 16, and the plus stands to the right of the
        // shackle around (19, 7).
        padlockAt(p, false, -3);
        p.drawLine(QPointF(19, 4), QPointF(19, 10));
        p.drawLine(QPointF(16, 7), QPointF(22, 7));
    });
    addTool(files, "UnlockObjects", cell, [](QPainter& p) { padlockAt(p, true, 0); });
    addTool(files, "LockObjects", cell, [](QPainter& p) { padlockAt(p, false, 0); });
    addTool(files, "GroupObjects", cell, groupGlyph);
    addTool(files, "UnGroupObjects", cell, [](QPainter& p) {
        p.drawRect(QRectF(3, 3, 8, 8));
        p.drawEllipse(QRectF(13, 13, 8, 8));
    });
    const char* alignNames[] = {"AlignLeft", "AlignCentre", "AlignRight", "AlignTop", "AlignMiddle", "AlignBottom"};
    for (int which = 0; which < 6; ++which)
        addTool(files, alignNames[which], cell, [which](QPainter& p) { align(p, which); });
    addTool(files, "BringToFront", cell, [](QPainter& p) { stack(p, true, true); });
    addTool(files, "BringForward", cell, [](QPainter& p) { stack(p, true, false); });
    addTool(files, "SendToBack", cell, [](QPainter& p) { stack(p, false, true); });
    addTool(files, "SendBackwards", cell, [](QPainter& p) { stack(p, false, false); });
    addTool(files, "VerticalReflect", cell, [](QPainter& p) { reflect(p, true); });
    addTool(files, "HorizontalReflect", cell, [](QPainter& p) { reflect(p, false); });

    // Text: the palettes' items, the strip's buttons and the drawer toggle.
    addTool(files, "RecognizeText", cell, [](QPainter& p) {
        QPainterPath scribble;
        scribble.moveTo(3, 16);
        scribble.cubicTo(6, 6, 9, 22, 12, 12);
        scribble.cubicTo(14, 8, 15, 18, 18, 14);
        p.drawPath(scribble);
        p.drawLine(QPointF(3, 21), QPointF(21, 21));
    });
    addTool(files, "TextBox", cell, fixedTextBox);
    addTool(files, "CreateAutoResizeText", cell, growingText);
    addTool(files, "TextLeftAlignment", cell, [](QPainter& p) { lines(p, {{3, 21}, {3, 14}, {3, 19}, {3, 12}}); });
    // The ends of each span add up to 24, as in 7 and 17, which centres the rows in the box. The
    // left and right versions instead share one end, 3 or 21.
    addTool(files, "TextCenterAlignment", cell, [](QPainter& p) { lines(p, {{3, 21}, {7, 17}, {5, 19}, {8, 16}}); });
    addTool(files, "TextRightAlignment", cell, [](QPainter& p) { lines(p, {{3, 21}, {10, 21}, {5, 21}, {12, 21}}); });
    addTool(files, "TextJustify", cell, [](QPainter& p) { lines(p, {{3, 21}, {3, 21}, {3, 21}, {3, 21}}); });
    // Listed in the order of bulletRows' kinds, from 0 for numbers to 4 for no marker.
    const char* bullets[] = {"NumericBullet", "DottedBullet", "RoundBullet", "SquareBullet", "NoBullet"};
    for (int kind = 0; kind < 5; ++kind)
        addTool(files, bullets[kind], cell, [kind](QPainter& p) { bulletRows(p, kind); });
    addTool(files, "ReadSelectedText", cell, [](QPainter& p) { speaker(p, 2, false); });
    addTool(files, "ReadSingleWord", cell, [](QPainter& p) { speaker(p, 1, false); });
    addTool(files, "SwitchOffRead", cell, [](QPainter& p) { speaker(p, 0, true); });
    // Laid over the alignment button's picture: a light frame.
    files.push_back({QStringLiteral("PageCountHeader.png"), "png", picture(32, [](QPainter& p) {
                         // The ink's colour at about a quarter of full opacity (0x40 of 255), so
                         // the picture beneath remains visible.
                         p.setPen(QPen(QColor(0x2f, 0x3e, 0x52, 0x40), 1));
                         p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
                     })});

    // The font size falls as the text grows so that it fits the box's 24 units: 18 for one letter,
    // 13 for "Aa" and 9 for three characters.
    const struct {
        const char* name;
        Glyph glyph;
    } textButtons[] = {
        {"TextTools", letters(QStringLiteral("A"), 18)},
        {"TextBold", letters(QStringLiteral("B"), 18)},
        {"TextItalic", letters(QStringLiteral("I"), 18, false, true)},
        {"TextUnderline", letters(QStringLiteral("U"), 17, false, false, true)},
        {"TextBullets", [](QPainter& p) { bulletRows(p, 1); }},
        {"TextSpelling", letters(QStringLiteral("abc"), 9)},
        {"TextReadTools", [](QPainter& p) { speaker(p, 2, false); }},
        {"TextKeyboard", keyboard},
        {"TextSymbolBank", letters(QStringLiteral("\u03A9"), 17)},
        {"TextCloze", [](QPainter& p) {
             p.drawLine(QPointF(3, 14), QPointF(8, 14));
             p.drawRect(QRectF(10, 9, 6, 6));
             p.drawLine(QPointF(18, 14), QPointF(21, 14));
         }},
        {"TextRemovePunctuation", letters(QStringLiteral("?!"), 15)},
        {"TextWordWallet", [](QPainter& p) {
             p.drawRoundedRect(QRectF(3, 7, 18, 13), 2, 2);
             p.drawLine(QPointF(3, 11), QPointF(21, 11));
             p.drawRect(QRectF(15, 13, 4, 3));
         }},
        {"TextRemoveCapitals", letters(QStringLiteral("Aa"), 13)},
        {"TextReadWithMe", [](QPainter& p) {
             p.drawEllipse(QRectF(4, 4, 7, 7));
             // The upper half of an ellipse forms the shoulders under the head; the next two arcs,
             // 60 degrees to either side of the horizontal, are sound waves opening to the right.
             p.drawArc(QRectF(2, 12, 11, 12), 0, 180 * 16);
             p.drawArc(QRectF(12, 7, 6, 10), -60 * 16, 120 * 16);
             p.drawArc(QRectF(12, 4, 10, 16), -60 * 16, 120 * 16);
         }},
        {"TextWordBuilder", [](QPainter& p) {
             p.drawRect(QRectF(2, 8, 6, 8));
             p.drawRect(QRectF(9, 8, 6, 8));
             p.drawRect(QRectF(16, 8, 6, 8));
         }},
        {"TextPlaceValueCards", letters(QStringLiteral("123"), 9)},
        {"TextSubscript", letters(QStringLiteral("x\u2082"), 14, false)},
        {"TextSuperscript", letters(QStringLiteral("x\u00B2"), 14, false)},
    };
    for (const auto& entry : textButtons)
        addTool(files, entry.name, side, entry.glyph);
    // The drawer toggle: its plate, the plate under the pointer, and the arrow of its state.
    const auto drawerPlate = [](const QColor& fill) {
        return picture(40, [fill](QPainter& p) {
            p.setPen(QPen(kTileEdge, 1));
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(3.5, 3.5, 33, 33), 6, 6);
        });
    };
    files.push_back({QStringLiteral("TextPopUpNormal.png"), "png", drawerPlate(kTile)});
    files.push_back({QStringLiteral("TextPopupHover.png"), "png", drawerPlate(kHoverTile)});
    files.push_back({QStringLiteral("adv_text_tool_open.png"), "png",
                     toolGlyph(24, [](QPainter& p) { chevron(p, true); })});
    files.push_back({QStringLiteral("adv_text_tool_close.png"), "png",
                     toolGlyph(24, [](QPainter& p) { chevron(p, false); })});

    // The next-page control's two looks, chosen by the view-mode states.
    addTool(files, "Next", side, [](QPainter& p) { chevron(p, false); });
    addTool(files, "NewPage", side, newPage);

    // The page browsers: the pressed-thumbnail cursor (hot spot at its centre), the
    // auto-scroll strips (drawn faintly) and the storyboard's backdrop.
    files.push_back({QStringLiteral("ThumbnailClick.png"), "png", picture(32, [](QPainter& p) {
                         // The wider white ring goes underneath and shows 0.75 on either side of
                         // the accent ring, (4 - 2.5) / 2, so the cursor stands out on dark and
                         // light thumbnails.
                         p.setPen(QPen(Qt::white, 4));
                         p.setBrush(Qt::NoBrush);
                         p.drawEllipse(QPointF(16, 16), 10, 10);
                         p.setPen(QPen(kAccent, 2.5));
                         p.drawEllipse(QPointF(16, 16), 10, 10);
                         p.setBrush(kAccent);
                         p.drawEllipse(QPointF(16, 16), 3, 3);
                     })});
    QImage strip(40, 200, QImage::Format_ARGB32_Premultiplied);
    strip.fill(kAccent);
    {
        // The inner block ends the painter before the finished picture is copied into the list.
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(line(Qt::white, 3));
        // Three arrowheads at heights 70, 100 and 130, centred on the strip's middle at 100.
        for (int y = 70; y <= 130; y += 30)
            p.drawPolyline(QPolygonF({QPointF(14, y - 8), QPointF(24, y), QPointF(14, y + 8)}));
    }
    files.push_back({QStringLiteral("storyboardDragView.tiff"), "tiff", strip});
    QImage backdrop(512, 384, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&backdrop);
        QLinearGradient shade(0, 0, 0, backdrop.height());
        shade.setColorAt(0, QColor(0x3a, 0x4a, 0x5e));
        shade.setColorAt(1, QColor(0x25, 0x31, 0x40));
        // The opaque gradient covers the entire picture, so the undefined pixels of the new image
        // need no clearing beforehand.
        p.fillRect(backdrop.rect(), shade);
        // White at 14 of 255, about 5 percent, gives a grid that is barely visible over the
        // gradient.
        p.setPen(QPen(QColor(255, 255, 255, 14), 1));
        // The size holds 16 by 12 whole cells of 32. Lines start at 0 and stop one cell short of
        // the far edge, so copies laid side by side would continue the grid without a doubled
        // line.
        for (int x = 0; x < backdrop.width(); x += 32)
            p.drawLine(x, 0, x, backdrop.height());
        for (int y = 0; y < backdrop.height(); y += 32)
            p.drawLine(0, y, backdrop.width(), y);
    }
    files.push_back({QStringLiteral("StoryBoardBackground.png"), "png", backdrop});
    return files;
}
