// Draws the thumbnails of the maths-widget wizards' presets, each through its widget's own
// picture and number labels, into a folder with the resource file that lists them (prefix
// /Quillora/NativeWidgets). Run by the build: draw-widget-thumbnails <output folder>

#include "../PictureFolder.h"
#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLFractionsWizard.h"
#include "teaching/QLGraphWizard.h"
#include "teaching/QLNumberGridWizard.h"
#include "teaching/QLNumberLineWizard.h"
#include "teaching/QLTextLabel.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

const QSizeF kPage(1024, 768);
const QSize kLargest(280, 200);

// The widget at its natural size on the page with its labels, scaled into the largest size.
QImage thumbnailOf(const QLDrawableMathsWidget& widget)
{
    const QImage picture = widget.naturalPicture(kPage, kPage);
    const QSizeF size = picture.size();
    const QList<std::shared_ptr<QLTextLabel>> labels = widget.labelsAtPoint(QPointF(0, 0), kPage);
    // The area starts as the picture's own rectangle and grows by the bounds of each label, so a
    // label that sticks out above or to the left gives it a negative top left.
    QRectF area(QPointF(0, 0), size);
    for (const auto& label : labels)
        area = area.united(label->bounds());
    QImage sheet(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        // The inner block ends the painter before the sheet is read again for scaling.
        QPainter painter(&sheet);
        // Brings the area's top left to the sheet's origin: with an area that starts at (-10, -5)
        // the picture lands at (10, 5), and a label out there is not cut off.
        painter.translate(-area.topLeft());
        painter.drawImage(QPointF(0, 0), picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& label : labels) {
            const QImage text = label->renderingCache();
            // The text rectangle is relative to the centre of the label's bounds, hence the shift.
            // A label without a rendered image is not drawn, though its bounds still count in the
            // area.
            if (!text.isNull())
                painter.drawImage(label->textRect().translated(label->bounds().center()), text);
        }
    }
    // Fits the sheet into 280 by 200 and keeps its shape, so 560 by 200 becomes 280 by 100; a
    // smaller sheet is enlarged. A null sheet stays null, which main tests for.
    return sheet.scaled(kLargest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the argument count is tested, because Qt takes the options it knows out of argc
    // and argv.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-widget-thumbnails <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const std::unique_ptr<QLNativeWidgetWizardController> controllers[] = {
        std::make_unique<QLFractionsWizardWindowController>(), std::make_unique<QLGraphWizardWindowController>(),
        std::make_unique<QLNumberGridWizardWindowController>(), std::make_unique<QLNumberLineWizardWindowController>()};
    std::vector<PictureFile> files;
    bool complete = true;
    for (const auto& controller : controllers)
        for (qsizetype index = 0; index < controller->readyMadeWidgets().size(); ++index) {
            const QImage thumbnail = thumbnailOf(*controller->readyMadeWidgets()[index]);
            if (thumbnail.isNull()) {
                std::fprintf(stderr, "no picture for %s\n", qPrintable(controller->thumbnailNames()[index]));
                // A preset without a picture does not stop the run; it only turns the exit code
                // into 1.
                complete = false;
                continue;
            }
            // Names and presets are matched by index, so a wizard must list both in the same
            // order.
            files.push_back({controller->thumbnailNames()[index], "png", thumbnail});
        }
    // The folder is written before the flag is looked at, so the pictures that did work are there
    // even when the result is 1.
    return writePictureFolder(folder, QStringLiteral("NativeWidgets.qrc"), QStringLiteral("/Quillora/NativeWidgets"), files) &&
                   complete
               ? 0
               : 1;
}
