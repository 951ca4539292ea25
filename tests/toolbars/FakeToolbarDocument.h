#pragma once

#include "canvas/QLCanvasDocument.h"
#include "platform/NotificationCenter.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QList>
#include <QMap>
#include <QSet>

// A lesson that records what the toolbars send and answers from tables.
class FakeToolbarDocument : public QLToolbarDocument, public QLCanvasDocument {
public:
    // QLToolbarDocument
    QLCanvasDocument& canvasDocument() override { return *this; }
    bool validateMainToolbarItemWithTag(int tag) override
    {
        questions.append(tag);
        return !disabledTags.contains(tag);
    }
    void performMainToolbarActionForTag(int tag) override { mainActions.append(tag); }
    bool validatePageControl(QAbstractButton* control) override { return !disabledTags.contains(pageTag(control)); }
    void performPageAction(QAbstractButton* control) override { pageActions.append(pageTag(control)); }
    bool isToolbarWithTagActive(int tag) override { return activeTags.contains(tag); }
    void setCurrentDocumentMode(int newMode) override
    {
        mode = newMode;
        platform::NotificationCenter::defaultCenter().post(kDocumentModeChangedNotification,
                                                           static_cast<QLCanvasDocument*>(this));
    }
    void setLockAspectRatio(bool lock) override { lockAspect = lock; }
    void setIsSidePanelFR(bool) override {}
    bool isInInkMode() const override { return false; }
    void setPenAsActiveTool() override { tool = 2002; }
    void setTextAsActiveTool() override { tool = 3003; }
    void setIsDrawingState(bool drawing) override { drawingState = drawing; }
    void setActiveTool(int newTool) override { tool = quint32(newTool); }
    int selectionToolBarItemType() const override { return selectionType; }
    bool isObjectsHasEffect() const override { return hasEffect; }
    QWidget* sidePanelButton() const override { return nullptr; }
    void performDrawingToolbarActionForTag(int tag) override { drawingActions.append(tag); }
    void setPreviousStrokeWidth(int width) override { previousWidth = width; }
    bool validateGeneralPropertiesToolbarWithTag(int tag) override { return !disabledTags.contains(tag); }
    void performGPToolbarActionForTag(int tag) override { propertiesActions.append(tag); }
    double opacity() const override { return opacityValue; }
    void setOpacityValue(double value) override { opacityValue = value; }
    bool validateTextToolbarWithTag(int tag) override { return !disabledTags.contains(tag); }
    void didSelectTextTool(int tag) override { textActions.append(tag); }
    int currentAlignment() const override { return alignment; }

    // QLCanvasDocument
    void updateChangeCount(int) override {}
    int currentDocumentMode() const override { return mode; }
    quint32 activeTool() const override { return tool; }
    void setActiveTool(quint32 newTool) override { tool = newTool; }

    static int pageTag(QAbstractButton* control)
    {
        auto* button = dynamic_cast<QLToolbarButton*>(control);
        return button != nullptr ? button->tag() : -1;
    }

    QSet<int> disabledTags;
    QSet<int> activeTags;
    QList<int> questions;
    QList<int> mainActions;
    QList<int> pageActions;
    QList<int> drawingActions;
    QList<int> propertiesActions;
    QList<int> textActions;
    int mode = 0;
    bool lockAspect = false;
    bool drawingState = false;
    quint32 tool = 50;
    int selectionType = 0;
    bool hasEffect = false;
    int previousWidth = 0;
    double opacityValue = 1.0;
    int alignment = 3014;
};
