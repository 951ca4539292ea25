#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace platform {

// User defaults: stored values over registered defaults. Stored values live in an INI file;
// the registered defaults live in memory only. Main thread only.
class UserDefaults {
public:
    // The file is <XDG config folder>/Halvern/Quillora.ini.
    static UserDefaults& standard();
    static QString standardFilePath();

    explicit UserDefaults(const QString& iniFilePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // Adds to (and replaces keys of) the registered defaults.
    void registerDefaults(const QVariantMap& defaults);

    // The stored value, else the registered one, else an invalid QVariant.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;
    // Storing an invalid QVariant removes the stored value.
    void setValue(const QString& key, const QVariant& value);
    // Removes the stored value; a registered default shows through again.
    void remove(const QString& key);

    bool boolValue(const QString& key) const;
    int intValue(const QString& key) const;
    double doubleValue(const QString& key) const;
    QString stringValue(const QString& key) const;
    QStringList stringListValue(const QString& key) const;
    QVariantList arrayValue(const QString& key) const;
    QVariantMap dictionaryValue(const QString& key) const;

    // Writes pending changes and reads changes made by others; false when the file fails.
    bool synchronize();
    QString filePath() const;

private:
    std::unique_ptr<QSettings> mSettings;
    QVariantMap mRegistered;
};

}  // namespace platform
