#pragma once

#include <QString>

// Posted by every refresh of a canvas object, with the object as sender.
inline const QString kQLDrawableDidChangeNotification = QStringLiteral("kQLDrawableDidChangeNotification");

// Posted by a page's layer on every change of its selection, with the page's lesson
// document as sender.
inline const QString kQLLayerSelectionDidChange = QStringLiteral("kQLLayerSelectionDidChange");
