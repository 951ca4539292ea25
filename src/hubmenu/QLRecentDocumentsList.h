#pragma once

#include <QString>

// The user-defaults key of the recently opened lessons: full paths, the newest last.
inline const QString kRecentDocumentsList = QStringLiteral("Recent documents list");
