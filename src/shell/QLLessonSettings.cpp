/*
 * Runs a lesson's settings window and carries its settings over to the pages. displaySettingsView
 * fills the tabs and shows them in a modal dialog; the tabs call back through
 * applyDocumentSettings for the whole lesson or applyPageSettings for the active page. A
 * lesson-wide apply changes the pages at once but queues their thumbnails, which
 * makeNextPendingThumbnail works off in short turns of the event loop. That queue and the delayed
 * call's key are the state that ties one turn to the next.
 */
#include "shell/QLLessonSettings.h"

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/Delayed.h"
#include "platform/gui/Color.h"
#include "platform/gui/Modal.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLDialogGeneralSettingsViewController.h"
#include "toolbars/QLDocumentSettingsViewController.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsViewController.h"
#include "toolbars/QLPageSettingsViewController.h"
#include "toolbars/QLResourceManager.h"
#include "toolbars/QLSettingsViewController.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"

#include <QElapsedTimer>

namespace {

// The key names the pending thumbnail turn, so a new apply can cancel just that and leave this
// object's other delayed calls alone.
const QString kDocumentThumbnails = QStringLiteral("documentSettingsThumbnails");
const QString kPageSettingsProgressBar = QStringLiteral("pageSettingsProgressBar");
constexpr double kPageSettingsProgressBarDelay = 0.1;
constexpr qint64 kThumbnailMillisecondsPerTurn = 16;

}  // namespace

QLLessonSettings::QLLessonSettings(QLUDocument& lesson) : mLesson(lesson) {}

QLLessonSettings::~QLLessonSettings()
{
    // The delayed calls capture this object, so none may fire once it is gone.
    platform::cancelDelayed(this);
}

QLDocumentSettings& QLLessonSettings::documentSettings()
{
    return mLesson.documentSettings();
}

// The controller stays owned here and is reused, so callers must not delete it or keep it longer
// than this object.
QLSettingsViewController* QLLessonSettings::settingsViewController()
{
    if (mSettingsViewController == nullptr)
        mSettingsViewController = std::make_unique<QLSettingsViewController>(this);
    return mSettingsViewController.get();
}

void QLLessonSettings::displaySettingsView()
{
    QLSettingsViewController& settings = *settingsViewController();
    if (mSettingsDialogController == nullptr)
        mSettingsDialogController = std::make_unique<QLDialogController>();
    mSettingsDialogController->setContent(settings.view());
    mSettingsDialogController->setTitle(QLResourceManager::sharedResourceManager().getLocalizedStringForKey(
        QStringLiteral("QUILLORA_GENERAL_SETTINGS_TITLE")));
    // The tab controllers live on between openings, so each is filled again here; otherwise it
    // could show values from the last time.
    settings.generalSettingsViewController()->setInitialValues();
    settings.multimediaSettingsViewController()->setInitialValues();
    settings.pageSettingsViewController()->setInitialValues();
    settings.documentSettingsViewController()->setInitialValuesForDocument();
    settings.showDocumentSettings();
    // Comes last, so the content, title and values are in place before the window goes up.
    platform::runModal(mSettingsDialogController->window());
}

void QLLessonSettings::applyDocumentSettings(QWidget*)
{
    QLDocumentRenderer* renderer = mLesson.canvasRenderer();
    // Left before the progress bar is shown, since no later turn would come to hide it.
    if (renderer == nullptr)
        return;
    mLesson.lessonWindow().showProgressBar();
    const QLDocumentSettings& lesson = mLesson.documentSettings();
    // Weak references let a page be deleted while its thumbnail is still waiting.
    std::deque<std::weak_ptr<QLCanvasDrawing>> pending;
    for (const QLCanvasPageRef& page : renderer->canvasList()) {
        // Here and below a value is written only where it differs from the page's own.
        if (page->drawingSize() != lesson.documentPageSize())
            page->setDrawingSize(lesson.documentPageSize());
        if (page->pageOrientation() != lesson.documentPageOrientation())
            page->setPageOrientation(lesson.documentPageOrientation());
        // applyPageSettings sets this flag when a page gets an image of its own; such a page still
        // takes the lesson's size and orientation but keeps its background.
        if (!page->isPageBackgroundSet()) {
            if (!(page->paperColour() == lesson.documentBackgroundColor()))
                page->setPaperColour(lesson.documentBackgroundColor());
            if (page->imageStretchOptions() != lesson.documentImageStretchOptions())
                page->setImageStretchOptions(lesson.documentImageStretchOptions());
            if (page->backgroundImagePosition() != lesson.documentBackgroundImagePosition())
                page->setBackgroundImagePosition(lesson.documentBackgroundImagePosition());
            if (page->backgroundImagePath() != lesson.documentBackgroundImagePath())
                page->setBackgroundImagePath(lesson.documentBackgroundImagePath());
        }
        // The last page decides.
        mLesson.setIsDocumentBackgroundSet(!page->backgroundImagePath().isEmpty());
        page->setNeedsDisplay(true);
        pending.push_back(page);
    }
    // A second apply starts over.
    mPendingThumbnails = std::move(pending);
    // Without this, the turn of an earlier apply would run beside the new one and both would work
    // on the same queue.
    platform::cancelDelayed(this, kDocumentThumbnails);
    // Scheduled even when there are no pages: the callback then finds the queue empty and hides
    // the progress bar.
    platform::performAfter(this, kDocumentThumbnails, 0, [this] { makeNextPendingThumbnail(); });
    mLesson.updateChangeCount(platform::Document::kChangeDone);
}

