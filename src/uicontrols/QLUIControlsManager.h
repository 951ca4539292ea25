#pragma once

#include <QImage>
#include <QString>

// Loads the library's skin pictures from its own resource tree :/QLUIControls/ and
// nowhere else. Callers keep what they load; nothing is cached here.
class QLUIControlsManager {
public:
    static QLUIControlsManager& sharedManager();

    // The picture "<name>.<type>", or a null image when the library has none. A null name
    // or type raises the "inImageName" / "inType" precondition.
    QImage loadImageNamed(const QString& name, const QString& type) const;

    // Loads a picture the calling class cannot draw without; a missing one raises the
    // caller's own message.
    QImage requireImageNamed(const QString& name, const QString& type, const char* missingMessage) const;

private:
    QLUIControlsManager() = default;
};
