#pragma once

#include "drawables/QLDrawableNotifications.h"

#include <QString>

// Notifications of pages and layers; each value is its own name. The sender is the page
// or the layer.

inline const QString kQLDrawingDidAddLayer = QStringLiteral("kQLDrawingDidAddLayer");
inline const QString kQLDrawingDidRemoveLayer = QStringLiteral("kQLDrawingDidRemoveLayer");
inline const QString kQLDrawingDidReorderLayers = QStringLiteral("kQLDrawingDidReorderLayers");
inline const QString kQLDrawingActiveLayerWillChange = QStringLiteral("kQLDrawingActiveLayerWillChange");
inline const QString kQLDrawingActiveLayerDidChange = QStringLiteral("kQLDrawingActiveLayerDidChange");
inline const QString kQLDrawingWillChangeSize = QStringLiteral("kQLDrawingWillChangeSize");
inline const QString kQLDrawingDidChangeSize = QStringLiteral("kQLDrawingDidChangeSize");
inline const QString kQLDrawingUnitsDidChange = QStringLiteral("kQLDrawingUnitsDidChange");
inline const QString kQLDrawingWillChangeMargins = QStringLiteral("kQLDrawingWillChangeMargins");
inline const QString kQLDrawingDidChangeMargins = QStringLiteral("kQLDrawingDidChangeMargins");

inline const QString kQLDrawingLayerVisibleStateDidChange = QStringLiteral("kQLDrawingLayerVisibleStateDidChange");
inline const QString kQLDrawingLayerLockStateDidChange = QStringLiteral("kQLDrawingLayerLockStateDidChange");
inline const QString kQLLayerDidReorderObjects = QStringLiteral("kQLLayerDidReorderObjects");

// The selection of a page's layer changed (kQLLayerSelectionDidChange, with the objects'
// own notifications). Sender: the page's document (QLCanvasDocument*, null for a page
// shown by no document); no user information.
// A drop in play mode went back to authoring: the main toolbar shows the select tool. No
// sender.
inline const QString kActiveToolDidChangedToSelectToolNotification =
    QStringLiteral("ActiveToolDidChangedToSelectToolNotification");

// The class-wide drawing tool is about to change / changed; the sender is the layer.
inline const QString kQLLayerWillChangeToolNotification = QStringLiteral("kQLLayerWillChangeToolNotification");
inline const QString kQLLayerDidChangeToolNotification = QStringLiteral("kQLLayerDidChangeToolNotification");
// Posted by the toolbars after every main, general-properties and text tool action; the
// tag under "object" of the user information.
inline const QString kToolBarSelectionToolIsChanged = QStringLiteral("ToolBarSlectionToolIsChanged");
// In-place text editing is to end; any sender.
inline const QString kQLEndTextEditing = QStringLiteral("QLEndTextEditing");

// Font panel messages passed on by a layer, with the font panel as sender.
inline const QString kQLChangeFontNotification = QStringLiteral("kQLChangeFontNotification");
inline const QString kQLChangeFontSizeNotification = QStringLiteral("kQLChangeFontSizeNotification");
inline const QString kQLChangeAttributesNotification = QStringLiteral("kQLChangeAttributesNotification");

// Keys of a page's drawing information.
inline const QString kQLDrawingInfoDrawingNumber = QStringLiteral("kQLDrawingInfoDrawingNumber");
inline const QString kQLDrawingInfoDrawingRevision = QStringLiteral("kQLDrawingInfoDrawingRevision");
inline const QString kQLDrawingInfoDraughter = QStringLiteral("kQLDrawingInfoDraughter");
inline const QString kQLDrawingInfoCreationDate = QStringLiteral("kQLDrawingInfoCreationDate");
inline const QString kQLDrawingInfoLastModificationDate = QStringLiteral("kQLDrawingInfoLastModificationDate");
inline const QString kQLDrawingInfoModificationHistory = QStringLiteral("kQLDrawingInfoModificationHistory");
inline const QString kQLDrawingInfoOriginalFilename = QStringLiteral("kQLDrawingInfoOriginalFilename");

// Pasteboard types of canvas objects and pages.
inline const QString kQLDrawableObjectPasteboardType = QStringLiteral("QL_Graphics_Object");
// Command with a key: over a text box the page's view posts it with the key's code under
// "keyCode"; the main window's hot keys post it with the code under "object".
inline const QString kKeyDownCmdBoldItalicUnderline = QStringLiteral("KEYDOWN_CMD_BOLD_ITALIC_UNDERLINE");
