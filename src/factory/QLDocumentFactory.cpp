/*
 * Sets up what documents need around their life: a picture service for IWB files, the placement of
 * points by file type, and a new document with one blank page. Temporary files are removed when
 * the factory is destroyed.
 */
#include "factory/QLDocumentFactory.h"

#include "canvas/QLCanvasDrawing.h"
#include "cff/gui/QLCFFImagePictures.h"
#include "factory/QLPageFactory.h"
#include "model/QLUtility.h"

#include <QColor>

namespace {

const QSizeF kNewThumbnailSize(1024, 768);

// IWB files are saved only with a picture service; the platform's serves unless the
// application registered another.
void registerIWBPictures()
{
    // Static because setShared receives its address, which must stay valid after this function
    // returns.
    static QLCFFImagePictures pictures;
    // A service registered before the factory is built is kept.
    if (QLCFFPictures::shared() == nullptr)
        QLCFFPictures::setShared(&pictures);
}

}  // namespace

QLPointPlacement QLDocumentFactory::pointPlacementFor(int fileType)
{
    return fileType == kIWBFile ? QLPointPlacement::onPage : QLPointPlacement::inBox;
}

QLDocumentFactory::QLDocumentFactory()
{
    registerIWBPictures();
}

QLDocumentFactory::~QLDocumentFactory()
{
    removeTemporaryFiles();
}

std::unique_ptr<QLDocumentRenderer> QLDocumentFactory::newRendererWithPageSize(QSizeF size) const
{
    auto renderer = std::make_unique<QLDocumentRenderer>();
    const QLCanvasPageRef page = QLPageFactory::pageWithToolLayer(size);
    page->setPageID(QString::fromStdString(QLUtility::CreateNewUUID()));
    renderer->addCanvasPage(page);
    QImage thumbnail(kNewThumbnailSize.toSize(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled with white before the page gets it;
    // its size is the same for every page size.
    thumbnail.fill(Qt::white);
    page->setThumbNailImage(thumbnail);
    return renderer;
}
