/*
 * Keeps settings in an INI file and layers them over defaults held in memory. Writes pass through
 * encode, which turns a value into a tagged byte image, and reads pass through decode, so a value
 * comes back with the type it was stored with. The typed getters all start from value(), which
 * asks the file first and the registered map second, and then convert or refuse by the type found.
 * The shared instance gets its language default before any caller can read from it.
 */
#include "platform/UserDefaults.h"

#include "platform/PreferredLanguage.h"

#include <QDataStream>
#include <QIODevice>
#include <QStandardPaths>

namespace platform {

namespace {

// INI text loses types (5 comes back as "5", a one-item list as a string), so each value
// is stored as a tagged QDataStream image that reads back exactly.
const QByteArray kEncodingTag = QByteArrayLiteral("QLV1");
// The byte layout of a QVariant depends on this version, so encode and decode must agree on it; a
// change could make values already in users' files unreadable.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

QByteArray encode(const QVariant& value)
{
    QByteArray bytes = kEncodingTag;
    // Append starts writing after the tag; without it the stream would begin at the front and the
    // tag would be lost.
    QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    stream.setVersion(kStreamVersion);
    stream << value;
    return bytes;
}

// Values written by hand (untagged) are taken as QSettings reads them.
QVariant decode(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QByteArray)
        return stored;
    const QByteArray bytes = stored.toByteArray();
    if (!bytes.startsWith(kEncodingTag))
        return stored;
    QDataStream stream(bytes.sliced(kEncodingTag.size()));
    stream.setVersion(kStreamVersion);
    QVariant value;
    stream >> value;
    // A cut-off or damaged image gives an invalid QVariant. The registered default does not step
    // in then, because value() goes by whether the key is in the file, not by what it decodes to.
    return stream.status() == QDataStream::Ok ? value : QVariant();
}

}  // namespace

QString UserDefaults::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Halvern/Quillora.ini");
}

UserDefaults& UserDefaults::standard()
{
    // Held by a pointer and never deleted, so code that runs while other statics are destroyed can
    // still use it. The QSettings destructor, which would write pending changes, therefore does
    // not run; synchronize() writes them.
    static UserDefaults* const defaults = [] {
        auto* standardDefaults = new UserDefaults(standardFilePath());
        // Nothing else sets the preferred languages here: they default to the system's.
        registerPreferredLanguagesDefault(*standardDefaults);
        return standardDefaults;
    }();
    return *defaults;
}

UserDefaults::UserDefaults(const QString& iniFilePath)
    : mSettings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    mRegistered.insert(defaults);
}

QVariant UserDefaults::value(const QString& key) const
{
    if (mSettings->contains(key))
        return decode(mSettings->value(key));
    return mRegistered.value(key);
}

bool UserDefaults::contains(const QString& key) const
{
    return mSettings->contains(key) || mRegistered.contains(key);
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    mSettings->setValue(key, encode(value));
}

void UserDefaults::remove(const QString& key)
{
    mSettings->remove(key);
}

bool UserDefaults::boolValue(const QString& key) const
{
    // A missing key gives false. Text typed into the file by hand converts too: "false", "0" and
    // an empty string are false, other text is true.
    return value(key).toBool();
}

int UserDefaults::intValue(const QString& key) const
{
    return value(key).toInt();
}

double UserDefaults::doubleValue(const QString& key) const
{
    return value(key).toDouble();
}

QString UserDefaults::stringValue(const QString& key) const
{
    const QVariant found = value(key);
    // QVariant would turn a one-item string list into that item, so lists and maps are refused
    // first. Numbers and booleans still convert: a stored 5 gives "5".
    switch (found.typeId()) {
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return {};
    default:
        return found.toString();
    }
}

QStringList UserDefaults::stringListValue(const QString& key) const
{
    const QVariant found = value(key);
    if (found.typeId() == QMetaType::QStringList)
        return found.toStringList();
    if (found.typeId() != QMetaType::QVariantList)
        return {};
    QStringList strings;
    // A general list passes only as a whole: "a", "b" gives both strings, but "a", 5 gives an
    // empty list, not just the "a".
    for (const QVariant& item : found.toList()) {
        if (item.typeId() != QMetaType::QString)
            return {};
        strings.append(item.toString());
    }
    return strings;
}

QVariantList UserDefaults::arrayValue(const QString& key) const
{
    const QVariant found = value(key);
    if (found.typeId() == QMetaType::QVariantList || found.typeId() == QMetaType::QStringList)
        return found.toList();
    return {};
}

QVariantMap UserDefaults::dictionaryValue(const QString& key) const
{
    const QVariant found = value(key);
    return found.typeId() == QMetaType::QVariantMap ? found.toMap() : QVariantMap();
}

bool UserDefaults::synchronize()
{
    // sync() returns nothing, so a failure shows only in the status read after it.
    mSettings->sync();
    return mSettings->status() == QSettings::NoError;
}

QString UserDefaults::filePath() const
{
    return mSettings->fileName();
}

}  // namespace platform
