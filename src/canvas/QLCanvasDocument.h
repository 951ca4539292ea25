#pragma once

#include "canvas/QLDrawingView.h"
#include "drawables/QLTextDocumentState.h"
#include "platform/gui/Color.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class QKeyEvent;
class QLDrawableElement;
class QLDrawingView;
class QPrinter;

// What a page asks of the lesson document that shows it, its text state included. The
// application shell's document implements it; the answers here are those of a document with no state.
class QLCanvasDocument : public QLTextDocumentState {
public:
    // Change kinds of updateChangeCount.
    static constexpr int kChangeDone = 0;
    // Secondary toolbars (currentToolbarIdentifier).
    static constexpr int kTextToolbar = 2;
    static constexpr int kWidgetToolbar = 4;
    static constexpr int kMultimediaToolbar = 5;
    // Document modes (currentDocumentMode).
    static constexpr int kAuthoringMode = 0;
    static constexpr int kPlayMode = 1;
    // The select tool, and the tool of play mode.
    static constexpr quint32 kSelectTool = 50;
    static constexpr quint32 kPlayTool = 51;

    virtual ~QLCanvasDocument() = default;

    virtual void updateChangeCount(int change) = 0;
    // 0 authoring, 1 play.
    virtual int currentDocumentMode() const { return 0; }
    virtual void setCurrentDocumentMode(int) {}
    virtual bool lockAspectRatio() const { return false; }
    // A drawing tool chosen on the drawing toolbar is active.
    virtual bool isDrawingState() const { return false; }

    // Tools (activeTool is part of the text state).
    // A pen, highlighter or eraser (2002-2010) is active.
    virtual bool isActiveToolFreehand() const
    {
        const quint32 tool = activeTool();
        return tool >= 2002 && tool <= 2010;
    }
    // NO while the hand or a text-reading tool is active.
    virtual bool shouldSelectShape() const { return true; }
    // A pen stroke is being drawn.
    virtual bool isFreehandDrawing() const { return false; }
    virtual void setIsFreehandDrawing(bool) {}
    // 1 drawing tools, 2 text, 3 effects, 4 widgets, 5 multimedia.
    virtual int currentToolbarIdentifier() const { return 1; }
    // The canvas view whose page is active; null when none.
    virtual QLDrawingView* activeCanvasView() const { return nullptr; }
    // The active canvas view's zoom times its superview's; 1 without a view or when that is 0.
    virtual double canvasZoomScale() const
    {
        const QLDrawingView* view = activeCanvasView();
        const double scale = view != nullptr ? view->zoomScale() * view->superviewZoomScale() : 0.0;
        return scale != 0.0 ? scale : 1.0;
    }
    // The view's page becomes the active one (a click on the inactive page of a split screen).
    virtual void switchToActiveCanvasPage(QLDrawingView*) {}
    virtual void setActiveTool(quint32) {}
    // Two pages are shown side by side.
    virtual bool isSplitScreen() const { return false; }
    // The toggle of the last press of a text tool: true when read-with-me is to start.
    virtual bool state() const { return false; }
    // Saves the objects as a content file into the user's media bank.
    virtual void addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>&) {}
    // A key that no selection takes (page turning in the side panel).
    virtual void handleKeyEvent(const QKeyEvent&) {}
    // The settings the lesson prints with; null when it has none.
    virtual const QPrinter* printInfo() const { return nullptr; }

    // The eye dropper: whether it is chosen, for which colour control (0 fill, else stroke),
    // and the colour it read.
    virtual bool isEyeDropperSelected() const { return false; }
    virtual int selectedEyeDropperForControl() const { return 0; }
    virtual void readColorForControl(const platform::Color&, int /*control*/) {}

    // Current and previous style; the setters post the document's style notifications.
    virtual std::optional<platform::Color> fillColor() const { return std::nullopt; }
    virtual void setFillColor(const std::optional<platform::Color>&) {}
    virtual std::optional<platform::Color> strokeColor() const { return std::nullopt; }
    virtual void setStrokeColor(const std::optional<platform::Color>&) {}
    virtual int strokeWidth() const { return 0; }
    virtual void setStrokeWidth(int) {}
    virtual std::optional<platform::Color> previousFillColor() const { return std::nullopt; }
    virtual std::optional<platform::Color> previousStrokeColor() const { return std::nullopt; }
    virtual int previousStrokeWidth() const { return 0; }
    // The previous style, which new objects take; no notifications.
    virtual void setPreviousFillColor(const std::optional<platform::Color>&) {}
    virtual void setPreviousStrokeColor(const std::optional<platform::Color>&) {}
    virtual void setPreviousTextFillColor(const std::optional<platform::Color>&) {}
    virtual void setPreviousTextStrokeColor(const std::optional<platform::Color>&) {}
    virtual void setPreviousStrokeWidth(int) {}
    virtual void setOpacityValue(double) {}

    // Actions of objects: whether the actions carry over to the group (grouping) or to
    // the members (ungrouping); the error of an action that failed with a result.
    virtual bool isApplyActionsToGroupedObjects(bool) { return true; }
    virtual void actionErrorMessage(int, int) {}
    // Opens the effects and actions toolbar's dialog of the action kind for the selection.
    virtual void applyActionToSelectedObjectsWithType(int) {}
    // The action kinds, "BehaviorType" 0 to 9 in order with the kind's localised
    // "BehaviorTitle".
    virtual QList<QVariantMap> getBehaviors() const { return {}; }
};
