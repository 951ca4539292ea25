/*
 * Checks how preferences travel between an INI file and the shared settings managers. A launch
 * writes given values to the file, opens it anew, registers defaults with loadDefaultSettings and
 * then lets readPreference fill the managers and return the recent documents. Saving goes the
 * other way through savePreference. The managers are shared by the whole process, so they are
 * reset before each test and between saving and reading back. The last test checks the text forms
 * of colours and sizes without a file.
 */
#include "platform/StandardFolders.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Color.h"
#include "shell/QLPreferences.h"
#include "support/TempDir.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::UserDefaults;

class Preferences : public testing::Test {
protected:
    void SetUp() override
    {
        QLGeneralSettingsManager::sharedManager().reset();
        QLMultimediaSettingsManager::sharedManager().reset();
    }

    QString iniPath() const { return QString::fromStdString((mFolder / "Quillora.ini").string()); }

    // A launch: defaults registered over what is stored, then read.
    QStringList launch(const QVariantMap& stored = {})
    {
        {
            // Written and closed in a block of its own, so the values are in the file before it is
            // opened again below.
            UserDefaults file(iniPath());
            for (auto entry = stored.begin(); entry != stored.end(); ++entry)
                file.setValue(entry.key(), entry.value());
            file.synchronize();
        }
        // Replaces the object of an earlier launch in the same test; the file and what it holds
        // stay.
        mDefaults = std::make_unique<UserDefaults>(iniPath());
        // Defaults come before reading, so a key that is not stored already has its default when
        // it is read.
        QLPreferences::loadDefaultSettings(*mDefaults);
        return QLPreferences::readPreference(*mDefaults);
    }

    QLGeneralSettingsManager& general() { return QLGeneralSettingsManager::sharedManager(); }

    testsupport::TempDir mFolder;
    std::unique_ptr<UserDefaults> mDefaults;
};

