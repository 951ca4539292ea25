/*
 * Gives the action tests a document that records instead of acting, a way to step into modal
 * dialogs, and two small helpers. Calls that actions make on FakeActionDocument end up as short
 * strings in its lists, while chosen actions and effects are passed on to the element layer of the
 * renderer's active page. ModalSteps and RulesRegistration put themselves behind process-wide
 * pointers and clear them on destruction, so one of each should live at a time.
 */
#pragma once

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "effects/QLActionDocument.h"
#include "effects/QLBehavior.h"
#include "factory/QLDocumentRenderer.h"

#include "canvas/QLSelectionEffectRules.h"
#include "canvas/QLSelectionEffects.h"
#include "platform/gui/Modal.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>

#include <functional>

// The lesson the actions run in: a renderer it may show, a file, the canvas view in use and
// the calls it gets. Actions chosen in a dialog go onto the active page's selection.
class FakeActionDocument : public QLActionDocument {
public:
    QLDocumentRenderer* renderer = nullptr;
    QLDrawingView* view = nullptr;
    QString file;
    QStringList calls;
    QStringList openedLessons;
    // The answer given to openLinkedLesson. The path is recorded either way, so a test can
    // simulate a lesson that fails to open.
    bool lessonsOpen = true;
    int actionsSet = 0;
    int mode = 0;
    QLBehaviorController* behaviors = nullptr;
    QLEffectsController* effects = nullptr;

    QLDocumentRenderer* actionRenderer() const override { return renderer; }
    QString actionFilePath() const override { return file; }
    void didSwitchToLinkedPage() override { calls << QStringLiteral("switched"); }
    bool openLinkedLesson(const QString& path) override
    {
        openedLessons << path;
        return lessonsOpen;
    }
    void setCurrentDocumentMode(int mode) override { calls << QStringLiteral("mode %1").arg(mode); }
    void performMainToolbarActionForTag(int tag) override { calls << QStringLiteral("main %1").arg(tag); }
    void sendPenToolActionWithPenType(int tag) override { calls << QStringLiteral("pen %1").arg(tag); }
    void setTextAsActiveTool() override { calls << QStringLiteral("text"); }
    void performDrawingToolbarActionForTag(int tag) override { calls << QStringLiteral("drawing %1").arg(tag); }
    void selectTextToolOfState(int tag) override { calls << QStringLiteral("state %1").arg(tag); }
    void sendTextToolButtonAction(int tag) override { calls << QStringLiteral("text tool %1").arg(tag); }
    void updateCanvasCursor() override { calls << QStringLiteral("cursor"); }
    QLDrawingView* activeCanvasView() const override { return view; }
    // The counter goes up before the page is looked up, so zero means the call was not made at
    // all. Without a renderer, an active page or an element layer, the action is counted and then
    // dropped.
    void setActionForSelectedObjects(const QLBehavior* action) override
    {
        ++actionsSet;
        const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
        if (auto* layer = page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr)
            layer->effects().applyBehaviorToSelectedObjects(action);
    }
    QLBehaviorController* actionsController() const override { return behaviors; }
    QLEffectsController* effectsController() const override { return effects; }
    int currentDocumentMode() const override { return mode; }
    void applyActionToSelectedObjectsWithType(int type) override { calls << QStringLiteral("action dialog %1").arg(type); }
    // Takes the same route to the selection as actions do, but without a counter.
    void setEffectsForSelectedObjects(const QLElementEffect* effect) override
    {
        const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
        if (auto* layer = page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr)
            layer->effects().applyEffectToSelectedObjects(effect);
    }
};

// Runs the step inside each modal run, then stops the run when the step left it going.
class ModalSteps : public platform::ModalResponder {
public:
    ModalSteps() { platform::setModalResponder(this); }
    ~ModalSteps() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        ++runs;
        // The check is needed because calling an empty std::function throws. A run without a step
        // is still counted and stopped.
        if (step)
            step(window);
        // Pressing OK or Cancel in the step may already have ended the run, so it is stopped here
        // only if it is still going. Otherwise a step that presses nothing would leave the test
        // waiting in the dialog.
        if (platform::isRunningModal(window))
            platform::stopModal(window);
    }
    std::function<void(QWidget*)> step;
    int runs = 0;
};

// The selection rules registered while it lives.
struct RulesRegistration {
    // Holds no ownership: the rules must outlive this object, so declare them before it.
    explicit RulesRegistration(QLSelectionEffectRules* rules) { QLSelectionEffectRules::setShared(rules); }
    ~RulesRegistration() { QLSelectionEffectRules::setShared(nullptr); }
};

// Clicks the dialog's button of that name.
inline void press(QWidget* window, const char* name)
{
    // The name is the button's object name, searched for at any depth in the window, and it has to
    // exist there. A disabled button ignores the click.
    QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}
