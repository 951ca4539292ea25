#include "toolbars/QLAcceleratorPanelMaker.h"

#include "canvas/QLCanvasDocument.h"
#include "toolbars/QLAcceleratorPanels.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLAcceleratorListController.h"

namespace {

// A palette for the canvas, working on the page's lesson as the toolbars know it.
template <class Controller>
class Palette : public QLAcceleratorPalette {
public:
    void setDocument(QLCanvasDocument* document) override
    {
        mController.setDocument(dynamic_cast<QLToolbarDocument*>(document));
    }
    void initializeUIControls() override { mController.initializeUIControls(); }
    QWidget* view() const override { return mController.view(); }
    void stopPolling() override { mController.stopPolling(); }

private:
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
        return std::make_unique<Palette<QLTextAcceleratorVC>>();
    case QLAcceleratorPalette::kCommon:
        return std::make_unique<Palette<QLCommonAcceleratorVC>>();
    case QLAcceleratorPalette::kDrawing:
        break;
    }
    return std::make_unique<Palette<QLDrawingAcceleratorVC>>();
}

void QLAcceleratorPanelMaker::registerWithCanvas()
{
    static QLAcceleratorPanelMaker maker;
    QLAcceleratorMaker::setShared(&maker);
}
