#pragma once

#include <QString>

#include <QtGlobal>

// The handwriting service switched on for the application while it has users, and off
// again after the last one only when the application switched it on itself. The service's
// switch lives in the "Ink" group of the user defaults ("Ink/inkMasterSwitchOn",
// "Ink/inkWindowVisible"); recognition itself runs inside the program
// (platform::InkRecognizer), so there is no server program to launch and no ink input
// source to enable or select. Main thread only.
class InkServer {
public:
    static inline const QString kInkMasterSwitchOnKey = QStringLiteral("Ink/inkMasterSwitchOn");
    static inline const QString kInkWindowVisibleKey = QStringLiteral("Ink/inkWindowVisible");
    static inline const QString kLanguageKey = QStringLiteral("Ink/language");
    static inline const QString kRecognizeEuropeanCharsKey = QStringLiteral("Ink/recognizeEuropeanChars");

    static InkServer& sharedInkServer();

    // Switches the service on when the user has it off; one more user.
    bool startInkServer();
    // One user fewer; the last one switches the service off when the application switched
    // it on. Without users nothing changes.
    bool stopInkServer();
    // Switches the service off when the application switched it on, whatever the count.
    bool exitInkServer();
    void turnOnInkServerIfNeeded();
    void turnOnInkServer();
    void turnOffInkServer();

    bool didIStartInkServer() const { return mDidIStartInkServer; }
    quint32 clientCount() const { return mClientCount; }
    // The user's writing mode: false is "write nowhere", the service switched off.
    static bool isInkSwitchedOn();

private:
    InkServer() = default;

    bool mDidIStartInkServer = false;
    quint32 mClientCount = 0;
};
