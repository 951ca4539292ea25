/*
 * Keeps pages as a size and a paint call, and runs those calls later, either into a PDF file or
 * onto the sheets of a given device. A Drawing works on its own copy of the page list, so later
 * changes to the creator do not reach it. It is driven by drawNextPage until no pages are left,
 * then by finish; the whole-document calls are that same loop. A failure sticks in mFailed, and a
 * Drawing that goes before finish succeeds drops its file.
 */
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

// An infinite side is above zero too, so the size test alone would let it through.
bool drawable(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0;
}

// Starts the painter on the first page, else turns to a new one.
bool startPage(QPainter& painter, QPagedPaintDevice& device)
{
    return painter.isActive() ? device.newPage() : painter.begin(&device);
}

// Ends because each successful call moves past at least one page, counting the skipped ones.
bool drawEvery(QLPDFCreator::Drawing& drawing)
{
    while (drawing.pagesLeft() > 0)
        if (!drawing.drawNextPage())
            return false;
    return true;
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
    // A null image has an empty size, so without this check its page would be skipped in silence
    // when drawn.
    requireImage(!image.isNull());
    const QImage flat = opaquePageImage(image);
    // One pixel becomes one point: an image of 720 by 540 pixels makes a page of 10 by 7.5 inches.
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
    const std::unique_ptr<Drawing> drawing = startPDFAtLocation(location);
    // After a failed page finish is not called; the Drawing's destructor then drops the temporary
    // file.
    return drawEvery(*drawing) && drawing->finish();
}

std::unique_ptr<QLPDFCreator::Drawing> QLPDFCreator::startPDFAtLocation(const QString& location) const
{
    QL_PRECONDITION(!location.isEmpty());
    // The constructor is private to Drawing and its friend, which make_unique is not, hence the
    // plain new.
    return std::unique_ptr<Drawing>(new Drawing(mPages, std::make_unique<QSaveFile>(location)));
}

bool QLPDFCreator::drawPagesOnto(QPagedPaintDevice& device)
{
    const std::unique_ptr<Drawing> drawing = startDrawingOnto(device);
    return drawEvery(*drawing) && drawing->finish();
}

std::unique_ptr<QLPDFCreator::Drawing> QLPDFCreator::startDrawingOnto(QPagedPaintDevice& device) const
{
    return std::unique_ptr<Drawing>(new Drawing(mPages, device));
}

QLPDFCreator::Drawing::Drawing(QList<Page> pages, std::unique_ptr<QSaveFile> file)
    : mPages(std::move(pages)), mFile(std::move(file)), mDevice(nullptr), mPainter(std::make_unique<QPainter>())
{
    if (!mFile->open(QIODevice::WriteOnly)) {
        // With mWriter and mDevice left null, drawNextPage stops at mFailed and finish returns
        // false, while mFile stays to give the error text.
        mFailed = true;
        return;
    }
    // The writer keeps its own resolution; the painter works in points.
    mWriter = std::make_unique<QPdfWriter>(mFile.get());
    mDevice = mWriter.get();
    mWriter->setCreator(QStringLiteral("Quillora"));
    mWriter->setPageMargins(QMarginsF(0, 0, 0, 0));
}

QLPDFCreator::Drawing::Drawing(QList<Page> pages, QPagedPaintDevice& device)
    : mPages(std::move(pages)), mDevice(&device), mPainter(std::make_unique<QPainter>())
{
}

QLPDFCreator::Drawing::~Drawing()
{
    // Unfinished: the painter ends before its device goes, and an unfinished file is dropped.
    if (mPainter->isActive())
        mPainter->end();
    mPainter.reset();
    mWriter.reset();
    // A committed file is closed already, so only one that was not put in place is cancelled.
    if (mFile != nullptr && mFile->isOpen())
        mFile->cancelWriting();
}

