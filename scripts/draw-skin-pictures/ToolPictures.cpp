// The toolbars' pictures: the main toolbar's mode buttons in three looks, its tool, edit
// and page buttons, and the tools of the drawing, general-properties and text toolbars.
// Glyphs are dark lines on clear ground, sized for a projector: the toolbar button cell
// puts them on its own normal, hover and chosen backgrounds.

#include "ToolPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QColor kInk(0x2f, 0x3e, 0x52);
const QColor kAccent(0x2b, 0x6c, 0xc4);
const QColor kTile(0xfb, 0xfc, 0xfe);
const QColor kTileEdge(0xc3, 0xcd, 0xd8);
const QColor kHoverTile(0xdc, 0xe8, 0xf8);

using Glyph = std::function<void(QPainter&)>;

QImage picture(int side, const std::function<void(QPainter&)>& draw)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

QPen line(const QColor& colour, qreal width = 2.4)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A glyph drawn in a 24 x 24 box, scaled and centred into the picture.
void drawGlyph(QPainter& painter, qreal side, qreal glyphSide, const QColor& colour, const Glyph& glyph)
{
    painter.save();
    painter.translate((side - glyphSide) / 2, (side - glyphSide) / 2);
    painter.scale(glyphSide / 24.0, glyphSide / 24.0);
    painter.setPen(line(colour, 2.0));
    painter.setBrush(Qt::NoBrush);
    glyph(painter);
    painter.restore();
}

// A mode button of the main toolbar: a tile with its glyph; chosen is the accent tile.
QImage modeButton(const Glyph& glyph, int look)
{
    return picture(48, [&](QPainter& painter) {
        const QColor tile = look == 2 ? kAccent : look == 1 ? kHoverTile : kTile;
        painter.setPen(QPen(look == 2 ? kAccent.darker(115) : kTileEdge, 1));
        painter.setBrush(tile);
        painter.drawRoundedRect(QRectF(2.5, 2.5, 43, 43), 8, 8);
        drawGlyph(painter, 48, 28, look == 2 ? Qt::white : kInk, glyph);
    });
}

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
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawEllipse(QPointF(6 + column * 6, 6 + row * 6), 1.6, 1.6);
}

void arrowCursor(QPainter& p)
{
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
    p.drawArc(QRectF(8, 4, 8, 12), 0, 180 * 16);
    p.drawLine(QPointF(8, 10), QPointF(8, 11));
    p.drawLine(QPointF(16, 10), QPointF(16, 11));
}

void hand(QPainter& p)
{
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

void addModeButton(std::vector<PictureFile>& files, const char* name, const Glyph& glyph, bool hasSelected = true)
{
    const QString base = QString::fromLatin1(name);
    files.push_back({base + QStringLiteral(".png"), "png", modeButton(glyph, 0)});
    files.push_back({base + QStringLiteral("Over.png"), "png", modeButton(glyph, 1)});
    if (hasSelected)
        files.push_back({base + QStringLiteral("Selected.png"), "png", modeButton(glyph, 2)});
}

void addTool(std::vector<PictureFile>& files, const char* name, int side, const Glyph& glyph)
{
    files.push_back({QString::fromLatin1(name) + QStringLiteral(".png"), "png", toolGlyph(side, glyph)});
}

}  // namespace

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
    return files;
}
