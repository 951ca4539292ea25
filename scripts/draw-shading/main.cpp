// Draws the ripple's shading picture, "Shading.tiff": a lit sphere in a square, whose light
// the ripple adds along its ring. Run by the build: draw-shading <output folder>

#include "../PictureFolder.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRadialGradient>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-shading <output folder>\n");
        return 2;
    }
    constexpr int side = 64;
    QImage shading(side, side, QImage::Format_ARGB32_Premultiplied);
    shading.fill(Qt::transparent);
    {
        QPainter painter(&shading);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient light(QPointF(side * 0.5, side * 0.5), side * 0.5, QPointF(side * 0.4, side * 0.4));
        light.setColorAt(0.0, QColor(255, 255, 255, 150));
        light.setColorAt(0.6, QColor(200, 210, 230, 60));
        light.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawEllipse(QRectF(0, 0, side, side));
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    return writePictureFolder(folder, QStringLiteral("Shading.qrc"), QStringLiteral("/Quillora"),
                              {{QStringLiteral("Shading.tiff"), "tiff", shading}})
        ? 0
        : 1;
}
