/*
 * Paints small named pictures into images of a requested size. A table maps each name to a
 * function that draws in a fixed 44 by 44 space, and toolbarPicture scales the painter before
 * calling it, so the drawing functions need not know the final size.
 */
#include "ToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace {

const QColor kInk(0x2b, 0x3a, 0x4e);
const QColor kAccent(0x2b, 0x6c, 0xc4);

using Drawer = std::function<void(QPainter&)>;

// Each picture on a 44-point square.
const std::map<QString, Drawer>& drawers()
{
    // Built on the first call and shared from then on; a new picture needs only a new entry here.
    static const std::map<QString, Drawer> table{
        {QStringLiteral("select"),
         [](QPainter& p) {
             QPainterPath arrow;
             arrow.moveTo(15, 9);
             arrow.lineTo(15, 33);
             arrow.lineTo(21, 27);
             arrow.lineTo(25, 36);
             arrow.lineTo(29, 34);
             arrow.lineTo(25, 25);
             arrow.lineTo(33, 25);
             arrow.closeSubpath();
             p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::white);
             p.drawPath(arrow);
         }},
        {QStringLiteral("pen"),
         [](QPainter& p) {
             // Moves the origin to the centre and turns it, so the pen can be drawn upright around
             // (0, 0). Its point at (0, 15) ends up near (11, 33), at the lower left. The change
             // need not be undone, as each picture gets its own painter.
             p.translate(22, 22);
             p.rotate(45);
             p.setPen(QPen(kInk, 2));
             p.setBrush(kAccent);
             p.drawRoundedRect(QRectF(-4, -15, 8, 22), 2, 2);
             QPainterPath tip;
             tip.moveTo(-4, 7);
             tip.lineTo(4, 7);
             tip.lineTo(0, 15);
             tip.closeSubpath();
             p.setBrush(QColor(0xf2, 0xc9, 0x4c));
             p.drawPath(tip);
         }},
        {QStringLiteral("shapes"),
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.setBrush(QColor(0xf2, 0xc9, 0x4c));
             p.drawEllipse(QRectF(8, 8, 18, 18));
             p.setBrush(kAccent);
             // Drawn after the circle, so the square covers the part where they overlap, from 18
             // to 26 on both axes.
             p.drawRect(QRectF(18, 18, 18, 18));
         }},
        {QStringLiteral("text"),
         [](QPainter& p) {
             QFont font(QStringLiteral("Liberation Serif"));
             font.setPixelSize(30);
             font.setBold(true);
             p.setFont(font);
             p.setPen(kInk);
             p.drawText(QRectF(0, 0, 44, 44), Qt::AlignCenter, QStringLiteral("T"));
         }},
        {QStringLiteral("settings"),
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
             for (int row = 0; row < 3; ++row) {
                 // The three rows lie at 13, 22 and 31. The knob is painted after its line to
                 // cover it, and the middle one sits further right, at 27 instead of 16, in the
                 // accent colour.
                 const qreal y = 13 + row * 9;
                 p.drawLine(QPointF(9, y), QPointF(35, y));
                 p.setBrush(row == 1 ? kAccent : Qt::white);
                 p.drawEllipse(QPointF(row == 1 ? 27 : 16, y), 3.5, 3.5);
             }
         }},
        {QStringLiteral("alert"),
         [](QPainter& p) {
             QPainterPath sign;
             sign.moveTo(22, 7);
             sign.lineTo(38, 36);
             sign.lineTo(6, 36);
             sign.closeSubpath();
             p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(QColor(0xf2, 0xc9, 0x4c));
             p.drawPath(sign);
             p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(22, 17), QPointF(22, 26));
             // With a round cap a single point becomes a dot as wide as the pen, which makes the
             // lower part of the exclamation mark.
             p.drawPoint(QPointF(22, 31));
         }},
        {QStringLiteral("about"),
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.setBrush(kAccent);
             p.drawEllipse(QRectF(8, 8, 28, 28));
             QFont font(QStringLiteral("Liberation Serif"));
             font.setPixelSize(20);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Qt::white);
             p.drawText(QRectF(8, 8, 28, 28), Qt::AlignCenter, QStringLiteral("i"));
         }},
    };
    return table;
}

}  // namespace

QImage toolbarPicture(const QString& name, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first. An unknown name returns this
    // blank image at the requested size, not a null one.
    image.fill(Qt::transparent);
    const auto drawer = drawers().find(name);
    if (drawer == drawers().end())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by 44.0 keeps the fraction: side 36 scales by about 0.82, where whole-number
    // division would give 0.
    painter.scale(side / 44.0, side / 44.0);
    drawer->second(painter);
    return image;
}
