#pragma once

#include "canvas/QLAcceleratorServices.h"

// Makes the pages' accelerators from the controls' list windows and the toolbars'
// palettes; registered with the canvas at start-up.
class QLAcceleratorPanelMaker : public QLAcceleratorMaker {
public:
    std::unique_ptr<QLAcceleratorList> makeList() override;
    std::unique_ptr<QLAcceleratorPalette> makePalette(QLAcceleratorPalette::Kind kind) override;

    static void registerWithCanvas();
};
