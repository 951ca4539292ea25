/*
 * Holds three values behind getters that return references, so a caller who needs one beyond the
 * device's life must copy it.
 */
#pragma once
// A named scanning device and the object behind it.
#include <QString>
#include <QVariant>

class QLDevice {
public:
    const QString& deviceName() const { return mDeviceName; }
    void setDeviceName(const QString& name) { mDeviceName = name; }
    const QString& type() const { return mType; }
    void setType(const QString& type) { mType = type; }
    const QVariant& deviceObject() const { return mDeviceObject; }
    void setDeviceObject(const QVariant& object) { mDeviceObject = object; }

private:
    QString mDeviceName;
    // Reported as the type until setType() is called.
    QString mType = QStringLiteral("Image Capture");
    QVariant mDeviceObject;
};
