#pragma once

#include "canvas/QLTeachingPanels.h"

class QLDialogFrameController;

// The teaching panels' windows: the interface controls' shared dialog window and the word
// wallet's own.
class QLSharedPanelWindows : public QLPanelWindows {
public:
    QLPanelWindow* windowForPanel(QLTeachingPanel panel) override;
    // Registers the windows with the canvas.
    static void registerWithCanvas();
};
