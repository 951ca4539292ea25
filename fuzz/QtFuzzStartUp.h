#pragma once

// The Qt start-up the fuzz targets share: Qt's messages only slow a run, and targets that
// draw or read the clipboard need an application on the offscreen platform.

#include <QByteArray>
#include <QtGlobal>

inline void ignoreQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// An application of the class (QGuiApplication, QApplication) that lives until the program
// ends; a template, so that targets on Qt Core alone need no graphical headers.
template <class Application>
void startOffscreenApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Application application(*argc, *argv);
}
