#pragma once

#include "toolbars/QLSettingsDocument.h"

#include <QObject>

#include <deque>
#include <memory>

class QLDialogController;
class QLSettingsViewController;
class QLUDocument;

// A lesson's settings window and its tabs' side of the lesson: the lesson-wide page
// settings applied to every page, the page tab's background applied to the active page.
class QLLessonSettings : public QObject, public QLSettingsDocument {
public:
    explicit QLLessonSettings(QLUDocument& lesson);
    ~QLLessonSettings() override;

    // Made on first use.
    QLSettingsViewController* settingsViewController();
    // The settings window, opened on its document tab.
    void displaySettingsView();
    // The lesson-wide page settings of a new lesson: the general settings' page size and
    // orientation, white, no image, stretch 1, the centre.
    void resetDocumentSettings();

    QLDocumentSettings& documentSettings() override;
    // Every page takes the lesson's page size and orientation, and each page without a
    // background of its own the lesson's background; the thumbnails are then made on the
    // following turns of the event loop, under the progress bar.
    void applyDocumentSettings(QWidget* sender) override;
    QLCanvasDrawing* activeSettingsPage() override;
    // The active page takes the page tab's background where it differs; a page with an
    // image path has a background of its own.
    void applyPageSettings(QWidget* sender) override;

private:
    // The thumbnails due after a document-settings apply, each made once, for up to a
    // frame's time a turn; after the last the progress bar goes.
    void makeNextPendingThumbnail();

    QLUDocument& mLesson;
    std::unique_ptr<QLSettingsViewController> mSettingsViewController;
    std::unique_ptr<QLDialogController> mSettingsDialogController;
    std::deque<std::weak_ptr<QLCanvasDrawing>> mPendingThumbnails;
};
