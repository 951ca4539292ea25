#pragma once

#include "canvas/QLAcceleratorServices.h"

#include <functional>

class QLToolbarDocument;

// Makes the pages' accelerators from the controls' list windows and the toolbars'
// palettes; registered with the canvas at start-up.
class QLAcceleratorPanelMaker : public QLAcceleratorMaker {
public:
    // The toolbars' side of a page's lesson; by default the lesson itself when it is one.
    using ToolbarDocumentOf = std::function<QLToolbarDocument*(QLCanvasDocument*)>;

    explicit QLAcceleratorPanelMaker(ToolbarDocumentOf toolbarDocumentOf) : mToolbarDocumentOf(std::move(toolbarDocumentOf)) {}
    std::unique_ptr<QLAcceleratorList> makeList() override;
    std::unique_ptr<QLAcceleratorPalette> makePalette(QLAcceleratorPalette::Kind kind) override;

    static void registerWithCanvas(ToolbarDocumentOf toolbarDocumentOf = {});

private:
    ToolbarDocumentOf mToolbarDocumentOf;
};
