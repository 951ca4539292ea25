#pragma once

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentSettings.h"
#include "toolbars/QLSettingsDocument.h"

// A lesson for the settings tabs: its lesson-wide settings (stretch 1 and the centre, as
// a new lesson has them), one page, and counts of the applies.
class FakeSettingsLesson : public QLSettingsDocument {
public:
    FakeSettingsLesson()
    {
        settings.setDocumentImageStretchOptions(1);
        settings.setDocumentBackgroundImagePosition(4);
    }
    QLDocumentSettings& documentSettings() override { return settings; }
    void applyDocumentSettings(QWidget*) override { ++applied; }
    QLCanvasDrawing* activeSettingsPage() override { return &page; }
    void applyPageSettings(QWidget*) override { ++pageApplied; }

    QLDocumentSettings settings;
    QLCanvasDrawing page;
    int applied = 0;
    int pageApplied = 0;
};
