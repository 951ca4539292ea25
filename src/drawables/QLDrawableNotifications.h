#pragma once

#include <QString>

// Posted by every refresh of a canvas object, with the object as sender.
inline const QString kQLDrawableDidChangeNotification = QStringLiteral("kQLDrawableDidChangeNotification");
