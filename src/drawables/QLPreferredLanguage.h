#pragma once

// The first of the user's preferred languages ("AppleLanguages" in the user defaults) is
// Arabic. Main thread only.
bool isArabicPreferredLanguage();
