/*
 * Checks how the preferred language is read from the "AppleLanguages" user default, and how
 * language codes are cut to their bare form. The tests write to the shared standard defaults, so
 * the fixture clears the key after each of them.
 */
#include "platform/PreferredLanguage.h"

#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

const QString kLanguages = QStringLiteral("AppleLanguages");

class PreferredLanguage : public testing::Test {
protected:
    // Without this, the test that expects the system languages could read a list left by an
    // earlier one.
    ~PreferredLanguage() override { platform::UserDefaults::standard().remove(kLanguages); }
    void prefer(const QStringList& languages) { platform::UserDefaults::standard().setValue(kLanguages, languages); }
};

TEST_F(PreferredLanguage, OnlyABareArabicFirstEntryCounts)
{
    const struct {
        QStringList languages;
        bool arabic;
    } cases[] = {
        {{QStringLiteral("ar")}, true},
        {{QStringLiteral("ar"), QStringLiteral("en")}, true},
        {{QStringLiteral("ar-EG")}, false},
        {{QStringLiteral("en"), QStringLiteral("ar")}, false},
        {{QStringLiteral("fr")}, false},
    };
    for (const auto& c : cases) {
        prefer(c.languages);
        EXPECT_EQ(platform::isArabicPreferredLanguage(), c.arabic) << qPrintable(c.languages.join(u','));
        EXPECT_EQ(platform::currentSystemLanguage(), c.languages.first());
    }
}

TEST_F(PreferredLanguage, AnEmptyListHasNoLanguage)
{
    prefer({});
    // No entry gives a null string, not a guess at some default language.
    EXPECT_TRUE(platform::currentSystemLanguage().isNull());
    EXPECT_FALSE(platform::isArabicPreferredLanguage());
}

TEST_F(PreferredLanguage, DefaultsToTheSystemLanguages)
{
    EXPECT_EQ(platform::UserDefaults::standard().stringListValue(kLanguages), platform::systemLanguages());
}

TEST(BareLanguageCodes, DropRegionsAndRepeats)
{
    // The first appearance sets the order: "ar_EG" gives "ar", "ar-EG" repeats it, "en-GB" gives
    // "en", the plain "en" repeats that, and "fr" follows.
    EXPECT_EQ(platform::bareLanguageCodes({QStringLiteral("ar_EG"), QStringLiteral("ar-EG"), QStringLiteral("en-GB"),
                                           QStringLiteral("en"), QStringLiteral("fr")}),
              (QStringList{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("fr")}));
}

}  // namespace
