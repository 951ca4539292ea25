// Draws the object picker's pictures of the action dialogs into a folder, with the resource
// file that lists them under /Quillora: a target on a rounded tile, in the picker's four
// states ("Picker.png", "picker_hover.png", "picker_down.png", "Picker_Inactive.png"), and
// the cursor dragged from it ("objdragpicker.cur", PNG data, hot spot at its centre).
// Run by the build: draw-picker-pictures <output folder>

#include "../PictureFolder.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr int kTileSide = 48;
constexpr int kCursorSide = 32;

// Rings and a cross-hair about the centre of a square of the side.
void target(QPainter& painter, qreal side, const QColor& ink)
{
    const QPointF centre(side / 2, side / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, side / 16));
    painter.drawEllipse(centre, side * 0.30, side * 0.30);
    painter.drawEllipse(centre, side * 0.14, side * 0.14);
    painter.setPen(QPen(ink, side / 24, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(centre.x(), side * 0.08), QPointF(centre.x(), side * 0.30));
    painter.drawLine(QPointF(centre.x(), side * 0.70), QPointF(centre.x(), side * 0.92));
    painter.drawLine(QPointF(side * 0.08, centre.y()), QPointF(side * 0.30, centre.y()));
    painter.drawLine(QPointF(side * 0.70, centre.y()), QPointF(side * 0.92, centre.y()));
}

QImage tile(const QColor& ground, const QColor& ink)
{
    QImage image(kTileSide, kTileSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink.darker(130), 1.5));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(1, 1, kTileSide - 2, kTileSide - 2), 8, 8);
    target(painter, kTileSide, ink);
    return image;
}

QImage dragCursor()
{
    QImage image(kCursorSide, kCursorSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A white halo under the dark target reads on any page.
    painter.save();
    painter.translate(0.5, 0.5);
    target(painter, kCursorSide, QColor(255, 255, 255, 220));
    painter.restore();
    target(painter, kCursorSide, QColor(0x1f, 0x2b, 0x3e));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-picker-pictures <output folder>\n");
        return 2;
    }
    const QColor blue(0x2b, 0x6c, 0xc4);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    const std::vector<PictureFile> pictures = {
        {QStringLiteral("Picker.png"), "png", tile(QColor(0xf4, 0xf7, 0xfc), blue)},
        {QStringLiteral("picker_hover.png"), "png", tile(QColor(0xdc, 0xe8, 0xf8), blue)},
        {QStringLiteral("picker_down.png"), "png", tile(QColor(0xb8, 0xcf, 0xf0), blue.darker(140))},
        {QStringLiteral("Picker_Inactive.png"), "png", tile(QColor(0xe4, 0xe4, 0xe4), QColor(0xa0, 0xa0, 0xa0))},
        {QStringLiteral("objdragpicker.cur"), "png", dragCursor()},
    };
    return writePictureFolder(folder, QStringLiteral("QLPickerPictures.qrc"), QStringLiteral("/Quillora"), pictures) ? 0 : 1;
}
