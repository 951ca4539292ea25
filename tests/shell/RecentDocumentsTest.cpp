/*
 * Exercises the list of recent lessons in the user defaults, the menu built from it and the open
 * panel that feeds it. The stored list runs from oldest to newest while the menu shows it newest
 * first, so the last stored path is the first menu item. Paths get in through
 * addObjectsToRecentDocuments() or by opening a lesson, which records it too. Panels are scripted,
 * so their answers and callbacks have to be set before the call that shows them.
 */
#include "DelegateFixture.h"

#include "hubmenu/QLRecentDocumentsList.h"
#include "platform/gui/FilePanel.h"
#include "toolbars/QLResourceManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QTest>

namespace {

class RecentDocuments : public DelegateFixture {
protected:
    // Reads the raw defaults value, without the filtering that storedRecentDocuments() applies.
    QStringList stored() const { return mDefaults->stringListValue(kRecentDocumentsList); }

    // An empty file of that name in the test's folder (made with its subfolder).
    QString makeFile(const std::string& name)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).path());
        testsupport::writeFile(file.toStdString(), "x");
        return file;
    }

    // Paths in the controller's order. A lesson opened twice appears twice, and documents of
    // another type are left out.
    QStringList openedPaths() const
    {
        QStringList paths;
        for (platform::Document* document : platform::DocumentController::sharedDocumentController().documents())
            if (auto* lesson = dynamic_cast<QLUDocument*>(document))
                paths << lesson->filePath();
        return paths;
    }
};

TEST_F(RecentDocuments, TheListKeepsTenDistinctPathsAndAReopenedPathMovesToTheEnd)
{
    EXPECT_FALSE(mDefaults->contains(kRecentDocumentsList));
    mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/0.qlbk"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("/l/0.qlbk")});
    // Ten more paths after /l/0.qlbk make eleven, so the oldest drops out and /l/1.qlbt leads. Odd
    // numbers end in qlbt and even ones in iwb, hence /l/10.iwb at the end.
    for (int index = 1; index <= 10; ++index)
        mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/%1.%2").arg(index).arg(index % 2 ? "qlbt" : "iwb"));
    ASSERT_EQ(stored().size(), 10);
    EXPECT_EQ(stored().first(), QStringLiteral("/l/1.qlbt"));
    EXPECT_EQ(stored().last(), QStringLiteral("/l/10.iwb"));

    // A path already listed is moved, not added: the size stays 10, 2.iwb becomes the first and
    // 1.qlbt the last.
    mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/1.qlbt"));
    EXPECT_EQ(stored().size(), 10);
    EXPECT_EQ(stored().first(), QStringLiteral("/l/2.iwb"));
    EXPECT_EQ(stored().last(), QStringLiteral("/l/1.qlbt"));

    const QStringList before = stored();
    // Neither path is recorded: the extension is matched with its case, so QLBK does not count as
    // qlbk, and qle is not accepted.
    mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/Lesson.QLBK"));
    mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/s.qle"));
    EXPECT_EQ(stored(), before);
    // The list is on disk at once.
    EXPECT_EQ(platform::UserDefaults(mDefaults->filePath()).stringListValue(kRecentDocumentsList), before);
}

TEST_F(RecentDocuments, AnEmptyListGivesASeparatorAndADisabledClearItem)
{
    QMenu menu;
    mDelegate->updateMenuItemWith(menu, {});
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.actions().at(0)->isSeparator());
    EXPECT_EQ(menu.actions().at(1)->text(), QStringLiteral("Clear Menu"));
    EXPECT_FALSE(menu.actions().at(1)->isEnabled());

    mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/a.qlbk"));
    mDelegate->addObjectsToRecentDocuments(QStringLiteral("/l/b.iwb"));
    mDelegate->updateMenuItemWith(menu, mDelegate->storedRecentDocuments());
    // Two paths, the separator and the clear item make 4. The two items from the first call are
    // gone, so updating replaces the menu's content instead of adding to it.
    ASSERT_EQ(menu.actions().size(), 4);
    EXPECT_EQ(menu.actions().at(0)->text(), QStringLiteral("b.iwb"));
    EXPECT_EQ(menu.actions().at(1)->text(), QStringLiteral("a.qlbk"));
    EXPECT_TRUE(menu.actions().at(3)->isEnabled());
    menu.actions().at(3)->trigger();
    EXPECT_TRUE(stored().isEmpty());
    // Clearing stores an empty list and keeps the key.
    EXPECT_TRUE(mDefaults->contains(kRecentDocumentsList));
}

