/*
 * Gives the view mode tests a lesson with a chosen number of pages, a layer whose answers they
 * script, and a counter of notifications. ViewModeTest resets the shared settings before each test
 * and removes the documents after it; lessonWithPages returns with page 0 active and the edit
 * state current. A test can then hand a FakeEditingLayer to a state, read the commands that reach
 * it, and watch the posts with a PostCounter made before the action.
 */
#pragma once

#include "factory/QLDocumentRenderer.h"
#include "factory/QLFactoryDocument.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/DocumentController.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "shell/QLEditState.h"
#include "shell/QLFullScreenState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLEditingLayer.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLGeneralSettingsManager.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace viewmodes {

// An active layer that answers what the test sets and records the commands it gets.
class FakeEditingLayer : public QLEditingLayer {
public:
    // Questions answered YES; counts answered by countAnswer.
    QSet<QString> yes;
    // One number shared by all the count questions; it is given only for those named in yes.
    qsizetype countAnswer = 0;
    QStringList types;
    QStringList received;
    // Not owned. undoManager returns null until a test sets it.
    platform::UndoManager* undo = nullptr;

    // The question is the method's own name, so a layer with nothing in yes answers no to
    // everything.
    bool answer(const char* question) const { return yes.contains(QLatin1String(question)); }
    // Needs both parts: with countSelectedAvailableObjects in yes and countAnswer at 3, that
    // question gives 3 and the other counts give 0.
    qsizetype count(const char* question) const { return answer(question) ? countAnswer : 0; }

    bool canCutSelectedElements() const override { return answer("canCutSelectedElements"); }
    bool canDeleteSelectedElements() const override { return answer("canDeleteSelectedElements"); }
    bool selectionNotEmpty() const override { return answer("selectionNotEmpty"); }
    bool hasSingleSelection() const override { return answer("hasSingleSelection"); }
    bool hasSelectedObjects() const override { return answer("hasSelectedObjects"); }
    bool isTextOrLabelShapeSelected() const override { return answer("isTextOrLabelShapeSelected"); }
    bool isTextShapeSelected() const override { return answer("isTextShapeSelected"); }
    bool containsTextShape() const override { return answer("containsTextShape"); }
    qsizetype countOfFirstLevelSelectedObjects() const override { return count("countOfFirstLevelSelectedObjects"); }
    qsizetype countSelectedObjectsForGrouping() const override { return count("countSelectedObjectsForGrouping"); }
    qsizetype countSelectedAvailableObjectsForGrouping() const override
    {
        return count("countSelectedAvailableObjectsForGrouping");
    }
    qsizetype countSelectedAvailableObjects() const override { return count("countSelectedAvailableObjects"); }
    bool isLockAndCloneButtonEnabled() const override { return answer("isLockAndCloneButtonEnabled"); }
    bool isUnLockButtonEnabled() const override { return answer("isUnLockButtonEnabled"); }
    bool isLockButtonEnabled() const override { return answer("isLockButtonEnabled"); }
    bool shouldEnableGroupingOfElements() const override { return answer("shouldEnableGroupingOfElements"); }
    bool canUnGroupElements() const override { return answer("canUnGroupElements"); }
    bool shouldEnableOrderingOfElements() const override { return answer("shouldEnableOrderingOfElements"); }
    bool reflectionControlStatus() const override { return answer("reflectionControlStatus"); }
    QStringList pasteboardTypes() const override { return types; }
    platform::UndoManager* undoManager() const override { return undo; }

    // Commands are noted and not carried out, so the answers stay the same afterwards:
    // selectionNotEmpty is still true after deselectAll if yes names it.
    void perform(const QString& command) override { received << command; }
    void pasteInTextField(QWidget*) override { received << QStringLiteral("pasteInTextField"); }
    void performedTextActionForTag(int tag) override { received << QStringLiteral("text %1").arg(tag); }
    void endEditingActiveText() override { received << QStringLiteral("endEditingActiveText"); }
    void setSelectionShouldHideDuringDrag(bool hide) override
    {
        received << QStringLiteral("hideDuringDrag %1").arg(hide);
    }
    void recordSelectionForUndo() override { received << QStringLiteral("recordSelectionForUndo"); }
    void deselectAll() override { received << QStringLiteral("deselectAll"); }
    void commitSelectionUndoWithActionName(const QString& name) override
    {
        received << QStringLiteral("commit %1").arg(name);
    }
};

// Counts the posts of a notification and keeps the last sender and user info.
struct PostCounter {
    // The callback holds this object's address, so a counter must not be copied or moved while it
    // listens.
    explicit PostCounter(const QString& name)
        : token(platform::NotificationCenter::defaultCenter().addObserver(
              name, nullptr, [this](const platform::Notification& note) {
                  ++count;
                  sender = note.sender;
                  userInfo = note.userInfo;
              }))
    {
    }
    int count = 0;
    const void* sender = nullptr;
    QVariantMap userInfo;
    // Declared last, so the values above are set before the observer is registered and the token
    // is destroyed before they are.
    platform::ObserverToken token;
};

// A lesson window of that many pages, the first active, whose factory makes new pages.
class ViewModeTest : public testing::Test {
protected:
    void SetUp() override { QLGeneralSettingsManager::sharedManager().reset(); }
    void TearDown() override
    {
        // The provider goes first because it holds a bare pointer to the lesson, and the documents
        // are removed next.
        QLFactoryDocument::setCurrentDocumentProvider({});
        platform::DocumentController::sharedDocumentController().removeAllDocuments();
    }

    QLUDocument* lessonWithPages(int pages)
    {
        QLUDocument* lesson = QLUDocument::newDocument();
        // Set before any page is inserted, so that the factory already has this lesson as its
        // current document. A second lesson takes the provider over from the first.
        QLFactoryDocument::setCurrentDocumentProvider([lesson]() -> QLFactoryDocument* { return lesson; });
        // A new document already has its first page, so the loop adds one page fewer than asked:
        // for 3 it inserts at 1 and 2, for 1 nothing.
        for (int index = 1; index < pages; ++index)
            lesson->canvasRenderer()->insertPageAtIndex(index);
        QLDocumentRenderer* renderer = lesson->canvasRenderer();
        // Done after the insertions, so page 0 is active whatever they made active.
        renderer->setActiveCanvasPage(renderer->pageAtIndex(0));
        lesson->stateMachine()->setCurrentState(lesson->stateMachine()->editState());
        return lesson;
    }
};

}  // namespace viewmodes