QLCanvasDrawing* QLLessonSettings::activeSettingsPage()
{
    QLDocumentRenderer* renderer = mLesson.canvasRenderer();
    // The raw pointer does not keep the page alive, so it is meant for use at once and not for
    // storing.
    return renderer != nullptr ? renderer->activeCanvasPage().get() : nullptr;
}

void QLLessonSettings::applyPageSettings(QWidget*)
{
    QLCanvasDrawing* page = activeSettingsPage();
    if (page == nullptr)
        return;
    const QLPageSettingsViewController& tab = *settingsViewController()->pageSettingsViewController();
    // The flag follows the path: choosing an image gives the page a background of its own, and
    // clearing the path gives that up, so the next applyDocumentSettings hands it the lesson's
    // background again.
    if (page->backgroundImagePath() != tab.backgroundImagePath()) {
        page->setBackgroundImagePath(tab.backgroundImagePath());
        page->setIsPageBackgroundSet(!tab.backgroundImagePath().isEmpty());
    }
    if (page->backgroundImagePosition() != tab.backgroundImagePosition())
        page->setBackgroundImagePosition(tab.backgroundImagePosition());
    if (page->imageStretchOptions() != tab.imageStretchOptions())
        page->setImageStretchOptions(tab.imageStretchOptions());
    if (!(page->paperColour() == tab.backgroundColor()))
        page->setPaperColour(tab.backgroundColor());
    // Made after the last background value is written, so the thumbnail is taken from the new
    // look. With a single page there is no need for the queue.
    page->createThumbNailImage();
    platform::performAfter(this, kPageSettingsProgressBar, kPageSettingsProgressBarDelay, [this] { mLesson.lessonWindow().hideProgressBar(); });
    mLesson.updateChangeCount(platform::Document::kChangeDone);
    page->setNeedsDisplay(true);
}

void QLLessonSettings::makeNextPendingThumbnail()
{
    // Thumbnails for up to one frame's time a turn, so that the window keeps drawing.
    QElapsedTimer turn;
    turn.start();
    // The time is tested before a thumbnail is started, so a slow one can overrun the turn, but at
    // least one page is normally done. At 5 ms each, thumbnails start at 0, 5, 10 and 15 ms, and
    // the test at 20 ms ends the turn after four; ten pages then take three turns.
    while (!mPendingThumbnails.empty() && turn.elapsed() < kThumbnailMillisecondsPerTurn) {
        if (const QLCanvasPageRef page = mPendingThumbnails.front().lock())
            page->createThumbNailImage();
        // Removed whether or not the page still exists, so a deleted page cannot hold up the
        // queue.
        mPendingThumbnails.pop_front();
    }
    if (mPendingThumbnails.empty())
        mLesson.lessonWindow().hideProgressBar();
    else
        platform::performAfter(this, kDocumentThumbnails, 0, [this] { makeNextPendingThumbnail(); });
}

// Writes the lesson's settings only. Existing pages keep their look until applyDocumentSettings
// runs, and no change is counted here.
void QLLessonSettings::resetDocumentSettings()
{
    const QLGeneralSettingsManager& general = QLGeneralSettingsManager::sharedManager();
    QLDocumentSettings& settings = mLesson.documentSettings();
    settings.setDocumentPageSize(general.pageSize());
    settings.setDocumentPageOrientation(general.pageOrientation());
    settings.setDocumentBackgroundImagePath(QString());
    settings.setDocumentImageStretchOptions(1);
    settings.setDocumentBackgroundImagePosition(4);
    settings.setDocumentBackgroundColor(platform::Color::whiteColor());
}
