#include "shell/QLPDFCreator.h"

#include "canvas/QLCanvasDrawing.h"
#include "platform/Precondition.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

constexpr double kPointsPerInch = 72.0;

void requireImage(bool present)
{
    if (!present)
        platform::raiseAssertionFailure("Image not found");
}

bool drawable(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0;
}

// Starts the painter on the first page, else turns to a new one.
bool startPage(QPainter& painter, QPagedPaintDevice& device)
{
    return painter.isActive() ? device.newPage() : painter.begin(&device);
}

}  // namespace

QImage opaquePageImage(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QLPDFCreator::QLPDFCreator(const QList<QImage>& images)
{
    for (const QImage& image : images)
        addImage(image);
}

void QLPDFCreator::addImage(const QImage& image)
{
    requireImage(!image.isNull());
    const QImage flat = opaquePageImage(image);
    addPage(QSizeF(image.size()), [flat](QPainter& painter) { painter.drawImage(QPointF(0, 0), flat); });
}

void QLPDFCreator::addPage(QSizeF size, PagePainter paint)
{
    QL_PRECONDITION(bool(paint));
    mPages.append(Page{size, std::move(paint)});
}

void QLPDFCreator::removePageAtIndex(qsizetype index)
{
    if (index < 0 || index >= mPages.size())
        platform::raiseAssertionFailure("Attempt to remove a page that does not exist");
    mPages.removeAt(index);
}

void QLPDFCreator::removeAllPages()
{
    mPages.clear();
}

bool QLPDFCreator::savePDFToLocation(const QString& location)
{
    QL_PRECONDITION(!location.isEmpty());
    QSaveFile file(location);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool painted = true;
    {
        // The writer keeps its own resolution; the painter works in points.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quillora"));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const double scale = writer.resolution() / kPointsPerInch;
        QPainter painter;
        for (const Page& page : mPages) {
            if (!drawable(page.size))
                continue;
            writer.setPageSize(QPageSize(page.size, QPageSize::Point, QString(), QPageSize::ExactMatch));
            writer.setPageOrientation(QPageLayout::Portrait);
            if (!startPage(painter, writer)) {
                painted = false;
                break;
            }
            painter.save();
            painter.scale(scale, scale);
            page.paint(painter);
            painter.restore();
        }
        // No page at all still gives a valid, empty document.
        if (painted && !painter.isActive())
            painted = painter.begin(&writer);
        if (painter.isActive())
            painted = painter.end() && painted;
    }
    if (!painted) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool QLPDFCreator::drawPagesOnto(QPagedPaintDevice& device)
{
    const double pointSize = device.logicalDpiX() / kPointsPerInch;
    QPainter painter;
    for (const Page& page : mPages) {
        if (!drawable(page.size))
            continue;
        if (!startPage(painter, device))
            return false;
        const QRectF sheet = device.pageLayout().paintRectPixels(device.logicalDpiX());
        const QRectF area(QPointF(0, 0), sheet.size());
        const bool turned = (page.size.width() > page.size.height()) != (area.width() > area.height());
        const QSizeF upright = (turned ? page.size.transposed() : page.size) * pointSize;
        const QSizeF fitted = upright.width() <= area.width() && upright.height() <= area.height()
                                  ? upright
                                  : upright.scaled(area.size(), Qt::KeepAspectRatio);
        const double scale = fitted.width() / upright.width() * pointSize;
        painter.save();
        painter.translate(area.center());
        if (turned)
            painter.rotate(90);
        painter.scale(scale, scale);
        painter.translate(-page.size.width() / 2, -page.size.height() / 2);
        page.paint(painter);
        painter.restore();
    }
    return !painter.isActive() || painter.end();
}

QLPDFCreator pdfCreatorOfPages(const QList<std::shared_ptr<QLCanvasDrawing>>& pages, platform::DrawingDevice device,
                               const std::function<double(const QLCanvasDrawing&)>& scaleOf)
{
    QLPDFCreator creator;
    for (const std::shared_ptr<QLCanvasDrawing>& page : pages) {
        const double scale = scaleOf(*page);
        creator.addPage(page->drawingSize() * scale, [page, scale, device](QPainter& painter) {
            painter.scale(scale, scale);
            page->drawPageOnto(painter, device);
        });
    }
    return creator;
}
