/*
 * Checks how the general settings tab carries values between its controls and the shared settings
 * manager. setInitialValues loads the stored values into the controls, the controls are changed,
 * and clickedOK writes them back and saves the preference store. Manager and store are shared by
 * the whole process, so the fixture resets the one around each test and replaces the other with a
 * counter. A refused save folder stops the writing, and the tab stays dirty.
 */
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "support/AlertScript.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "toolbars/QLDialogGeneralSettingsViewController.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLPreferenceStore.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::AlertScript;

// Makes itself the shared store for its lifetime and clears the shared pointer on destruction, so
// that no pointer to a destroyed store remains. Saving only counts, which lets a test tell how
// often OK got that far.
class CountingStore : public QLPreferenceStore {
public:
    CountingStore() { setShared(this); }
    ~CountingStore() override { setShared(nullptr); }
    void savePreference() override { ++saved; }
    int saved = 0;
};

class GeneralSettingsTab : public testing::Test {
protected:
    // The tab is constructed before SetUp runs, so setInitialValues comes last to load what was
    // just stored. The save location must be a real folder, as clickedOK refuses anything else.
    void SetUp() override
    {
        stored().reset();
        stored().setSaveLocation(QString::fromStdString(mFolder.str()));
        stored().setPageOrientation(0);
        mTab.setInitialValues();
    }
    void TearDown() override { stored().reset(); }
    static QLGeneralSettingsManager& stored() { return QLGeneralSettingsManager::sharedManager(); }

    testsupport::TempDir mFolder;
    // Declared before the tab, so the counting store is the shared one while the tab is built and
    // until it is destroyed.
    CountingStore mStore;
    QLDialogGeneralSettingsViewController mTab;
};

TEST_F(GeneralSettingsTab, PageSizeFollowsTheRowAndTheOrientation)
{
    // Row 1 with orientation 0 gives 1024 by 576. Below, row 3 with orientation 1 gives 724 by
    // 1024, so height is the longer side there.
    mTab.pageSizePopUp()->popButtonSelectionDidChange(1);
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(stored().pageSize(), QSizeF(1024, 576));
    EXPECT_EQ(stored().pageOrientation(), 0);

    mTab.setInitialValues();
    mTab.pageSizePopUp()->popButtonSelectionDidChange(3);
    mTab.pageOrientationPopUp()->popButtonSelectionDidChange(1);
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(stored().pageSize(), QSizeF(724, 1024));
    EXPECT_EQ(stored().pageOrientation(), 1);
    // One save for each accepted OK, two in this test.
    EXPECT_EQ(mStore.saved, 2);
}

TEST_F(GeneralSettingsTab, OnlyAChangedToolbarLocationIsAnnounced)
{
    int posted = 0;
    const platform::ObserverToken observer = platform::NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("UpdateToolbarUI"), nullptr, [&](const platform::Notification&) { ++posted; });
    // Row 0 equals the location already stored, so OK is accepted but posts nothing. Row 1 differs
    // and posts once.
    mTab.toolbarLocationPopUp()->popButtonSelectionDidChange(0);
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(posted, 0);
    mTab.toolbarLocationPopUp()->popButtonSelectionDidChange(1);
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(stored().toolbarLocation(), 1);
    EXPECT_EQ(mTab.toolbarLocationPopUp()->popUpButtonDataSource().size(), 2);
}

