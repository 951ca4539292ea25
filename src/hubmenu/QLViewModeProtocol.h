#pragma once

// What the main menu panel asks the lesson document before it offers a view mode.
class QLViewModeProtocol {
public:
    virtual ~QLViewModeProtocol() = default;

    // NO in storyboard and split screen, YES in edit, else whether the side panel is shown.
    virtual bool isEditStateActive() const = 0;
    virtual bool shouldEnableSplitModeState() const = 0;
    virtual bool shouldEnableStoryBoardModeState() const = 0;
    virtual bool shouldEnableSidePanelState() const = 0;
    // YES while the lesson has unsaved changes.
    virtual bool isDocumentEdited() const = 0;
};
