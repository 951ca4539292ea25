/*
 * Runs the lesson's open and save panels under a script and checks which files they enable, where
 * they start and what name they return. A panel's kind is set first and selects a table of file
 * types: in these tables kinds 0 to 2 are opened and 3 and 4 saved. The chosen pop-up entry then
 * decides which extensions are enabled and which one a saved name receives. A PanelScript has to
 * exist before a panel runs, since it answers the dialog, keeps a record of it and lets a test act
 * on it while it is up.
 */
#include "platform/gui/FilePanel.h"
#include "shell/QLDocumentFilePanels.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "support/PanelScript.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

using testsupport::PanelScript;

// A QVariantMap sorts its keys by name, so CFF would come before Quillfolio. The intended order of
// the entries therefore travels separately, as a list under SortedKeys.
QVariantMap table(std::initializer_list<std::pair<QString, QStringList>> entries)
{
    QVariantMap types;
    QStringList sorted;
    for (const auto& [name, extensions] : entries) {
        sorted << name;
        types.insert(name, extensions);
    }
    types.insert(QStringLiteral("SortedKeys"), sorted);
    return types;
}

TEST(DocumentFilePanels, EachKindOffersItsTableOfFileTypes)
{
    const QVariantMap open = table({{"Quillfolio", {"qlbk", "qlbt"}}, {"CFF", {"iwb"}}});
    EXPECT_EQ(QLDocumentFilePanels::supportedFileTypes(0), open);
    // Kinds 0 and 2 share one table.
    EXPECT_EQ(QLDocumentFilePanels::supportedFileTypes(2), open);
    EXPECT_EQ(QLDocumentFilePanels::supportedFileTypes(1), table({{"Quillfolio", {"qlbk", "qlbt"}}}));
    EXPECT_EQ(QLDocumentFilePanels::supportedFileTypes(3),
              table({{"Quillfolio", {"qlbk"}}, {"Quillfolio Template", {"qlbt"}}}));
    EXPECT_EQ(QLDocumentFilePanels::supportedFileTypes(4),
              table({{"Quillfolio", {"qlbk"}},
                     {"Quillfolio Template", {"qlbt"}},
                     {"CFF", {"iwb"}},
                     {"Image", {"jpg"}},
                     {"Portable Document Format", {"pdf"}}}));
    // Numbers outside the range give a map with nothing in it, not even an empty SortedKeys list.
    EXPECT_TRUE(QLDocumentFilePanels::supportedFileTypes(5).isEmpty());
    EXPECT_TRUE(QLDocumentFilePanels::supportedFileTypes(-1).isEmpty());
}

struct EnableCase {
    int kind;
    // Position in the pop-up. Open panels put an entry for all types first, so for kind 0 index 1
    // is Quillfolio and 2 is CFF. Save panels have no such entry: for kind 3 index 0 is already
    // Quillfolio and 1 its template.
    int popupIndex;
    const char* name;
    bool enabled;
};

TEST(DocumentFilePanels, APanelEnablesFoldersAndExactlyTheChosenEntrysExtensions)
{
    testsupport::TempDir dir;
    for (const char* name : {"Lesson.qlbk", "Lesson.QLBK", "Plan.qlbt", "Board.iwb", "Page.jpg", "All.pdf", "notes.txt"})
        testsupport::writeFile(dir / name, "x");
    QDir(QString::fromStdString(dir.str())).mkdir(QStringLiteral("Folder"));
    // The rows with "Lesson.QLBK" show that extensions are compared with their case. Those with
    // "Folder" show that a folder is enabled whichever entry is chosen, so the user can still move
    // around.
    const std::vector<EnableCase> cases = {
        {0, 0, "Lesson.qlbk", true},  {0, 0, "Plan.qlbt", true},   {0, 0, "Board.iwb", true},
        {0, 0, "Lesson.QLBK", false}, {0, 0, "Page.jpg", false},   {0, 0, "notes.txt", false},
        {0, 0, "Folder", true},       {0, 1, "Lesson.qlbk", true}, {0, 1, "Board.iwb", false},
        {0, 2, "Board.iwb", true},    {0, 2, "Plan.qlbt", false},  {1, 0, "Board.iwb", false},
        {1, 1, "Plan.qlbt", true},    {2, 2, "Board.iwb", true},   {3, 0, "Lesson.qlbk", true},
        {3, 0, "Plan.qlbt", false},   {3, 1, "Plan.qlbt", true},   {3, 1, "Folder", true},
        {4, 2, "Board.iwb", true},    {4, 3, "Page.jpg", true},    {4, 4, "All.pdf", true},
        {4, 4, "Lesson.qlbk", false}, {4, 0, "Lesson.QLBK", false},
    };
    for (const EnableCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.popupIndex) + " " + row.name);
        QLDocumentFilePanels panels;
        panels.setActiveOpenPanel(row.kind);
        PanelScript script;
        // Starts as the opposite of what is expected, so a row fails if the panel never gets as
        // far as the callback.
        bool enabled = !row.enabled;
        script.whileRunning([&](QFileDialog& panel) {
            QComboBox* popup = PanelScript::accessoryPopup(panel);
            ASSERT_NE(popup, nullptr);
            popup->setCurrentIndex(row.popupIndex);
            enabled = platform::filePanelEnables(panel, QString::fromStdString((dir / row.name).string()));
        });
        if (row.kind < 3)
            panels.runCustomOpenPanel();
        else
            panels.runCustomSavePanel();
        EXPECT_EQ(enabled, row.enabled);
    }
}

