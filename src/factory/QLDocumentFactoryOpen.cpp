// The open road: a lesson, template or IWB file into canvas pages.

#include "factory/QLDocumentFactory.h"

#include "canvas/QLCanvasDrawing.h"
#include "cff/QLCFFFileHandler.h"
#include "factory/QLBackgroundConversion.h"
#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"
#include "factory/QLPageFactory.h"
#include "fileformat/QLXMLManager.h"
#include "model/QLBackgroundImage.h"
#include "model/QLListedObjects.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "platform/StringConvert.h"

namespace {

QLReadModel readModel(const QLDocumentFactory& factory, const QString& path, int fileType)
{
    const QString folder = factory.pathForCurrentDocument();
    if (folder.isEmpty())
        return {nullptr, QLPackageReadOutcome::workFolderRefused};
    if (fileType == QLDocumentFactory::kLesson || fileType == QLDocumentFactory::kTemplate) {
        QLPackageReading reading =
            QLXMLManager::readQLNXFileCreateDocument(platform::toStdString(path), platform::toStdString(folder));
        if (!reading.document)
            return {nullptr, reading.outcome};
        return {std::move(reading.document), std::nullopt};
    }
    if (fileType == QLDocumentFactory::kIWBFile)
        return {std::unique_ptr<QLDocument>(QLCFFFileHandler::openCFFFile(
                    platform::toStdString(path), platform::toStdString(factory.pathForCurrentDocumentTempIWBFolder()),
                    platform::toStdString(folder))),
                std::nullopt};
    return {};
}

void readDocumentBackground(const QLBackgroundImage& image, QLDocumentSettings& settings)
{
    const QLBackgroundSetting setting = backgroundSettingFromModel(image);
    settings.setDocumentBackgroundImagePath(setting.path);
    settings.setDocumentImageStretchOptions(setting.stretchOptions);
    settings.setDocumentBackgroundImagePosition(setting.position);
}

}  // namespace

std::unique_ptr<QLDocumentRenderer> QLDocumentFactory::rendererForFileAtFilepath(const QString& path,
                                                                                 int fileType) const
{
    return openFileAtFilepath(path, fileType).renderer;
}

QLOpenedFile QLDocumentFactory::openFileAtFilepath(const QString& path, int fileType) const
{
    return pagesOfModel(readFileModel(path, fileType), fileType);
}

QLReadModel QLDocumentFactory::readFileModel(const QString& path, int fileType) const
{
    return readModel(*this, path, fileType);
}

QLOpenedFile QLDocumentFactory::pagesOfModel(QLReadModel read, int fileType) const
{
    const std::unique_ptr<QLDocument> model = std::move(read.document);
    if (!model || !model->getQuillora())
        return {nullptr, read.failure};
    const QLQuillora& root = *model->getQuillora();
    QLDocumentSettings& settings = mCurrentDocument->documentSettings();
    const QLBackgroundImage* documentBackground = root.documentBackgroundImage();
    if (documentBackground != nullptr)
        readDocumentBackground(*documentBackground, settings);
    mCurrentDocument->setIsDocumentBackgroundSet(documentBackground != nullptr);

    // A page of an IWB file, or one whose thumbnail did not come with the package, shows
    // a rendered one. The package's files are decoded when first shown.
    const bool thumbnailsInPackage = fileType != kIWBFile;
    const QString thumbnails = thumbnailsInPackage ? pathForCurrentDocumentThumbnails() : QString();
    auto renderer = std::make_unique<QLDocumentRenderer>();
    for (QLPage* modelPage : *root.pageset()->getPageList()) {
        if (modelPage == nullptr)
            continue;
        const QLCanvasPageRef page = QLPageFactory::canvasDrawingForPage(*modelPage, pointPlacementFor(fileType));
        if (documentBackground != nullptr) {
            page->setBackgroundImagePath(settings.documentBackgroundImagePath());
            page->setImageStretchOptions(settings.documentImageStretchOptions());
            page->setBackgroundImagePosition(settings.documentBackgroundImagePosition());
        }
        QLPageFactory::applyPageProperties(*modelPage, *page);
        // Converted: the page's objects leave the model now, so that the lesson is not
        // held twice whole while it opens.
        deleteListedObjects(*modelPage->elementContainer());
        modelPage->deleteAllElements();
        page->setDocument(mCurrentDocument);
        settings.setDocumentPageSize(page->drawingSize());
        settings.setDocumentPageOrientation(page->pageOrientation());
        // Only the first page is activated, once they are all in.
        renderer->insertPages({page}, {renderer->pageCount()});
        page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
        if (!thumbnailsInPackage || !takeThumbnailFile(*page, thumbnails))
            page->createThumbNailImage();
    }
    if (renderer->pageCount() > 0)
        renderer->setActiveCanvasPage(renderer->pageAtIndex(0));
    return {std::move(renderer), std::nullopt};
}
