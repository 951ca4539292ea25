/*
 * Checks the document settings tab: how it fills its controls from a lesson, how page sizes map to
 * rows, and what clickedOK stores. The tests follow the order a dialog would: build the tab on a
 * lesson, call setInitialValuesForDocument, change controls, then confirm. The fake lesson holds
 * the settings and counts the applies, so a refused input shows both as unchanged settings and as
 * a count of zero.
 */
#include "FakeSettingsLesson.h"
#include "factory/QLDocumentSettings.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"
#include "toolbars/QLDocumentSettingsViewController.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using testsupport::AlertScript;

using FakeLesson = FakeSettingsLesson;

TEST(DocumentSettingsTab, ANewLessonShowsItsSizeNoImageStretchOneAndTheCentre)
{
    FakeLesson lesson;
    QLDocumentSettingsViewController tab(lesson);
    tab.setInitialValuesForDocument();
    EXPECT_EQ(tab.pageSizePopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(tab.pageSizePopUp()->title(), QStringLiteral("4:3"));
    EXPECT_EQ(tab.pageOrientationPopUp()->title(), QStringLiteral("Landscape"));
    EXPECT_EQ(tab.imagePathField()->text(), QString());
    EXPECT_EQ(tab.stretchMatrix()->selectedTag(), 1);
    EXPECT_EQ(tab.positionMatrix()->selectedTag(), 4);
    EXPECT_TRUE(tab.colorPicker()->isColorPickerForFill());
    EXPECT_TRUE(tab.colorPicker()->isColorPickerBelogsToPref());
    EXPECT_FALSE(tab.colorPicker()->isPickerClearButtonNeeded());
    // Filling the controls must not count as an edit, or an untouched tab would already report
    // changes.
    EXPECT_FALSE(tab.isDirty());
    EXPECT_EQ(QLDocumentSettingsViewController::defaultDocumentPageSizes(),
              (QStringList{"4:3", "16:9", "16:10", "A4"}));
}

// Converts in both directions. A size finds its row whichever side is longer, so 1024 by 768 and
// 768 by 1024 both give 0, and an unlisted size such as 800 by 600 also falls back to 0.
TEST(DocumentSettingsTab, SizesMapToTheirRowInEitherOrientation)
{
    const std::pair<QSizeF, int> rows[] = {{{1024, 768}, 0}, {{768, 1024}, 0}, {{1024, 576}, 1},
                                           {{640, 1024}, 2}, {{724, 1024}, 3}, {{800, 600}, 0}};
    for (const auto& [size, index] : rows)
        EXPECT_EQ(QLDocumentSettingsViewController::pageSizeIndexForSize(size), index) << size.width();
    EXPECT_EQ(QLDocumentSettingsViewController::pageSizeForIndex(3, 1, {}), QSizeF(724, 1024));
    EXPECT_EQ(QLDocumentSettingsViewController::pageSizeForIndex(1, 0, {}), QSizeF(1024, 576));
    // The four sizes have the indexes 0 to 3 and the orientations are 0 and 1. Index 4 here, or
    // orientation 2 below, returns the third argument unchanged.
    EXPECT_EQ(QLDocumentSettingsViewController::pageSizeForIndex(4, 0, QSizeF(5, 5)), QSizeF(5, 5));
    EXPECT_EQ(QLDocumentSettingsViewController::pageSizeForIndex(0, 2, QSizeF(5, 5)), QSizeF(5, 5));
}

TEST(DocumentSettingsTab, PortraitAndA4AreStoredAndApplied)
{
    FakeLesson lesson;
    QLDocumentSettingsViewController tab(lesson);
    tab.setInitialValuesForDocument();
    // Row 3 is A4 and orientation 1 is portrait, which together give the 724 by 1024 expected
    // below.
    tab.pageSizePopUp()->popButtonSelectionDidChange(3);
    tab.pageOrientationPopUp()->popButtonSelectionDidChange(1);
    EXPECT_TRUE(tab.isDirty());
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(lesson.settings.documentPageSize(), QSizeF(724, 1024));
    EXPECT_EQ(lesson.settings.documentPageOrientation(), 1);
    EXPECT_EQ(lesson.applied, 1);
}

// One input of the image path field. If edited is false the field is left as the tab filled it,
// storedImage gives the lesson an image beforehand, and accepted is the expected result of
// clickedOK.
struct PathCase {
    const char* name;
    const char* field;  // "<file>" and "<folder>" stand for real ones
    bool edited;
    bool storedImage;
    bool accepted;
    const char* storedAfter;  // "<file>", "<stored>" or ""
};

class DocumentSettingsPath : public testing::TestWithParam<PathCase> {};

TEST_P(DocumentSettingsPath, IsCheckedBeforeAnythingIsStored)
{
    const PathCase& row = GetParam();
    testsupport::TempDir folder;
    const QString file = QString::fromStdString((folder / "sky.png").string());
    const QString stored = QString::fromStdString((folder / "old.png").string());
    testsupport::writeFile(file.toStdString(), "png");
    testsupport::writeFile(stored.toStdString(), "png");
    // Takes its text by value because replace() changes the string in place. Text without a
    // placeholder comes back as it was.
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("<file>"), file)
            .replace(QStringLiteral("<folder>"), QString::fromStdString(folder.str()))
            .replace(QStringLiteral("<stored>"), stored);
    };
    FakeLesson lesson;
    if (row.storedImage)
        lesson.settings.setDocumentBackgroundImagePath(stored);
    QLDocumentSettingsViewController tab(lesson);
    tab.setInitialValuesForDocument();
    // The position serves as a witness: it is valid in itself, so if it were stored before the
    // path was checked, a refused row would end with 2 instead of the lesson's 4.
    tab.positionMatrix()->selectCellWithTag(2);
    if (row.edited) {
        tab.imagePathField()->setText(expand(QString::fromLatin1(row.field)));
        // The handler is called by hand after the text is set, so the tab learns of the edit in
        // the same way for each edited row.
        tab.documentImagePathEdited();
    }
    // No answer is prepared, because the script is used to count alerts: one for a refused path,
    // none for an accepted one.
    AlertScript script;
    EXPECT_EQ(tab.clickedOK(nullptr), row.accepted);
    EXPECT_EQ(lesson.applied, row.accepted ? 1 : 0);
    EXPECT_EQ(script.shown().size(), row.accepted ? 0 : 1);
    EXPECT_EQ(lesson.settings.documentBackgroundImagePath(), expand(QString::fromLatin1(row.storedAfter)));
    EXPECT_EQ(lesson.settings.documentBackgroundImagePosition(), row.accepted ? 2 : 4);
    // After a refusal the field returns to the stored image, shown by its file name without the
    // folder, or to empty if there was none.
    if (!row.accepted)
        EXPECT_EQ(tab.imagePathField()->text(), row.storedImage ? QStringLiteral("old.png") : QString());
}

// A bare name that matches no file depends on what was stored: over an image it is refused,
// without one it is accepted and the path stays empty. The untouched row shows that the name in
// the field does not replace the full path in the settings.
INSTANTIATE_TEST_SUITE_P(
    Table, DocumentSettingsPath,
    testing::Values(PathCase{"ChosenFile", "<file>", true, true, true, "<file>"},
                    PathCase{"AFolder", "<folder>", true, true, false, "<stored>"},
                    PathCase{"AMissingFullPath", "/no/such/sky.png", true, false, false, ""},
                    PathCase{"UntouchedName", "", false, true, true, "<stored>"},
                    PathCase{"ClearedField", "", true, true, true, ""},
                    PathCase{"AMissingBareNameOverAnImage", "other.png", true, true, false, "<stored>"},
                    PathCase{"AMissingBareNameWithoutImage", "other.png", true, false, true, ""}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
