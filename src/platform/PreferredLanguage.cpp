/*
 * Takes the preferred language from the first entry of a list in the user defaults, and can
 * register the system's languages, cut to bare codes, as the default under the same key.
 */
#include "platform/PreferredLanguage.h"

#include "platform/UserDefaults.h"

#include <QLocale>

namespace platform {

namespace {
const QString kLanguagesKey = QStringLiteral("AppleLanguages");
}

QString currentSystemLanguage()
{
    const QStringList languages = UserDefaults::standard().stringListValue(kLanguagesKey);
    return languages.isEmpty() ? QString() : languages.first();
}

bool isArabicPreferredLanguage()
{
    return currentSystemLanguage() == QLatin1String("ar");
}

QStringList bareLanguageCodes(const QStringList& languages)
{
    QStringList codes;
    for (const QString& language : languages) {
        // "en-US" and "en_GB" both become "en", kept once at its first place, so the order of
        // preference survives.
        const QString bare = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (!bare.isEmpty() && !codes.contains(bare))
            codes << bare;
    }
    return codes;
}

QStringList systemLanguages()
{
    return bareLanguageCodes(QLocale::system().uiLanguages());
}

void registerPreferredLanguagesDefault(UserDefaults& defaults)
{
    defaults.registerDefaults({{kLanguagesKey, systemLanguages()}});
}

}  // namespace platform
