#include "shell/QLPDFCreator.h"

#include "platform/Precondition.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

void requireImage(bool present)
{
    if (!present)
        platform::raiseAssertionFailure("Image not found");
}

QPageSize pageSizeOf(const QImage& image)
{
    return QPageSize(QSizeF(image.size()), QPageSize::Point, QString(), QPageSize::ExactMatch);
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
    mPages.append([image] { return image; });
}

void QLPDFCreator::addImage(PageImage makeImage)
{
    requireImage(bool(makeImage));
    mPages.append(std::move(makeImage));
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
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quillora"));
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        for (const PageImage& makePage : mPages) {
            const QImage image = opaquePageImage(makePage());
            if (image.isNull())
                continue;
            writer.setPageSize(pageSizeOf(image));
            writer.setPageOrientation(QPageLayout::Portrait);
            if (!painter.isActive()) {
                if (!painter.begin(&writer)) {
                    painted = false;
                    break;
                }
            } else if (!writer.newPage()) {
                painted = false;
                break;
            }
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image);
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
    QPainter painter;
    for (const PageImage& makePage : mPages) {
        const QImage image = opaquePageImage(makePage());
        if (image.isNull())
            continue;
        if (!painter.isActive()) {
            if (!painter.begin(&device))
                return false;
        } else if (!device.newPage()) {
            return false;
        }
        const QRectF sheet = device.pageLayout().paintRectPixels(device.logicalDpiX());
        const QRectF area(QPointF(0, 0), sheet.size());
        const bool turned = (image.width() > image.height()) != (area.width() > area.height());
        const QSizeF upright = turned ? QSizeF(image.height(), image.width()) : QSizeF(image.size());
        const QSizeF fitted = upright.scaled(area.size(), Qt::KeepAspectRatio);
        painter.save();
        painter.translate(area.center());
        if (turned)
            painter.rotate(90);
        const QSizeF drawn = turned ? fitted.transposed() : fitted;
        painter.drawImage(QRectF(QPointF(-drawn.width() / 2, -drawn.height() / 2), drawn), image);
        painter.restore();
    }
    return !painter.isActive() || painter.end();
}
