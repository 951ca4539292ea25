/*
 * Reads the list afresh on each call and keeps nothing; an empty list gives false.
 */
#include "drawables/QLPreferredLanguage.h"

#include "platform/UserDefaults.h"

bool isArabicPreferredLanguage()
{
    const QStringList languages = platform::UserDefaults::standard().stringListValue(QStringLiteral("AppleLanguages"));
    return !languages.isEmpty() && languages.first() == QLatin1String("ar");
}