TEST_F(GeneralSettingsTab, AFamilyNoLongerInstalledSelectsTheFirstAndIsWrittenBack)
{
    // What is shown and what is stored differ here: the pop-up falls back to row 0, while the
    // missing family's name survives OK as long as no font is chosen.
    stored().setFontName(QStringLiteral("No Such Family 123"));
    mTab.setInitialValues();
    EXPECT_EQ(mTab.fontPopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(mTab.fontPopUp()->dataSourceType(), QLPopUpButton::kFontList);
    EXPECT_FALSE(QLDialogGeneralSettingsViewController::fontFamilies().contains(QStringLiteral(".Keyboard")));
    // An action on another control, which must not make the font fallback count as a choice.
    mTab.selectedPageSize();
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(stored().fontName(), QStringLiteral("No Such Family 123"));
}

TEST_F(GeneralSettingsTab, NoFamilyTakesArial)
{
    // The manager was just reset and no family was chosen, so this is the tab's own fallback.
    EXPECT_EQ(mTab.fontName(), QStringLiteral("Arial"));
}

TEST_F(GeneralSettingsTab, FontSizeZeroShowsAndStoresTwentyFour)
{
    // A stored size of 0 means none was set: the tab shows 24, and OK then stores 24 in its place.
    EXPECT_EQ(mTab.fontSizePopUp()->title(), QStringLiteral("24"));
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(stored().fontSize(), 24u);

    // Size 11 is not on the list, so row 0, which is 10, is selected, yet fontSize() still gives
    // 11. Only a choice replaces it: row 9 gives 36.
    stored().setFontSize(11);
    mTab.setInitialValues();
    EXPECT_EQ(mTab.fontSizePopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(mTab.fontSize(), 11u);
    mTab.fontSizePopUp()->popButtonSelectionDidChange(9);
    EXPECT_EQ(mTab.fontSize(), 36u);
}

// One text typed into the folder field and whether OK accepts it; name becomes part of the test's
// name.
struct SaveFolderCase {
    const char* name;
    const char* field;  // "<folder>" and "<file>" stand for real ones
    bool accepted;
};

class GeneralSettingsSaveFolder : public GeneralSettingsTab, public testing::WithParamInterface<SaveFolderCase> {};

TEST_P(GeneralSettingsSaveFolder, MustNameAFolder)
{
    const SaveFolderCase& row = GetParam();
    testsupport::TempDir typed;
    testsupport::writeFile(typed / "notes.txt", "x");
    QString field = QString::fromLatin1(row.field);
    field.replace(QStringLiteral("<folder>"), QString::fromStdString(typed.str()))
        .replace(QStringLiteral("<file>"), QString::fromStdString((typed / "notes.txt").string()));
    mTab.saveLocationField()->setText(field);
    // A second change besides the folder: row 0 is size 10. When the folder is refused, the stored
    // size must still be 0, which shows that the other controls were not written either.
    mTab.fontSizePopUp()->popButtonSelectionDidChange(0);
    // Must exist before clickedOK runs, since it records the alert that a refusal shows.
    AlertScript alerts;
    EXPECT_EQ(mTab.clickedOK(nullptr), row.accepted);
    if (row.accepted) {
        EXPECT_TRUE(alerts.shown().isEmpty());
        EXPECT_EQ(stored().saveLocation(), field);
        EXPECT_EQ(stored().fontSize(), 10u);
        EXPECT_EQ(mStore.saved, 1);
    } else {
        ASSERT_EQ(alerts.shown().size(), 1);
        EXPECT_EQ(alerts.shown()[0].texts, QStringList{platform::localizedString("INVALID_SAVE_LOCATION")});
        EXPECT_EQ(stored().saveLocation(), QString::fromStdString(mFolder.str()));
        EXPECT_EQ(stored().fontSize(), 0u);
        EXPECT_EQ(mStore.saved, 0);
        // The tab stays dirty after a refusal, so the changes still count as unsaved.
        EXPECT_TRUE(mTab.isDirty());
    }
}

// GoogleTest builds the test names from the name field, so each must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, GeneralSettingsSaveFolder,
                         testing::Values(SaveFolderCase{"Empty", "", false},
                                         SaveFolderCase{"Missing", "/no/such/folder", false},
                                         SaveFolderCase{"AFile", "<file>", false},
                                         SaveFolderCase{"ATypedFolder", "<folder>", true}),
                         [](const testing::TestParamInfo<SaveFolderCase>& info) { return std::string(info.param.name); });

TEST_F(GeneralSettingsTab, TheFolderChooserFillsTheFieldOrLeavesIt)
{
    testsupport::TempDir chosen;
    // The panels are answered in order, first with a folder and then with no path. The second
    // click must leave the first folder in the field.
    testsupport::PanelScript panels({QString::fromStdString(chosen.str()), QString()});
    QTest::mouseClick(mTab.saveLocationButton(), Qt::LeftButton);
    EXPECT_EQ(mTab.saveLocationField()->text(), QString::fromStdString(chosen.str()));
    QTest::mouseClick(mTab.saveLocationButton(), Qt::LeftButton);
    EXPECT_EQ(mTab.saveLocationField()->text(), QString::fromStdString(chosen.str()));
    EXPECT_TRUE(mTab.isDirty());
    ASSERT_EQ(panels.shown().size(), 2);
}

TEST_F(GeneralSettingsTab, TheClearColourIsStoredAsSuch)
{
    EXPECT_TRUE(mTab.fillColorPicker()->isPickerClearButtonNeeded());
    EXPECT_FALSE(mTab.strokeColorPicker()->isColorPickerForFill());
    // Clear is a colour of its own, not a missing one: the text fill is stored as clearColor(),
    // while the untouched shape fill still has no value.
    mTab.textFillColorPicker()->setCurrentSelectedColor(platform::Color::clearColor());
    mTab.selectedTextFillColor();
    ASSERT_TRUE(mTab.clickedOK(nullptr));
    EXPECT_EQ(stored().textFillColor(), platform::Color::clearColor());
    EXPECT_FALSE(stored().fillColor().has_value());
}

}  // namespace
