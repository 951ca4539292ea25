#pragma once

#include <QString>

// Posted by a lesson's style setters on the default centre, the lesson's canvas document as
// sender and, as a pointer (void*), under kCurrentDocumentKey, so that observers can ignore
// other lessons' changes.
inline const QString kStrokeColorDidChanged = QStringLiteral("StrokeColorDidChanged");
inline const QString kFillColorDidChanged = QStringLiteral("FillColorDidChanged");
inline const QString kTextStrokeColorDidChanged = QStringLiteral("TextStrokeColorDidChanged");
inline const QString kTextFillColorDidChanged = QStringLiteral("TextFillColorDidChanged");
inline const QString kStrokeWodthDidChanged = QStringLiteral("StrokeWodthDidChanged");
inline const QString kCurrentFontSizeDidChangeNotification = QStringLiteral("CurrentFontSizeDidChangeNotification");
inline const QString kCurrentFontNameDidChangeNotification = QStringLiteral("CurrentFontNameDidChangeNotification");
inline const QString kCurrentOpacityDidChangeNotification = QStringLiteral("CurrentOpacityDidChangeNotification");
inline const QString kCurrentDocumentKey = QStringLiteral("CurrentDocument");