TEST_F(Preferences, AFirstLaunchGivesTheDefaults)
{
    const QStringList recent = launch();
    EXPECT_EQ(general().toolbarLocation(), 0);
    EXPECT_EQ(general().pageOrientation(), 0);
    EXPECT_EQ(general().pageSize(), QSizeF(1024, 768));
    EXPECT_EQ(general().fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(general().fontSize(), 24u);
    EXPECT_EQ(general().fillColor(), Color(0.65f, 0.498f, 0.792f, 1.0f));
    EXPECT_EQ(general().borderColor(), Color::blackColor());
    EXPECT_EQ(general().textFillColor(), Color::blackColor());
    EXPECT_EQ(general().textBorderColor(), Color::blackColor());
    EXPECT_EQ(general().saveLocation(), platform::documentsFolder());
    const QLMultimediaSettingsManager& multimedia = QLMultimediaSettingsManager::sharedManager();
    EXPECT_EQ(multimedia.voiceNameIdentifier(), QLMultimediaSettingsManager::defaultVoiceIdentifier());
    EXPECT_TRUE(multimedia.audioDevice().isNull());
    EXPECT_TRUE(multimedia.videoDevice().isNull());
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(Preferences, SavedSettingsReadBackExactly)
{
    launch();
    // Every value differs from its default, so a setting that was not saved would show as the
    // default after reading back.
    general().setToolbarLocation(1);
    general().setPageOrientation(1);
    general().setPageSize(QSizeF(724, 1024));
    general().setFontName(QStringLiteral("Helvetica"));
    general().setFontSize(36);
    general().setSaveLocation(QStringLiteral("/somewhere/else"));
    general().setFillColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
    // A third and a long decimal fraction have no short exact text. They compare equal only if
    // enough digits are written.
    general().setBorderColor(Color(0.123456789f, 1.0f / 3.0f, 0.0f, 1.0f));
    general().setTextFillColor(Color(1, 0, 0, 1));
    general().setTextBorderColor(Color(0, 0, 1, 0.5f));
    QLMultimediaSettingsManager::sharedManager().setAudioDevice(QStringLiteral("USB Microphone"));
    QLPreferences::savePreference(*mDefaults);
    // Lets go of the file and resets the managers, so the values checked below can only come from
    // what was stored.
    mDefaults.reset();
    general().reset();
    QLMultimediaSettingsManager::sharedManager().reset();

    // Without an argument nothing is written first, so the file keeps what was saved.
    launch();
    EXPECT_EQ(general().toolbarLocation(), 1);
    EXPECT_EQ(general().pageOrientation(), 1);
    EXPECT_EQ(general().pageSize(), QSizeF(724, 1024));
    EXPECT_EQ(general().fontName(), QStringLiteral("Helvetica"));
    EXPECT_EQ(general().fontSize(), 36u);
    EXPECT_EQ(general().saveLocation(), QStringLiteral("/somewhere/else"));
    EXPECT_EQ(general().fillColor(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(general().borderColor(), Color(0.123456789f, 1.0f / 3.0f, 0.0f, 1.0f));
    EXPECT_EQ(general().textFillColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(general().textBorderColor(), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(QLMultimediaSettingsManager::sharedManager().audioDevice(), QStringLiteral("USB Microphone"));
    EXPECT_TRUE(QLMultimediaSettingsManager::sharedManager().videoDevice().isNull());
}

TEST_F(Preferences, StoredNumbersAreDecimalTextAndSizesTheirTextForm)
{
    launch();
    general().setPageSize(QSizeF(1024, 576));
    QLPreferences::savePreference(*mDefaults);
    // A second object on the same path sees only what savePreference has brought to the file.
    UserDefaults file(iniPath());
    EXPECT_EQ(file.stringValue(kPageSize), QStringLiteral("{1024, 576}"));
    EXPECT_EQ(file.stringValue(kDefaultFontSize), QStringLiteral("24"));
    EXPECT_EQ(file.stringValue(kDefaultToolbarLocation), QStringLiteral("0"));
    // No audio device was chosen, and a null name leaves no key at all, so it reads back as null
    // and not as an empty name.
    EXPECT_FALSE(file.contains(kDefaultAudioDevice));
}

TEST_F(Preferences, ToolbarLocationIsTopOnlyForOne)
{
    // The comma operator runs the launch first and then reads the setting. The outer parentheses
    // keep the macro from splitting its arguments at these commas.
    EXPECT_EQ((launch({{kDefaultToolbarLocation, QStringLiteral("1")}}), general().toolbarLocation()), 1);
    // Only 1 is taken over: 2 gives 0, just as text that is no number does.
    EXPECT_EQ((launch({{kDefaultToolbarLocation, QStringLiteral("2")}}), general().toolbarLocation()), 0);
    EXPECT_EQ((launch({{kDefaultToolbarLocation, QStringLiteral("junk")}}), general().toolbarLocation()), 0);
}

TEST_F(Preferences, OrientationIsPortraitForAnyNonZeroNumber)
{
    // Unlike the toolbar location, any number other than zero counts as 1, so a stored 2 reads as
    // 1.
    EXPECT_EQ((launch({{kPageOrientation, QStringLiteral("2")}}), general().pageOrientation()), 1);
    EXPECT_EQ((launch({{kPageOrientation, QStringLiteral("0")}}), general().pageOrientation()), 0);
    // The temporary removes the key and is gone at the end of the statement, before the next
    // launch opens the file.
    UserDefaults(iniPath()).remove(kPageOrientation);
    EXPECT_EQ((launch(), general().pageOrientation()), 0);
}

TEST_F(Preferences, PageSizesThatDoNotReadGiveTheDefault)
{
    EXPECT_EQ((launch({{kPageSize, QStringLiteral("junk")}}), general().pageSize()), QSizeF(1024, 768));
    // This text reads as a size, but both sides have to be positive. One negative side, as in the
    // next case, is enough to reject the whole size.
    EXPECT_EQ((launch({{kPageSize, QStringLiteral("{0, 0}")}}), general().pageSize()), QSizeF(1024, 768));
    EXPECT_EQ((launch({{kPageSize, QStringLiteral("{-10, 500}")}}), general().pageSize()), QSizeF(1024, 768));
    EXPECT_EQ((launch({{kPageSize, QStringLiteral("{768, 1024}")}}), general().pageSize()), QSizeF(768, 1024));
}

TEST_F(Preferences, AFontSizeThatIsNotPositiveReadsAs24)
{
    // Zero, negative numbers and text that is no number all end at 24; only a positive size is
    // taken over.
    EXPECT_EQ((launch({{kDefaultFontSize, QStringLiteral("0")}}), general().fontSize()), 24u);
    EXPECT_EQ((launch({{kDefaultFontSize, QStringLiteral("-12")}}), general().fontSize()), 24u);
    EXPECT_EQ((launch({{kDefaultFontSize, QStringLiteral("junk")}}), general().fontSize()), 24u);
    EXPECT_EQ((launch({{kDefaultFontSize, QStringLiteral("48")}}), general().fontSize()), 48u);
}

TEST_F(Preferences, TheRecentListKeepsItsTenNewest)
{
    QStringList paths;
    for (int index = 1; index <= 12; ++index)
        paths << QStringLiteral("/lessons/%1.qlbk").arg(index);
    const QStringList recent = launch({{kRecentDocumentsList, paths}});
    // The newest paths are at the end. Of twelve, the first two are dropped and lessons 3 to 12
    // stay in their order.
    EXPECT_EQ(recent, paths.mid(2));
}

TEST_F(Preferences, AColourKeyWithoutAColourKeepsTheColour)
{
    general().setFillColor(Color(0.5f, 0.5f, 0.5f, 1));
    // Opened without loadDefaultSettings, which would register a default colour and hide whether
    // the old one is kept.
    mDefaults = std::make_unique<UserDefaults>(iniPath());
    mDefaults->setValue(kDefaultFillColor, QStringLiteral("not a colour"));
    QLPreferences::readPreference(*mDefaults);
    EXPECT_EQ(general().fillColor(), Color(0.5f, 0.5f, 0.5f, 1));
    // A missing key behaves like an unreadable one: the manager keeps the colour it has.
    mDefaults->remove(kDefaultFillColor);
    QLPreferences::readPreference(*mDefaults);
    EXPECT_EQ(general().fillColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(Preferences, StoredKeysAreNotRegisteredAgainAndRemovedOnesReturn)
{
    launch({{kDefaultFontName, QStringLiteral("Helvetica")}});
    EXPECT_EQ(general().fontName(), QStringLiteral("Helvetica"));
    // The key is gone from the open object straight away, and its default does not come back until
    // the next launch registers it.
    mDefaults->remove(kDefaultFontName);
    EXPECT_FALSE(mDefaults->contains(kDefaultFontName));
    // The next launch opens the same path while this object still exists, so the removal has to be
    // in the file by then.
    mDefaults->synchronize();
    launch();
    EXPECT_EQ(general().fontName(), QStringLiteral("Arial"));
}

TEST(PreferenceTexts, ColoursAreFourNumbersInTheCLocale)
{
    // Each part is written in the shortest form that fits the float, so 0.65f gives 0.65 and a
    // whole 1 has no decimals.
    EXPECT_EQ(QLPreferences::stringFromColor(Color(0.65f, 0.498f, 0.792f, 1)), QStringLiteral("0.65 0.498 0.792 1"));
    EXPECT_EQ(QLPreferences::colorFromString(QStringLiteral("0.25 0.5 0.75 1")), Color(0.25f, 0.5f, 0.75f, 1));
    // A decimal comma is refused whatever the system's language, which keeps a file readable on
    // every machine.
    EXPECT_FALSE(QLPreferences::colorFromString(QStringLiteral("0,25 0,5 0,75 1")).has_value());
    // The alpha value is not optional, so three numbers do not make a colour.
    EXPECT_FALSE(QLPreferences::colorFromString(QStringLiteral("1 1 1")).has_value());
    EXPECT_EQ(QLPreferences::sizeFromString(QStringLiteral("{1024, 768}")), QSizeF(1024, 768));
    EXPECT_EQ(QLPreferences::stringFromSize(QSizeF(1024.5, 768)), QStringLiteral("{1024.5, 768}"));
}

}  // namespace
