#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class UserDefaults;

// The first of the user's preferred languages ("AppleLanguages" in the standard user
// defaults), or a null string when the list is missing or empty.
QString currentSystemLanguage();
// The first preferred language is exactly "ar". Controls mirror their layout then.
bool isArabicPreferredLanguage();

// The languages as bare language codes, in order, without repeats ("ar_EG" and "ar-EG"
// give "ar").
QStringList bareLanguageCodes(const QStringList& languages);
// The system's interface languages as bare language codes.
QStringList systemLanguages();
// Registers systemLanguages() as the default of "AppleLanguages".
void registerPreferredLanguagesDefault(UserDefaults& defaults);

}  // namespace platform