TEST(DocumentFilePanels, WithoutExtensionsNothingIsEnabledNotEvenAFolder)
{
    QLDocumentFilePanels panels;
    // Kind 7 has no table and so no extensions. That outweighs the rule that otherwise enables
    // folders.
    panels.setActiveOpenPanel(7);
    EXPECT_FALSE(panels.panelShouldEnableURL(nullptr, QUrl::fromLocalFile(QDir::homePath())));
    EXPECT_FALSE(panels.panelShouldShowFilename(nullptr, QDir::homePath()));
}

TEST(DocumentFilePanels, OpenPanelsShowTheAllTypesEntryFirstSavePanelsDoNot)
{
    QLDocumentFilePanels panels;
    PanelScript script;
    panels.setActiveOpenPanel(QLDocumentFilePanels::kInsert);
    panels.runCustomOpenPanel();
    panels.setActiveOpenPanel(QLDocumentFilePanels::kSaveUntitled);
    panels.runCustomSavePanel();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].mode, QFileDialog::AcceptOpen);
    // Both panels show two entries, but for different reasons: here it is the one for all types
    // plus Quillfolio, in the save panel it is Quillfolio plus its template.
    EXPECT_EQ(script.shown()[0].popupItems.size(), 2);
    EXPECT_EQ(script.shown()[1].mode, QFileDialog::AcceptSave);
    EXPECT_EQ(script.shown()[1].popupItems.size(), 2);
    EXPECT_TRUE(script.shown()[1].popupItems[0].startsWith("Quillfolio"));
    // Nobody touched the pop-up, so the required extension is that of its first entry.
    EXPECT_EQ(script.shown()[1].defaultSuffix, "qlbk");
}

TEST(DocumentFilePanels, ThePopUpSetsTheSavePanelsRequiredExtension)
{
    testsupport::TempDir dir;
    const struct {
        int kind;
        int index;
        const char* suffix;
    } cases[] = {{3, 1, "qlbt"}, {3, 0, "qlbk"}, {4, 3, "jpg"}, {4, 4, "pdf"}, {4, 2, "iwb"}};
    for (const auto& row : cases) {
        QLDocumentFilePanels panels;
        panels.setActiveOpenPanel(row.kind);
        PanelScript script({QString::fromStdString((dir / "Maths").string())});
        QString suffix;
        script.whileRunning([&](QFileDialog& panel) {
            QComboBox* popup = PanelScript::accessoryPopup(panel);
            popup->setCurrentIndex(row.index);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the test sends it to stand for that choice.
            emit popup->activated(row.index);
            suffix = panel.defaultSuffix();
        });
        const QString chosen = panels.runCustomSavePanel();
        EXPECT_EQ(suffix, row.suffix);
        // The scripted answer has no extension. With kind 3 and index 1, "Maths" comes back as
        // "Maths.qlbt".
        EXPECT_EQ(chosen, QString::fromStdString((dir / "Maths.").string()) + row.suffix);
    }
}

