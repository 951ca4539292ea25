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

// Turns a lesson, template or IWB file into canvas pages in two halves. The first reads the file
// into a model, using the document's work folder; the second converts that model page by page into
// a renderer. A failed read travels through the same steps as a null model with its reason, and
// comes out at the end as a null renderer. Converting in one go and converting stepwise share the
// same page maker, whose calls run in the order start, next page until none is left, finish. The
// current document must be set, as its settings receive the file's background, page size and
// orientation.
QLReadModel readModel(const QLDocumentFactory& factory, const QString& path, int fileType,
                      const QLReadProgress& progress)
{
    const QString folder = factory.pathForCurrentDocument();
    if (folder.isEmpty())
        return {nullptr, QLPackageReadOutcome::workFolderRefused};
    if (fileType == QLDocumentFactory::kLesson || fileType == QLDocumentFactory::kTemplate) {
        QLPackageReading reading =
            QLXMLManager::readQLNXFileCreateDocument(platform::toStdString(path), platform::toStdString(folder), progress);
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

QLReadModel QLDocumentFactory::readFileModel(const QString& path, int fileType, const QLReadProgress& progress) const
{
    return readModel(*this, path, fileType, progress);
}

QLOpenedFile QLDocumentFactory::pagesOfModel(QLReadModel read, int fileType) const
{
    const std::unique_ptr<PageMaking> making = startPagesOfModel(std::move(read), fileType);
    // After a failed read no pages are left, so the loop is skipped and finish hands on the
    // failure.
    while (making->pagesLeft() > 0)
        making->makeNextPage();
    return making->finish();
}

std::unique_ptr<QLDocumentFactory::PageMaking> QLDocumentFactory::startPagesOfModel(QLReadModel read,
                                                                                    int fileType) const
{
    return std::unique_ptr<PageMaking>(new PageMaking(*this, std::move(read), fileType));
}

QLDocumentFactory::PageMaking::PageMaking(const QLDocumentFactory& factory, QLReadModel read, int fileType)
    : mFactory(factory), mModel(std::move(read.document)), mFailure(read.failure), mFileType(fileType)
{
    // The renderer stays null, which finish takes as the sign of failure. Leaving here also keeps
    // a failed read from touching the current document's settings.
    if (!mModel || !mModel->getQuillora()) {
        mModel.reset();
        return;
    }
    QLFactoryDocument& document = *factory.mCurrentDocument;
    const QLBackgroundImage* documentBackground = mModel->getQuillora()->documentBackgroundImage();
    if (documentBackground != nullptr)
        readDocumentBackground(*documentBackground, document.documentSettings());
    mDocumentBackground = documentBackground != nullptr;
    // Set to false as well, so that a file without a document background does not keep the flag of
    // what was open before.
    document.setIsDocumentBackgroundSet(mDocumentBackground);
    // A page of an IWB file, or one whose thumbnail did not come with the package, shows
    // a rendered one. The package's files are decoded when first shown.
    if (fileType != kIWBFile)
        mThumbnails = factory.pathForCurrentDocumentThumbnails();
    mRenderer = std::make_unique<QLDocumentRenderer>();
}

QLDocumentFactory::PageMaking::~PageMaking() = default;

qsizetype QLDocumentFactory::PageMaking::pagesLeft() const
{
    // Counts list entries, null ones included: with three entries and one taken, two are left.
    return mModel ? mModel->getQuillora()->pageset()->getPageList()->Count() - mNext : 0;
}

void QLDocumentFactory::PageMaking::makeNextPage()
{
    if (pagesLeft() == 0)
        return;
    // The position moves on before the null test, so an empty entry is skipped and the caller's
    // loop still ends.
    QLPage* modelPage = mModel->getQuillora()->pageset()->getPageList()->ElementAtIndex(mNext++);
    if (modelPage == nullptr)
        return;
    QLFactoryDocument* document = mFactory.mCurrentDocument;
    QLDocumentSettings& settings = document->documentSettings();
    const QLCanvasPageRef page = QLPageFactory::canvasDrawingForPage(*modelPage, pointPlacementFor(mFileType));
    // The document background is copied onto the page first; the page's own properties are applied
    // afterwards, so whatever they set stands over it.
    if (mDocumentBackground) {
        page->setBackgroundImagePath(settings.documentBackgroundImagePath());
        page->setImageStretchOptions(settings.documentImageStretchOptions());
        page->setBackgroundImagePosition(settings.documentBackgroundImagePosition());
    }
    QLPageFactory::applyPageProperties(*modelPage, *page);
    // Converted: the page's objects leave the model now, so that the lesson is not
    // held twice whole while it opens.
    deleteListedObjects(*modelPage->elementContainer());
    // Runs after the objects and the page properties have been taken over, since the model page
    // has no elements to read from here on.
    modelPage->deleteAllElements();
    page->setDocument(document);
    // Each page overwrites these two settings, so after the last step they hold the size and
    // orientation of the last page converted.
    settings.setDocumentPageSize(page->drawingSize());
    settings.setDocumentPageOrientation(page->pageOrientation());
    // Only the first page is activated, once they are all in.
    mRenderer->insertPages({page}, {mRenderer->pageCount()});
    page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
    // An IWB page never looks for a file. Rendering comes last, when the page already has its
    // objects, background and document.
    if (mFileType == kIWBFile || !mFactory.takeThumbnailFile(*page, mThumbnails))
        page->createThumbNailImage();
}

QLOpenedFile QLDocumentFactory::PageMaking::finish()
{
    // Meant to be called once: the renderer is moved out below, so a second call would answer
    // null.
    if (!mRenderer)
        return {nullptr, mFailure};
    // A file without pages gives a renderer with none, and then there is nothing to activate.
    if (mRenderer->pageCount() > 0)
        mRenderer->setActiveCanvasPage(mRenderer->pageAtIndex(0));
    mModel.reset();
    return {std::move(mRenderer), std::nullopt};
}
