#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// Collects page images and writes them as a PDF file, one image per PDF page, each page
// the size of its image in points. A page is either an image held from the start or one
// made when its turn comes, so that a long lesson keeps one page image at a time.
class QLPDFCreator {
public:
    using PageImage = std::function<QImage()>;

    QLPDFCreator() = default;
    // A null image raises "Image not found".
    explicit QLPDFCreator(const QList<QImage>& images);

    // A null image raises "Image not found".
    void addImage(const QImage& image);
    // The image is made when the page is written; one that comes out null is skipped.
    void addImage(PageImage makeImage);
    qsizetype pageCount() const { return mPages.size(); }
    // An index not below the page count raises "Attempt to remove a page that does not exist".
    void removePageAtIndex(qsizetype index);
    void removeAllPages();

    // Writes the file through a temporary file beside it, so that a failure leaves the old
    // file as it was; an empty path raises. True when the file was written.
    bool savePDFToLocation(const QString& location);

    // Draws every page on its own sheet of the device, centred, as large as the sheet's
    // paint area allows, turned a quarter when the page and the sheet differ in
    // orientation. False when the device cannot be painted on.
    bool drawPagesOnto(QPagedPaintDevice& device);

private:
    QList<PageImage> mPages;
};

// The image on white, without an alpha channel: how a page looks on paper.
QImage opaquePageImage(const QImage& image);
