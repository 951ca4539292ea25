/*
 * Moves settings between the user defaults and two shared managers, one for general and one for
 * multimedia settings. Sizes, colours and numbers are kept as text, so each has a writer here and
 * a reader that copes with text it can't parse. Defaults have to be registered before the settings
 * are read, or missing keys reach the managers as whatever the store gives for them. The recent
 * documents list is read and trimmed here but not written back with the rest.
 */
#include "shell/QLPreferences.h"

#include "platform/Precondition.h"
#include "platform/StandardFolders.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Color.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

#include <charconv>

namespace QLPreferences {

namespace {

using platform::Color;
using platform::UserDefaults;

// Serves twice: as the registered default, and as the fallback when the stored page size can't be
// used.
const QSizeF kDefaultPageSize(1024, 768);
const Color kDefaultFill(0.65f, 0.498f, 0.792f, 1.0f);

// Numbers are stored as decimal text, the same form as the registered defaults "0" and "24".
QString decimal(int number)
{
    return QString::number(number);
}

// The setter is passed as a member pointer, so the four colours share one rule: text that does not
// parse leaves the manager's present colour alone instead of clearing it.
void readColour(const UserDefaults& defaults, const QString& key,
                void (QLGeneralSettingsManager::*set)(const std::optional<Color>&))
{
    const std::optional<Color> colour = colorFromString(defaults.stringValue(key));
    if (colour)
        (QLGeneralSettingsManager::sharedManager().*set)(colour);
}

// Nothing stored for a value never chosen.
void storeString(UserDefaults& defaults, const QString& key, const QString& value)
{
    defaults.setValue(key, value.isNull() ? QVariant() : QVariant(value));
}

void storeColour(UserDefaults& defaults, const QString& key, const std::optional<Color>& colour)
{
    defaults.setValue(key, colour ? QVariant(stringFromColor(*colour)) : QVariant());
}

}  // namespace

QString stringFromSize(QSizeF size)
{
    return QStringLiteral("{%1, %2}").arg(size.width()).arg(size.height());
}

// The whole text must match: braces, a comma and two decimal numbers, with optional signs and
// spaces. "{1024, 768}" gives 1024 by 768, while "1024, 768" without braces gives the zero size.
// Negative numbers do parse, so the caller has to check the result.
QSizeF sizeFromString(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*\{\s*([-+]?\d+(?:\.\d+)?)\s*,\s*([-+]?\d+(?:\.\d+)?)\s*\}\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QSizeF(0, 0);
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QString stringFromColor(const Color& colour)
{
    QStringList parts;
    // The order red, green, blue, alpha is the stored format; colorFromString passes the parts to
    // Color in the same order.
    for (const float component : {colour.red(), colour.green(), colour.blue(), colour.alpha()}) {
        // The shortest text that reads back as the same float, in the C locale.
        char text[32];
        // to_chars writes no terminating zero, so the length comes from end.ptr. 0.65f becomes
        // "0.65" and 1.0f becomes "1"; the shortest form of a float fits well within 32
        // characters.
        const std::to_chars_result end = std::to_chars(text, text + sizeof text, component);
        parts << QString::fromLatin1(text, end.ptr - text);
    }
    return parts.join(QLatin1Char(' '));
}

// Needs exactly four numbers. Repeated spaces are skipped, but "1 0 0" has three parts and gives
// nothing, as does an empty text. The range of the components is not checked.
std::optional<Color> colorFromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    float components[4];
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        components[index] = parts[index].toFloat(&ok);
        if (!ok)
            return std::nullopt;
    }
    return Color(components[0], components[1], components[2], components[3]);
}

void loadDefaultSettings(UserDefaults& defaults)
{
    QVariantMap registered;
    // Gathers the defaults for keys without a value, so that a single registerDefaults call at the
    // end hands them over and stored choices are left out of it.
    const auto registerMissing = [&](const QString& key, const QVariant& value) {
        if (!defaults.contains(key))
            registered.insert(key, value);
    };
    registerMissing(kDefaultToolbarLocation, QStringLiteral("0"));
    registerMissing(kPageOrientation, QStringLiteral("0"));
    registerMissing(kPageSize, stringFromSize(kDefaultPageSize));
    const QString documents = platform::documentsFolder();
    // The folder is looked up and must exist as a path even when a save location is already
    // stored, since the check runs before the key is tested.
    QL_PRECONDITION(!documents.isEmpty());
    registerMissing(kDefaultSaveLocation, documents);
    registerMissing(kDefaultVoice, QLMultimediaSettingsManager::defaultVoiceIdentifier());
    registerMissing(kDefaultFontName, QStringLiteral("Arial"));
    registerMissing(kDefaultFontSize, QStringLiteral("24"));
    registerMissing(kDefaultFillColor, stringFromColor(kDefaultFill));
    registerMissing(kDefaultBorderColor, stringFromColor(Color::blackColor()));
    registerMissing(kDefaultTextFillColor, stringFromColor(Color::blackColor()));
    registerMissing(kDefaultTextBorderColor, stringFromColor(Color::blackColor()));
    defaults.registerDefaults(registered);
}

