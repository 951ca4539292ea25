/*
 * Supplies the canvas with its accelerator list and palettes. registerWithCanvas() installs a
 * shared maker; makePalette() then chooses a panel controller by kind and wraps it in a
 * DocumentPalette. That wrapper turns the canvas's document into the toolbars' document and
 * forwards the other calls unchanged.
 */
#include "toolbars/QLAcceleratorPanelMaker.h"

#include "canvas/QLCanvasDocument.h"
#include "toolbars/QLAcceleratorPanels.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLAcceleratorListController.h"

namespace {

// A palette for the canvas, working on the page's lesson as the toolbars know it.
template <class Controller>
class DocumentPalette : public QLAcceleratorPalette {
public:
    explicit DocumentPalette(QLAcceleratorPanelMaker::ToolbarDocumentOf toolbarDocumentOf)
        : mToolbarDocumentOf(std::move(toolbarDocumentOf))
    {
    }
    void setDocument(QLCanvasDocument* document) override
    {
        // A null lesson clears the panel's document without reaching the conversion function, so a
        // custom one need not expect null.
        mController.setDocument(document != nullptr ? mToolbarDocumentOf(document) : nullptr);
    }
    void initializeUIControls() override { mController.initializeUIControls(); }
    QWidget* view() const override { return mController.view(); }
    void stopPolling() override { mController.stopPolling(); }

private:
    QLAcceleratorPanelMaker::ToolbarDocumentOf mToolbarDocumentOf;
    Controller mController;
};

}  // namespace

std::unique_ptr<QLAcceleratorList> QLAcceleratorPanelMaker::makeList()
{
    return std::make_unique<QLAcceleratorListController>();
}

std::unique_ptr<QLAcceleratorPalette> QLAcceleratorPanelMaker::makePalette(QLAcceleratorPalette::Kind kind)
{
    switch (kind) {
    case QLAcceleratorPalette::kText:
        return std::make_unique<DocumentPalette<QLTextAcceleratorVC>>(mToolbarDocumentOf);
    case QLAcceleratorPalette::kCommon:
        return std::make_unique<DocumentPalette<QLCommonAcceleratorVC>>(mToolbarDocumentOf);
    case QLAcceleratorPalette::kDrawing:
        break;
    }
    // kDrawing arrives here through its break, as would a kind the switch does not list, so the
    // caller gets a palette in either case.
    return std::make_unique<DocumentPalette<QLDrawingAcceleratorVC>>(mToolbarDocumentOf);
}

void QLAcceleratorPanelMaker::registerWithCanvas(ToolbarDocumentOf toolbarDocumentOf)
{
    if (!toolbarDocumentOf)
        toolbarDocumentOf = [](QLCanvasDocument* lesson) { return dynamic_cast<QLToolbarDocument*>(lesson); };
    static std::unique_ptr<QLAcceleratorPanelMaker> maker;
    auto next = std::make_unique<QLAcceleratorPanelMaker>(std::move(toolbarDocumentOf));
    // The new maker is shared before the assignment below destroys the previous one, so a second
    // registration does not leave the canvas with a deleted maker.
    QLAcceleratorMaker::setShared(next.get());
    maker = std::move(next);
}
