#pragma once

#include <QString>

// Posted by a media adapter after an addition whose type already had items; object the
// adapter, "NodePtr" the new item.
inline const QString kMediaAddedNotification = QStringLiteral("MediaAddedNotification");
// Posted by a media adapter before a deleted item is destroyed; object the adapter,
// "NodePtr" the item.
inline const QString kMediaDeletedNotification = QStringLiteral("MediaDeletedNotification");
// Posted, without an object, by an adapter whose lists took another adapter's change, and
// after a cancelled tagging dialog: the strips redisplay.
inline const QString kRefreshListNotification = QStringLiteral("RefreshListNotification");
// Posted, without an object, after an addition that brought a new type, a deletion that
// removed a type's last item, and every retag: the type filters are rebuilt.
inline const QString kUpdateTypesListNotification = QStringLiteral("UpdateTypesListNotification");

inline const QString keyNodePtr = QStringLiteral("NodePtr");