QStringList readPreference(const UserDefaults& defaults)
{
    QLGeneralSettingsManager& general = QLGeneralSettingsManager::sharedManager();
    // Any stored number other than the top value puts the toolbars at the bottom, so the manager
    // gets one of the two known places.
    general.setToolbarLocation(defaults.intValue(kDefaultToolbarLocation) == QLGeneralSettingsManager::kToolbarsAtTop
                                   ? QLGeneralSettingsManager::kToolbarsAtTop
                                   : QLGeneralSettingsManager::kToolbarsAtBottom);
    // Zero or a missing key means landscape; any other number means portrait.
    general.setPageOrientation(defaults.contains(kPageOrientation) && defaults.intValue(kPageOrientation) != 0
                                   ? QLGeneralSettingsManager::kPortrait
                                   : QLGeneralSettingsManager::kLandscape);
    const QSizeF pageSize = sizeFromString(defaults.stringValue(kPageSize));
    // isEmpty is true when either side is zero or less, so "{0, 768}" and "{-5, 768}" fall back to
    // 1024 by 768, as does text that did not parse.
    general.setPageSize(pageSize.isNull() || pageSize.isEmpty() ? kDefaultPageSize : pageSize);
    general.setSaveLocation(defaults.stringValue(kDefaultSaveLocation));
    general.setFontName(defaults.stringValue(kDefaultFontName));
    const int fontSize = defaults.intValue(kDefaultFontSize);
    // The test has to come before the cast: -3 turned into a quint32 would be 4294967293. Zero and
    // negative sizes take the fallback.
    general.setFontSize(fontSize > 0 ? quint32(fontSize) : quint32(kFallbackFontSize));

    QLMultimediaSettingsManager& multimedia = QLMultimediaSettingsManager::sharedManager();
    multimedia.setVoiceNameIdentifier(defaults.stringValue(kDefaultVoice));
    multimedia.setAudioDevice(defaults.stringValue(kDefaultAudioDevice));
    multimedia.setVideoDevice(defaults.stringValue(kDefaultVideoDevice));

    readColour(defaults, kDefaultFillColor, &QLGeneralSettingsManager::setFillColor);
    readColour(defaults, kDefaultBorderColor, &QLGeneralSettingsManager::setBorderColor);
    readColour(defaults, kDefaultTextFillColor, &QLGeneralSettingsManager::setTextFillColor);
    readColour(defaults, kDefaultTextBorderColor, &QLGeneralSettingsManager::setTextBorderColor);

    QStringList recent = defaults.stringListValue(kRecentDocumentsList);
    // The oldest entries stand first, so trimming takes from the front: of 12 stored paths the
    // first two go. The shortened list is returned, not stored.
    while (recent.size() > kRecentDocumentsLimit)
        recent.removeFirst();
    return recent;
}

// Writes each setting under the key readPreference reads it from, so a new setting has to be added
// to both. Fixed-form values are set directly, while strings and colours that may be unset go
// through the store helpers.
void savePreference(UserDefaults& defaults)
{
    const QLGeneralSettingsManager& general = QLGeneralSettingsManager::sharedManager();
    const QLMultimediaSettingsManager& multimedia = QLMultimediaSettingsManager::sharedManager();
    defaults.setValue(kDefaultToolbarLocation, decimal(general.toolbarLocation()));
    storeString(defaults, kDefaultSaveLocation, general.saveLocation());
    defaults.setValue(kPageOrientation, decimal(general.pageOrientation()));
    defaults.setValue(kPageSize, stringFromSize(general.pageSize()));
    storeString(defaults, kDefaultVoice, multimedia.voiceNameIdentifier());
    storeString(defaults, kDefaultFontName, general.fontName());
    defaults.setValue(kDefaultFontSize, decimal(int(general.fontSize())));
    storeString(defaults, kDefaultAudioDevice, multimedia.audioDevice());
    storeString(defaults, kDefaultVideoDevice, multimedia.videoDevice());
    storeColour(defaults, kDefaultFillColor, general.fillColor());
    storeColour(defaults, kDefaultBorderColor, general.borderColor());
    storeColour(defaults, kDefaultTextFillColor, general.textFillColor());
    storeColour(defaults, kDefaultTextBorderColor, general.textBorderColor());
    // One synchronise after the last write covers the whole set.
    defaults.synchronize();
}

}  // namespace QLPreferences
