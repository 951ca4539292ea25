#pragma once

#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QLCanvasDrawing;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QSaveFile;

// Collects pages and writes them as a PDF file, one PDF page each, or draws them onto the
// sheets of a printer. A page is an image, the size of its image in points, or a painter
// call drawing the page in points when its turn comes: what it draws as shapes and text
// stays shapes and text in the PDF, and a long lesson holds no page image at all.
class QLPDFCreator {
public:
    // Draws the page between (0, 0) and its size in points.
    using PagePainter = std::function<void(QPainter&)>;

    QLPDFCreator() = default;
    // A null image raises "Image not found".
    explicit QLPDFCreator(const QList<QImage>& images);

    // A null image raises "Image not found". The image is put on white, as on paper.
    void addImage(const QImage& image);
    // A page of the size in points; one without a positive size is skipped.
    void addPage(QSizeF size, PagePainter paint);
    qsizetype pageCount() const { return mPages.size(); }
    // An index not below the page count raises "Attempt to remove a page that does not exist".
    void removePageAtIndex(qsizetype index);
    void removeAllPages();

    class Drawing;

    // Writes the file through a temporary file beside it, so that a failure leaves the old
    // file as it was; an empty path raises. True when the file was written.
    bool savePDFToLocation(const QString& location);
    // The same page by page; when the temporary file cannot be made, every page fails and
    // errorString says why.
    std::unique_ptr<Drawing> startPDFAtLocation(const QString& location) const;

    // Draws every page on its own sheet of the device, centred in the sheet's paint area at
    // its size in points, made smaller when it does not fit, turned a quarter when the page
    // and the sheet differ in orientation. False when the device cannot be painted on.
    bool drawPagesOnto(QPagedPaintDevice& device);
    // The same page by page.
    std::unique_ptr<Drawing> startDrawingOnto(QPagedPaintDevice& device) const;

private:
    struct Page {
        QSizeF size;
        PagePainter paint;
    };
    QList<Page> mPages;
};

// The creator's pages drawn one at a time, so that long work can show progress and stop
// between two pages. Into a file, nothing reaches the location unless `finish` succeeds.
class QLPDFCreator::Drawing {
public:
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    qsizetype pagesLeft() const { return mPages.size() - mNext; }
    // Draws the next page (pages without a positive size are skipped); false when the
    // device cannot be painted on.
    bool drawNextPage();
    // Ends the document and, for a file, puts it at its location; false when that failed.
    bool finish();
    // Why the file could not be made or put in place.
    QString errorString() const;

private:
    friend class QLPDFCreator;
    Drawing(QList<Page> pages, std::unique_ptr<QSaveFile> file);
    Drawing(QList<Page> pages, QPagedPaintDevice& device);
    void drawOnSheet(const Page& page);

    QList<Page> mPages;
    qsizetype mNext = 0;
    std::unique_ptr<QSaveFile> mFile;
    std::unique_ptr<QPdfWriter> mWriter;
    QPagedPaintDevice* mDevice;
    std::unique_ptr<QPainter> mPainter;
    bool mFailed = false;
};

// The image on white, without an alpha channel: how a page looks on paper.
QImage opaquePageImage(const QImage& image);

// Every page drawn as it is (QLCanvasDrawing::drawPageOnto) at its scale, onto a
// device of the kind, in page order.
QLPDFCreator pdfCreatorOfPages(const QList<std::shared_ptr<QLCanvasDrawing>>& pages, platform::DrawingDevice device,
                               const std::function<double(const QLCanvasDrawing&)>& scaleOf);
