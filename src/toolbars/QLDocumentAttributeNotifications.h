#pragma once

#include <QString>

// Posted by a lesson when an attribute of new objects changes, on the default centre. The
// sender is the lesson's canvas document (QLToolbarDocument::canvasDocument()); the user
// info carries the same pointer
// (void*) under kCurrentDocumentKey, so that observers ignore other lessons' changes.
inline const QString kStrokeColorDidChanged = QStringLiteral("StrokeColorDidChanged");
inline const QString kFillColorDidChanged = QStringLiteral("FillColorDidChanged");
inline const QString kTextStrokeColorDidChanged = QStringLiteral("TextStrokeColorDidChanged");
inline const QString kTextFillColorDidChanged = QStringLiteral("TextFillColorDidChanged");
inline const QString kStrokeWodthDidChanged = QStringLiteral("StrokeWodthDidChanged");
inline const QString kCurrentFontSizeDidChangeNotification = QStringLiteral("CurrentFontSizeDidChangeNotification");
inline const QString kCurrentFontNameDidChangeNotification = QStringLiteral("CurrentFontNameDidChangeNotification");
inline const QString kCurrentOpacityDidChangeNotification = QStringLiteral("CurrentOpacityDidChangeNotification");
inline const QString kCurrentDocumentKey = QStringLiteral("CurrentDocument");

// A colour picked with the eye dropper: "SelectedColorInDrawingView" (platform::Color) and
// "ControlForEyeDropper" (0 line, 1 fill), and the lesson under kCurrentDocumentKey.
inline const QString kColorDidSelectedInDrawingView = QStringLiteral("ColorDidSelectedInDrawingView");
inline const QString kSelectedColorInDrawingViewKey = QStringLiteral("SelectedColorInDrawingView");
inline const QString kControlForEyeDropperKey = QStringLiteral("ControlForEyeDropper");