bool QLPDFCreator::Drawing::drawNextPage()
{
    if (mFailed)
        return false;
    // One call draws at most one page. If only pages without a drawable size remain, it passes
    // them all and returns true with nothing drawn.
    while (pagesLeft() > 0) {
        const Page& page = mPages[mNext++];
        if (!drawable(page.size))
            continue;
        if (mWriter != nullptr) {
            // The size must be set before the page starts, as the writer applies it to the next
            // page. ExactMatch keeps it from turning into a nearby standard size, and Portrait
            // leaves width and height as given, even for a wide page.
            mWriter->setPageSize(QPageSize(page.size, QPageSize::Point, QString(), QPageSize::ExactMatch));
            mWriter->setPageOrientation(QPageLayout::Portrait);
        }
        if (!startPage(*mPainter, *mDevice)) {
            mFailed = true;
            return false;
        }
        if (mWriter != nullptr) {
            // At 1200 dots per inch a point is about 16.7 device units. The painter serves all
            // pages, so the scale is undone after each.
            const double scale = mWriter->resolution() / kPointsPerInch;
            mPainter->save();
            mPainter->scale(scale, scale);
            page.paint(*mPainter);
            mPainter->restore();
        } else {
            drawOnSheet(page);
        }
        return true;
    }
    return true;
}

// Example at 144 dots per inch: pointSize is 2, the page 800 by 600 points, the area 1080 by 1440
// pixels. The page is wide and the sheet is not, so it is turned: upright is 1200 by 1600, fitted
// 1080 by 1440, and scale 1080 / 1200 * 2 = 1.8.
void QLPDFCreator::Drawing::drawOnSheet(const Page& page)
{
    const double pointSize = mDevice->logicalDpiX() / kPointsPerInch;
    const QRectF sheet = mDevice->pageLayout().paintRectPixels(mDevice->logicalDpiX());
    const QRectF area(QPointF(0, 0), sheet.size());
    const bool turned = (page.size.width() > page.size.height()) != (area.width() > area.height());
    const QSizeF upright = (turned ? page.size.transposed() : page.size) * pointSize;
    const QSizeF fitted = upright.width() <= area.width() && upright.height() <= area.height()
                              ? upright
                              : upright.scaled(area.size(), Qt::KeepAspectRatio);
    const double scale = fitted.width() / upright.width() * pointSize;
    QPainter& painter = *mPainter;
    painter.save();
    // The steps act on the page in reverse order: its centre goes to the origin, it is scaled and
    // turned there, then moved to the middle of the area.
    painter.translate(area.center());
    if (turned)
        painter.rotate(90);
    painter.scale(scale, scale);
    painter.translate(-page.size.width() / 2, -page.size.height() / 2);
    page.paint(painter);
    painter.restore();
}

bool QLPDFCreator::Drawing::finish()
{
    if (mFile == nullptr)
        return !mFailed && (!mPainter->isActive() || mPainter->end());
    // The file did not open, or finish has run before and let the writer go.
    if (mWriter == nullptr)
        return false;
    bool painted = !mFailed;
    // No page at all still gives a valid, empty document.
    if (painted && !mPainter->isActive())
        painted = mPainter->begin(mWriter.get());
    // The call to end stands first, so the painter ends even when painting had failed.
    if (mPainter->isActive())
        painted = mPainter->end() && painted;
    mWriter.reset();
    if (!painted) {
        mFailed = true;
        return false;
    }
    const bool committed = mFile->commit();
    mFailed = !committed;
    return committed;
}

QString QLPDFCreator::Drawing::errorString() const
{
    return mFile != nullptr ? mFile->errorString() : QString();
}

QLPDFCreator pdfCreatorOfPages(const QList<std::shared_ptr<QLCanvasDrawing>>& pages, platform::DrawingDevice device,
                               const std::function<double(const QLCanvasDrawing&)>& scaleOf)
{
    QLPDFCreator creator;
    for (const std::shared_ptr<QLCanvasDrawing>& page : pages) {
        const double scale = scaleOf(*page);
        // The call holds the page by shared pointer, so it lives until drawn, and its content is
        // read only then. The scale is fixed now: at 0.72 a page of 1000 by 750 gets 720 by 540
        // points and still draws in its own units.
        creator.addPage(page->drawingSize() * scale, [page, scale, device](QPainter& painter) {
            painter.scale(scale, scale);
            page->drawPageOnto(painter, device);
        });
    }
    return creator;
}
