#pragma once

#include "canvas/QLCanvasNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/Color.h"
#include "toolbars/QLDocumentAttributeNotifications.h"

#include <QString>

#include <optional>

class QAbstractButton;
class QLActionDocument;
class QLCanvasDocument;
class QLMediaServiceAdopter;
class QWidget;

// Posted by the lesson document after every mode change, with the document as sender.
inline const QString kDocumentModeChangedNotification = QStringLiteral("DocumentModeChangedNotification");
// Posted when the floating windows are ordered out, and by the text toolbar for the tools
// that open a bank or wallet of their own: the text drawer's toggle shows closed.
inline const QString kChangeTextToolPopUpButtonImageToClose = QStringLiteral("changeTextToolPopUpButtonImageToClose");
// Posted by a lesson's view-mode state machine after every switch, with the new state as sender.
inline const QString kViewModeStateChangedNotification = QStringLiteral("ApplicationStateChanged");

// The user info that names the lesson an attribute notification is about.
inline QVariantMap documentUserInfo(const QLCanvasDocument* document)
{
    return {{kCurrentDocumentKey, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(document)))}};
}
// Whether the notification is about that lesson.
inline bool isAboutDocument(const platform::Notification& note, const QLCanvasDocument* document)
{
    return document != nullptr && note.userInfo.value(kCurrentDocumentKey).value<void*>() == static_cast<const void*>(document);
}

// What a lesson's toolbars ask of and send to its document. The application's lesson
// document implements it and hands each action and validation question on to the
// current view-mode state, returning its answers unchanged.
class QLToolbarDocument {
public:
    virtual ~QLToolbarDocument() = default;

    // The lesson's active tool, mode and drawing and text attributes. Its address is the
    // sender of the lesson's pages' notifications.
    virtual QLCanvasDocument& canvasDocument() = 0;
    // What the effects toolbar's dialogs work on; null when the lesson has no actions.
    virtual QLActionDocument* actionDocument() { return nullptr; }

    // Main toolbar: tool and edit buttons (tags 50-62) and page controls (63-65).
    virtual bool validateMainToolbarItemWithTag(int tag) = 0;
    virtual void performMainToolbarActionForTag(int tag) = 0;
    // The state may change the control's picture while it answers.
    virtual bool validatePageControl(QAbstractButton* control) = 0;
    virtual void performPageAction(QAbstractButton* control) = 0;
    // Whether the tool of the tag is the chosen one (a button's pressed look).
    virtual bool isToolbarWithTagActive(int tag) = 0;
    // 0 authoring, 1 play; posts kDocumentModeChangedNotification every time.
    virtual void setCurrentDocumentMode(int mode) = 0;
    virtual void setLockAspectRatio(bool lock) = 0;

    // Mode buttons.
    virtual void setIsSidePanelFR(bool isFirstResponder) = 0;
    virtual bool isInInkMode() const = 0;
    // The pen (2002, width 6) or the auto-resizing text tool (3003) becomes the active
    // tool, unless objects are selected.
    virtual void setPenAsActiveTool() = 0;
    virtual void setTextAsActiveTool() = 0;
    virtual void setIsDrawingState(bool drawing) = 0;
    virtual void setActiveTool(int tool) = 0;
    // The OR of the kinds of the active page's selected objects: 1 a drawn shape, 2 text,
    // 4 a widget, 8 an image or other media; 0 without a selection.
    virtual int selectionToolBarItemType() const = 0;
    // Whether a selected object carries an effect.
    virtual bool isObjectsHasEffect() const = 0;
    // The control that leads into the toolbars' keyboard loop; null when there is none.
    virtual QWidget* sidePanelButton() const = 0;

    // Drawing tools.
    virtual void performDrawingToolbarActionForTag(int tag) = 0;
    virtual void setPreviousStrokeWidth(int width) = 0;

    // General properties.
    virtual bool validateGeneralPropertiesToolbarWithTag(int tag) = 0;
    virtual void performGPToolbarActionForTag(int tag) = 0;
    // 0.0 to 1.0.
    virtual double opacity() const = 0;
    virtual void setOpacityValue(double opacity) = 0;
    virtual void setPreviousFillColor(const std::optional<platform::Color>& colour) = 0;
    virtual void setPreviousStrokeColor(const std::optional<platform::Color>& colour) = 0;
    virtual void setPreviousTextFillColor(const std::optional<platform::Color>& colour) = 0;
    virtual void setPreviousTextStrokeColor(const std::optional<platform::Color>& colour) = 0;
    // The eye dropper waits for a colour for the control (1 fill, 0 stroke).
    virtual void setIsEyeDropperSelected(bool selected) = 0;
    virtual void setSelectedEyeDropperForControl(int control) = 0;
    // What the selection is for the colour pickers: 0 nothing selected, 2 only text
    // (groups looked into), 1 anything else.
    virtual int selectionColourKind() const = 0;

    // Widgets and multimedia: the lesson's widget bank and media bank searches (null while
    // there is none), and a chosen item put on the active page, where its layer places it.
    virtual QLMediaServiceAdopter* widgetServiceAdopter() = 0;
    virtual QLMediaServiceAdopter* multimediaServiceAdopter() = 0;
    virtual void addWidgetMedia(const QVariantMap& mediaInfo) = 0;
    // A file from disk put on the active page (not into a media bank).
    virtual void addFile(const QString& path) = 0;
    // Whether the lesson shows its storyboard view mode.
    virtual bool isStoryBoardState() const = 0;
    // The lesson's window; null before it is made.
    virtual QWidget* documentWindow() const = 0;
    // Whether the lesson may close now; off while a recording of it is converted.
    virtual bool canCloseDocument() const = 0;
    virtual void setCanCloseDocument(bool canClose) = 0;

    // Text.
    virtual bool validateTextToolbarWithTag(int tag) = 0;
    virtual void didSelectTextTool(int tag) = 0;
    // The text-toolbar tag of the alignment for new text (3014-3017).
    virtual int currentAlignment() const = 0;
};
