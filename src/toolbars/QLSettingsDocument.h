#pragma once

class QLDocumentSettings;
class QWidget;

// What a lesson's settings tabs ask of their lesson: the lesson-wide page settings, which
// the document tab edits, and applying them to the pages.
class QLSettingsDocument {
public:
    virtual ~QLSettingsDocument() = default;
    virtual QLDocumentSettings& documentSettings() = 0;
    virtual void applyDocumentSettings(QWidget* sender) = 0;
};
