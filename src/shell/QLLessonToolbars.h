#pragma once

#include "shell/QLHotKeyCommands.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLControlsDocument.h"

class QLCanvasDrawing;
class QLToolbarButton;
class QLUDocument;

// The lesson as its toolbars, controls and hot keys reach it: the tool presses and the
// validations, handed to the current view-mode state with its answers unchanged, the tool
// toggles, and the questions about the active page's selection. The lesson's own state
// (tool, mode, attributes) stays in the lesson, which the toolbars know as canvasDocument();
// whether the lesson may close is kept here.
class QLLessonToolbars : public QLToolbarDocument, public QLControlsDocument, public QLHotKeyCommands {
public:
    explicit QLLessonToolbars(QLUDocument& lesson) : mLesson(lesson) {}

    // QLToolbarDocument
    QLCanvasDocument& canvasDocument() override;
    QLActionDocument* actionDocument() override;
    bool validateMainToolbarItemWithTag(int tag) override;
    void performMainToolbarActionForTag(int tag) override;
    bool validatePageControl(QAbstractButton* control) override;
    void performPageAction(QAbstractButton* control) override;
    bool isToolbarWithTagActive(int tag) override;
    void setCurrentDocumentMode(int mode) override;
    void setLockAspectRatio(bool lock) override;
    void setIsSidePanelFR(bool isFirstResponder) override;
    bool isInInkMode() const override;
    void setPenAsActiveTool() override;
    void setTextAsActiveTool() override;
    void setIsDrawingState(bool drawing) override;
    void setActiveTool(int tool) override;
    int selectionToolBarItemType() const override;
    bool isObjectsHasEffect() const override;
    QWidget* sidePanelButton() const override;
    // A drawing tool pressed: the toggle of a second press, then the state.
    void performDrawingToolbarActionForTag(int tag) override;
    void setPreviousStrokeWidth(int width) override;
    bool validateGeneralPropertiesToolbarWithTag(int tag) override;
    void performGPToolbarActionForTag(int tag) override;
    double opacity() const override;
    void setOpacityValue(double opacity) override;
    void setPreviousFillColor(const std::optional<platform::Color>& colour) override;
    void setPreviousStrokeColor(const std::optional<platform::Color>& colour) override;
    void setPreviousTextFillColor(const std::optional<platform::Color>& colour) override;
    void setPreviousTextStrokeColor(const std::optional<platform::Color>& colour) override;
    void setIsEyeDropperSelected(bool selected) override;
    void setSelectedEyeDropperForControl(int control) override;
    int selectionColourKind() const override;
    QLMediaServiceAdopter* widgetServiceAdopter() override;
    QLMediaServiceAdopter* multimediaServiceAdopter() override;
    // On the active page, where its layer places it; nothing without one.
    void addWidgetMedia(const QVariantMap& mediaInfo) override;
    void addFile(const QString& path) override;
    bool isStoryBoardState() const override;
    QWidget* documentWindow() const override;
    // False while a recording is being converted.
    bool canCloseDocument() const override { return mCanCloseDocument; }
    void setCanCloseDocument(bool canClose) override { mCanCloseDocument = canClose; }
    bool validateTextToolbarWithTag(int tag) override;
    void didSelectTextTool(int tag) override { didSelectTextTool(nullptr, tag); }
    int currentAlignment() const override;

    // QLControlsDocument
    // The single selection's knob shows the accelerator closed again.
    void acceleratorMenuDismissed() override;
    bool isWidgetToolBarActive() const override;
    void cancelDelayedWindowOrderOut() override;

    // QLHotKeyCommands
    void sendPenToolActionWithPenType(int penTag) override;
    void sendMainToolbarAction(int toolTag) override;
    void sendhubMenuButtonActionForDocument() override;
    void didSelectTextToolWithTag(int textToolTag) override { didSelectTextTool(nullptr, textToolTag); }
    void sendPageActionWithPage(int pageTag) override;

    // A text tool pressed: the toggle of a second press, then the state.
    void didSelectTextTool(QAbstractButton* sender, int tag);
    void showNextPage(QAbstractButton* sender);
    void showPreviousPage(QAbstractButton* sender);

private:
    // The toggle of a drawing or text tool's press: a second press of the active tool turns
    // it off and the select tool on. True when this press turned it off.
    bool toggleToolOnPress(int tag);
    // The main toolbar's button with the tag; null when there is none.
    QLToolbarButton* mainToolbarButtonWithTag(int tag) const;
    // The active page when it may take a tool of the toolbars: none while objects are
    // selected on it.
    QLCanvasDrawing* pageTakingTool() const;

    QLUDocument& mLesson;
    bool mCanCloseDocument = true;
};