TEST_F(RecentDocuments, AHandEditedListShowsAtMostTenAbsolutePathsEachOnce)
{
    // The two numbers and the relative path must be dropped. What remains is x, 0 to 11, then x
    // and 3 again: 13 distinct paths, three over the limit. A repeated path counts at its last
    // place, so the ten shown end with x and 3.
    QVariantList edited = {1, 2.5, QStringLiteral("relative.qlbk"), QStringLiteral("/d/x.qlbk")};
    for (int index = 0; index < 12; ++index)
        edited << QStringLiteral("/d/%1.qlbk").arg(index);
    edited << QStringLiteral("/d/x.qlbk") << QStringLiteral("/d/3.qlbk");
    mDefaults->setValue(kRecentDocumentsList, edited);
    QStringList shown = mDelegate->storedRecentDocuments();
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.last(), QStringLiteral("/d/3.qlbk"));
    EXPECT_EQ(shown.at(shown.size() - 2), QStringLiteral("/d/x.qlbk"));
    EXPECT_EQ(shown.removeDuplicates(), 0);
    QMenu menu;
    mDelegate->updateMenuItemWith(menu, shown);
    // Ten paths plus the separator and the clear item.
    EXPECT_EQ(menu.actions().size(), 12);
}

TEST_F(RecentDocuments, SameNamedItemsOpenTheirOwnPathsAndATitleAloneOpensTheNewest)
{
    QDir().mkpath(path("a"));
    QDir().mkpath(path("b"));
    const QString first = writeLesson(1, "a/Maths.qlbk");
    const QString second = writeLesson(2, "b/Maths.qlbk");
    // Empties the controller, so openedPaths() holds just what the menu opens from here on.
    platform::DocumentController::sharedDocumentController().removeAllDocuments();
    mDelegate->addObjectsToRecentDocuments(first);
    mDelegate->addObjectsToRecentDocuments(second);
    QMenu menu;
    mDelegate->updateMenuItemWith(menu, mDelegate->storedRecentDocuments());
    ASSERT_EQ(menu.actions().at(0)->text(), QStringLiteral("Maths.qlbk"));
    ASSERT_EQ(menu.actions().at(1)->text(), QStringLiteral("Maths.qlbk"));

    // Item 1 is the older lesson, first. Both items have the same text, so the right file can only
    // come from a path kept with each item.
    menu.actions().at(1)->trigger();
    EXPECT_EQ(openedPaths(), QStringList{first});
    // Opening moved it last.
    EXPECT_EQ(stored(), (QStringList{second, first}));

    // Opening first changed the order to second, first, so in the rebuilt menu item 1 is now
    // second.
    mDelegate->updateMenuItemWith(menu, mDelegate->storedRecentDocuments());
    menu.actions().at(1)->trigger();
    EXPECT_EQ(openedPaths(), (QStringList{first, second}));

    // The title alone matches both paths. Opening second has just made it the newest, so it is the
    // one opened, as a further document although it is already open.
    mDelegate->openRecentDocument(QStringLiteral("Maths.qlbk"));
    EXPECT_EQ(openedPaths(), (QStringList{first, second, second}));
    // A title that matches nothing and an empty one both end quietly, with no document and no
    // alert.
    mDelegate->openRecentDocument(QStringLiteral("Nothing.qlbk"));
    mDelegate->openRecentDocument(QString());
    EXPECT_EQ(openedPaths().size(), 3);
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

TEST_F(RecentDocuments, AMissingFileIsToldUnderTheApplicationNameAndStaysListed)
{
    mDelegate->addObjectsToRecentDocuments(path("gone.qlbk"));
    mDelegate->openRecentDocument(QStringLiteral("gone.qlbk"), path("gone.qlbk"));
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown().first().title, QLResourceManager::sharedResourceManager().getLocalizedApplicationName());
    EXPECT_TRUE(mAlerts.shown().first().texts.contains(
        QStringLiteral("The file could not be found. It may have been moved, renamed or deleted.")));
    // The failed open neither drops the path nor leaves a document behind.
    EXPECT_EQ(stored(), QStringList{path("gone.qlbk")});
    EXPECT_TRUE(openedPaths().isEmpty());
}

