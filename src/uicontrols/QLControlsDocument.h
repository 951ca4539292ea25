#pragma once

#include <functional>

// What the controls ask of the front lesson. The application implements it and registers
// where the current one is found; without a lesson there is none and nothing is asked.
class QLControlsDocument {
public:
    virtual ~QLControlsDocument() = default;

    // The context menu of the single selected object is no longer shown.
    virtual void acceleratorMenuDismissed() = 0;
    virtual void setActiveTool(int toolId) = 0;
    // The shown secondary toolbar is the widget toolbar.
    virtual bool isWidgetToolBarActive() const = 0;
    virtual void setIsDrawingState(bool drawing) = 0;
    // Cancels the pending delayed order-out of floating windows, so that a window being
    // opened is not closed by it.
    virtual void cancelDelayedWindowOrderOut() = 0;

    using Provider = std::function<QLControlsDocument*()>;
    // Registered once by the application; an empty provider removes it.
    static void setCurrentDocumentProvider(Provider provider);
    // The front lesson, or nullptr.
    static QLControlsDocument* currentDocument();
};
