#pragma once

class QLCanvasDrawing;
class QLDocumentSettings;
class QWidget;

// What a lesson's settings tabs ask of their lesson: the lesson-wide page settings, which
// the document tab edits, the active page, whose background the page tab edits, and
// applying either to the pages.
class QLSettingsDocument {
public:
    virtual ~QLSettingsDocument() = default;
    virtual QLDocumentSettings& documentSettings() = 0;
    virtual void applyDocumentSettings(QWidget* sender) = 0;
    // Null while the lesson has no pages.
    virtual QLCanvasDrawing* activeSettingsPage() = 0;
    virtual void applyPageSettings(QWidget* sender) = 0;
};