TEST_F(RecentDocuments, OpenAndActivitiesTakeSeveralFilesInOrderAndRecordThem)
{
    const QString first = writeLesson(1, "one.qlbk");
    const QString second = writeLesson(1, "two.qlbk");
    platform::DocumentController::sharedDocumentController().removeAllDocuments();
    // Runs while the panel is up. The directory is set here because the scripted answer gives bare
    // file names, which are resolved against it.
    mPanels.whileRunning([&](QFileDialog& panel) {
        EXPECT_EQ(panel.fileMode(), QFileDialog::ExistingFiles);
        panel.setDirectory(path(""));
    });
    // One answer for each of the two panels below: two quoted names pick both files in that order,
    // and the empty one leaves the second panel without a choice.
    mPanels.answerWith({QStringLiteral("\"one.qlbk\" \"two.qlbk\""), QString()});
    mDelegate->openDocument();
    EXPECT_EQ(openedPaths(), (QStringList{first, second}));
    EXPECT_EQ(stored(), (QStringList{first, second}));
    ASSERT_EQ(mPanels.shown().size(), 1);
    const QStringList popup = mPanels.shown().first().popupItems;
    ASSERT_EQ(popup.size(), 3);
    EXPECT_EQ(popup.at(0), QStringLiteral("All Quillora files"));
    EXPECT_TRUE(popup.at(1).startsWith(QStringLiteral("Quillfolio (")));
    EXPECT_TRUE(popup.at(2).startsWith(QStringLiteral("CFF (")));

    mDelegate->openActivitiesFromDirectory();
    EXPECT_EQ(openedPaths().size(), 2);
    ASSERT_EQ(mPanels.shown().size(), 2);
    EXPECT_EQ(mPanels.shown().last().directory, QLDocumentFilePanels::samplesFolder());
}

struct FilterCase {
    int popup;
    const char* name;
    bool enabled;
};

TEST_F(RecentDocuments, ThePanelFilterFollowsThePopUpCaseSensitively)
{
    for (const char* name : {"x.qlbk", "x.QLBK", "x.qlbt", "x.iwb"})
        makeFile(name);
    // Putting a file inside makes "folder y.qlbk" a folder whose name ends like a lesson's, which
    // must stay enabled as a folder.
    makeFile("folder y.qlbk/inside.txt");
    QDir().mkpath(path("folder"));
    // The popup numbers follow the panel's list: 0 for all files, 1 for Quillfolio, 2 for CFF.
    // Folders are enabled under each of them, and x.QLBK under none because of its case.
    const std::vector<FilterCase> cases = {
        {0, "x.qlbk", true},  {0, "x.QLBK", false}, {0, "x.qlbt", true},  {0, "x.iwb", true},
        {0, "folder", true},  {0, "folder y.qlbk", true}, {1, "x.qlbk", true},  {1, "x.QLBK", false},
        {1, "x.qlbt", true},  {1, "x.iwb", false},  {1, "folder", true},  {1, "folder y.qlbk", true},
        {2, "x.qlbk", false}, {2, "x.QLBK", false}, {2, "x.qlbt", false}, {2, "x.iwb", true},
        {2, "folder", true},  {2, "folder y.qlbk", true},
    };
    for (const FilterCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.popup) + " " + row.name);
        // Starts as the opposite of the expected value, so a row whose callback did not run fails
        // instead of passing by chance.
        bool enabled = !row.enabled;
        mPanels.whileRunning([&](QFileDialog& panel) {
            QComboBox* popup = testsupport::PanelScript::accessoryPopup(panel);
            // A failed ASSERT here leaves the lambda only; the test itself goes on to the
            // comparison below.
            ASSERT_NE(popup, nullptr);
            popup->setCurrentIndex(row.popup);
            enabled = platform::filePanelEnables(panel, path(row.name));
        });
        mDelegate->openDocument();
        EXPECT_EQ(enabled, row.enabled);
    }
}

TEST_F(RecentDocuments, ARealPanelOnCFFEnablesOnlyTheIWBFileAndFolders)
{
    for (const char* name : {"x.qlbk", "x.QLBK", "x.qlbt", "x.iwb"})
        makeFile(name);
    QDir().mkpath(path("folder"));
    QDir().mkpath(path("folder y.qlbk"));
    mPanels.whileRunning([&](QFileDialog& panel) {
        panel.setDirectory(path(""));
        testsupport::PanelScript::accessoryPopup(panel)->setCurrentIndex(2);
        panel.show();
        auto* view = panel.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        QStringList enabled;
        // The file system model fills in the background, so the rows are read only once all six
        // entries are there: four files and two folders. Files the filter refuses are still
        // listed, but disabled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 6; }, 5000));
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (model->flags(index) & Qt::ItemIsEnabled)
                enabled << index.data().toString();
        }
        // Sorted so that the comparison does not depend on the order of the view's rows.
        enabled.sort();
        EXPECT_EQ(enabled, (QStringList{QStringLiteral("folder"), QStringLiteral("folder y.qlbk"), QStringLiteral("x.iwb")}));
        panel.hide();
    });
    mDelegate->openDocument();
}

}  // namespace
