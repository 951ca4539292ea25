#pragma once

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
