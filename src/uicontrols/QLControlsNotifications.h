#pragma once

#include "canvas/QLAcceleratorServices.h"
#include "canvas/QLCanvasNotifications.h"

#include <QString>

// Names of the notifications the controls post and observe (default centre unless noted).
inline const QString kQLOrderOutWindow = QStringLiteral("QLOrderOutWindow");
inline const QString kQLFloatingWindowDidOrderOut = QStringLiteral("QLFloatingWindowDidOrderOut");
// userInfo key of "QLFloatingWindowDidOrderOut": the panel (QObject*) that was ordered out.
inline const QString kOrderedOutWindowKey = QStringLiteral("window");
inline const QString kQLWindowOwnerChanged = QStringLiteral("QLWindowOwnerChanged");
inline const QString kHideAcceleratorWindow = QStringLiteral("HideAcceleratorWindow");
inline const QString kLastItemIsSelected = QStringLiteral("lastItemIsSelected");
// userInfo key carrying the boolean of "lastItemIsSelected" and the key code of the key
// notifications (the number that the notification's object carries).
inline const QString kNotificationObjectKey = QStringLiteral("object");
inline const QString kQLMosueHit = QStringLiteral("QLMosueHit");
inline const QString kQLDisableEyeDropper = QStringLiteral("QLDisableEyeDropper");
inline const QString kApplicationReceivedHotkey = QStringLiteral("ApplicationReceivedHotkey");
inline const QString kMainWindowDidBecomeKey = QStringLiteral("MainWindowDidBecomeKey");
// Distributed centre.
inline const QString kShowChildWindows = QStringLiteral("ShowChildWindows");
inline const QString kHideChildWindows = QStringLiteral("HideChildWindows");
inline const QString kShowDock = QStringLiteral("showDock");
inline const QString kHideDock = QStringLiteral("hideDock");
// User defaults.
inline const QString kDockVisibleKey = QStringLiteral("dockVisible");
