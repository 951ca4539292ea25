#pragma once

#include "canvas/QLTeachingPanels.h"

// The canvas's teaching panels: the three bank panels, made when first shown, and the word
// wallet. Every panel made follows the lesson last made current.
class QLBankPanelRegistry : public QLTeachingPanelControllers {
public:
    QWidget* preparedPanelView(QLTeachingPanel panel, QLElementDrawingLayer& sender) override;
    void setCurrentDocument(QLCanvasDocument* document) override;
    void documentWillClose(QLCanvasDocument* document) override;
    // Registers the one registry with the canvas.
    static void registerWithCanvas();

private:
    QLCanvasDocument* mDocument = nullptr;
    bool mMade[3] = {};
};
