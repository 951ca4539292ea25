// Canvas pages from model pages and back: the page's own properties.

#include "factory/QLPageFactory.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "factory/QLBackgroundConversion.h"
#include "factory/QLDocumentRenderer.h"
#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"
#include "factory/QLStandardTools.h"
#include "geometry/ColorAdditions.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLPage.h"
#include "model/QLSize.h"
#include "model/QLStringConversion.h"
#include "model/QLWordWallet.h"
#include "platform/StringConvert.h"

namespace {

// Converts the model's background once and copies its three parts to the drawing.
// modelPageForDrawing does the reverse through setModelBackground.
void setBackgroundFromModel(const QLBackgroundImage& image, QLCanvasDrawing& drawing)
{
    const QLBackgroundSetting setting = backgroundSettingFromModel(image);
    drawing.setBackgroundImagePath(setting.path);
    drawing.setImageStretchOptions(setting.stretchOptions);
    drawing.setBackgroundImagePosition(setting.position);
}

}  // namespace

// Common start of new and loaded pages: a drawing with one tool layer, which is also the active
// one.
std::shared_ptr<QLCanvasDrawing> QLPageFactory::pageWithToolLayer(QSizeF size)
{
    registerStandardTools();
    auto drawing = QLCanvasDrawing::create(size);
    drawing->setMargins(5.0f, 5.0f, 5.0f, 5.0f);
    auto layer = drawing->addNewLayer<QLElementDrawingToolLayer>();
    // canvasDrawingForPage fetches this layer again with activeLayerOfClass and uses it unchecked,
    // so the layer must be active before the drawing is returned.
    drawing->setActiveLayer(layer.get());
    layer->setAutomaticallyRevertsToSelectionTool(true);
    return drawing;
}

// Builds the objects only. The drawing has size 0 by 0, and its ID, size, colour and background
// are left to applyPageProperties.
std::shared_ptr<QLCanvasDrawing> QLPageFactory::canvasDrawingForPage(const QLPage& page, QLPointPlacement placement)
{
    // A named local, so that it lasts until the function returns and covers all the parsing and
    // adding below; a bare temporary would end at once.
    const QLDrawableElement::SilentBuild silent;
    auto drawing = pageWithToolLayer(QSizeF(0, 0));
    auto* layer = drawing->activeLayerOfClass<QLElementDrawingToolLayer>();
    // Objects are added in the order of the model's container. Null entries are skipped, and so is
    // an element for which parseElement gives null, such as a picture that cannot be read.
    for (QLElement* element : *page.elementContainer())
        if (element != nullptr)
            if (auto object = parseElement(*element, nullptr, QRectF(), placement))
                layer->addObject(object);
    return drawing;
}

// Copies what the model page has. A missing size, colour or word wallet leaves that part of the
// drawing untouched, but the background flag is set either way.
void QLPageFactory::applyPageProperties(const QLPage& page, QLCanvasDrawing& drawing)
{
    drawing.setPageID(platform::toQString(page.idElement()->value()));
    if (const QLSize* size = page.pageSize()) {
        const float width = fromString<float>(size->width()->characters());
        const float height = fromString<float>(size->height()->characters());
        drawing.setDrawingSize(QSizeF(width, height));
        // Orientation is worked out from the size: 768 by 1024 gives 1, while 1024 by 768 and a
        // square page give 0.
        drawing.setPageOrientation(height > width ? 1 : 0);
    }
    if (const QLColor* colour = page.pageColor())
        drawing.setPaperColour(colorWithHexColorString(platform::toQString(colour->color())));
    // modelPageForDrawing writes a background only if this flag is set, so a page without one must
    // clear it.
    if (const QLBackgroundImage* background = page.backgroundImage()) {
        setBackgroundFromModel(*background, drawing);
        drawing.setIsPageBackgroundSet(true);
    } else {
        drawing.setIsPageBackgroundSet(false);
    }
    if (const QLWordWallet* wallet = page.wordwalletElement())
        for (const QLWord* word : *wallet->wordContainer())
            if (word != nullptr)
                drawing.addToClozeList(platform::toQString(word->textElement()->text()));
}

// Writes the page's own properties and cloze words. The objects on the drawing are not added here.
std::unique_ptr<QLPage> QLPageFactory::modelPageForDrawing(const QLCanvasDrawing& drawing, const std::string& name,
                                                           bool withBackground)
{
    auto page = std::make_unique<QLPage>(name);
    page->idElement()->setValue(platform::toStdString(drawing.pageID()));
    // Narrowed to float because applyPageProperties reads the text back as float.
    const std::string width = toString(float(drawing.drawingSize().width()));
    const std::string height = toString(float(drawing.drawingSize().height()));
    // No orientation is written beside the size; the reader derives it from width and height.
    page->setPageSize(new QLSize(width, width, height, height));
    page->setPageColor(hexString(drawing.paperColour()).toStdString());
    // Both must agree: the caller asks for the background and the page has one of its own.
    if (withBackground && drawing.isPageBackgroundSet()) {
        QLBackgroundImage background;
        setModelBackground({drawing.backgroundImagePath(), drawing.imageStretchOptions(),
                            drawing.backgroundImagePosition()},
                           background);
        page->setBackgroundImage(&background);
    }
    // One new word per cloze item, in list order, handed to the wallet. applyPageProperties reads
    // them back from its word container.
    for (const QString& text : *drawing.clozeToolItems()) {
        auto* word = new QLWord();
        word->textElement()->setText(platform::toStdString(text));
        page->wordwalletElement()->setCurrentWordElement(word);
    }
    return page;
}

// Makes an empty page from the current document's settings, or returns null when there is no
// current document.
std::shared_ptr<QLCanvasDrawing> QLPageFactory::newPage()
{
    QLFactoryDocument* document = QLFactoryDocument::currentDocument();
    if (document == nullptr)
        return nullptr;
    const QLDocumentSettings& settings = document->documentSettings();
    auto drawing = pageWithToolLayer(settings.documentPageSize());
    // Taken from the settings, not compared from width and height as for a loaded page.
    drawing->setPageOrientation(settings.documentPageOrientation());
    // This background belongs to the document; setIsPageBackgroundSet, the page's own flag, is not
    // called here.
    if (document->isDocumentBackgroundSet()) {
        drawing->setBackgroundImagePath(settings.documentBackgroundImagePath());
        drawing->setBackgroundImagePosition(settings.documentBackgroundImagePosition());
        drawing->setImageStretchOptions(settings.documentImageStretchOptions());
    }
    drawing->setPaperColour(settings.documentBackgroundColor());
    // A fresh ID for each new page, whereas a loaded page takes its ID from the model.
    drawing->setPageID(platform::uuidString());
    drawing->setDocument(document);
    // Comes after size, background and paper colour, so that the thumbnail can show them.
    drawing->createThumbNailImage();
    drawing->setUndoManager(QLDocumentRenderer::newPageUndoManager());
    return drawing;
}