TEST(DocumentFilePanels, TheSavePanelStartsBesideTheLessonElseInDocumentsOrHome)
{
    testsupport::TempDir dir;
    QLDocumentFilePanels panels;
    panels.setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
    PanelScript script;
    // Three starting points: a lesson in a folder that exists, no lesson path at all, and a lesson
    // whose folder is missing. The last two end in the same fallback.
    panels.runCustomSavePanel(QString::fromStdString((dir / "Maths.qlbk").string()));
    panels.runCustomSavePanel();
    panels.runCustomSavePanel(QString::fromStdString((dir / "gone" / "Maths.qlbk").string()));
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].directory, QDir(QString::fromStdString(dir.path().string())).absolutePath());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Follows the same choice as the panel, so the test also holds on a machine without a
    // Documents folder.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(script.shown()[1].directory, QDir(fallback).absolutePath());
    EXPECT_EQ(script.shown()[2].directory, QDir(fallback).absolutePath());
}

TEST(DocumentFilePanels, AnUntitledLessonsPanelStartsInTheSettingsFolderMadeWhenMissingWithAName)
{
    testsupport::TempDir dir;
    // Neither "Lessons" nor "Year 3" exists yet, so the panel has to make both levels.
    const QString chosen = QString::fromStdString((dir / "Lessons" / "Year 3").string());
    QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    const QString before = settings.saveLocation();
    settings.setSaveLocation(chosen);
    QLDocumentFilePanels panels;
    panels.setActiveOpenPanel(QLDocumentFilePanels::kSaveUntitled);
    PanelScript script;
    QString offered;
    // The offered name can be read only while the dialog is up. value(0) gives an empty string
    // when nothing is selected, which then fails the check below.
    script.whileRunning([&](QFileDialog& panel) { offered = QFileInfo(panel.selectedFiles().value(0)).fileName(); });
    panels.runCustomSavePanel();
    // The manager is shared by the whole process. The old folder is put back before the
    // assertions, because a failing ASSERT leaves the test at once and later tests would inherit
    // the scratch folder.
    settings.setSaveLocation(before);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    EXPECT_EQ(script.shown()[0].directory, QDir(chosen).absolutePath());
    EXPECT_TRUE(offered.startsWith(QStringLiteral("Untitled"))) << offered.toStdString();
}

TEST(DocumentFilePanels, ANameOfAnotherTypeGetsTheRequiredExtension)
{
    testsupport::TempDir dir;
    QLDocumentFilePanels panels;
    panels.setActiveOpenPanel(QLDocumentFilePanels::kSaveUntitled);
    // Two answers used in turn: a name of another type, then an empty one that stands for a
    // cancelled panel.
    PanelScript script({QString::fromStdString((dir / "notes.txt").string()), QString()});
    // The required extension is added behind the one typed and does not replace it.
    EXPECT_EQ(panels.runCustomSavePanel(), QString::fromStdString((dir / "notes.txt.qlbk").string()));
    EXPECT_TRUE(panels.runCustomSavePanel().isEmpty());
}

TEST(DocumentFilePanels, LimitedToLessonsTheSaveAsPanelOffersNoExport)
{
    QLDocumentFilePanels panels;
    panels.setActiveOpenPanel(QLDocumentFilePanels::kSaveAs);
    // The limit removes jpg and pdf but keeps iwb, and it can be lifted again on the same object.
    panels.setLessonTypesOnly(true);
    EXPECT_EQ(panels.allowedSaveExtensions(), (QStringList{"qlbk", "qlbt", "iwb"}));
    panels.setLessonTypesOnly(false);
    EXPECT_EQ(panels.allowedSaveExtensions(), (QStringList{"qlbk", "qlbt", "iwb", "jpg", "pdf"}));
}

TEST(DocumentFilePanels, ActivitiesStartInTheSamplesFolderBesideTheResourcesElseAtHome)
{
    testsupport::TempDir dir;
    QDir(QString::fromStdString(dir.str())).mkpath(QStringLiteral("resources"));
    // The samples are looked for next to this folder, in its parent, and not inside it.
    const testsupport::ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", (dir / "resources").string());
    QLDocumentFilePanels panels;
    panels.setActiveOpenPanel(QLDocumentFilePanels::kActivities);
    PanelScript script;
    // The samples folder does not exist yet, so this run starts at home. It is made before the
    // second run, which finds it with the same object: the search is repeated each time a panel
    // opens.
    panels.runCustomOpenPanel();
    QDir(QString::fromStdString(dir.str())).mkpath(QStringLiteral("Quillora Samples"));
    panels.runCustomOpenPanel();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].directory, QDir::homePath());
    EXPECT_EQ(script.shown()[1].directory, QString::fromStdString((dir / "Quillora Samples").string()));
}

}  // namespace
