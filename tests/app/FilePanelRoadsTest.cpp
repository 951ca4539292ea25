// The lesson's save panel as a teacher works it: a path typed whole and a file type chosen
// from the list with the mouse.

#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(FilePanelRoads, ATypedPathAndATypeChosenWithTheMouseSaveThere)
{
    testsupport::AppHarness app;
    testsupport::TempDir folder;
    const QString typed = QString::fromStdString(folder.str()) + QStringLiteral("/Plan");
    bool driven = false;
    app.answerModalWindowsWith([&](QWidget* window) {
        auto* panel = qobject_cast<QFileDialog*>(window);
        if (panel == nullptr) {
            platform::stopModal(window);
            return;
        }
        driven = true;
        QComboBox* types = testsupport::PanelScript::accessoryPopup(*panel);
        ASSERT_NE(types, nullptr);
        types->showPopup();
        QAbstractItemView* list = types->view();
        // "Quillfolio Template", the second entry.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(1, 0)).center());
        auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, typed);
        // The completer's list may stand over the field: Return goes to whichever has the keys.
        QWidget* keys = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget() : name;
        QTest::keyClick(keys, Qt::Key_Return);
        if (panel->isVisible())
            QTest::keyClick(name, Qt::Key_Return);
    });
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    QLUDocument* lesson = app.lessons().first();
    lesson->files().saveDocumentAs();
    EXPECT_TRUE(driven);
    EXPECT_EQ(lesson->filePath(), typed + QStringLiteral(".qlbt"));
    EXPECT_TRUE(QFileInfo(typed + QStringLiteral(".qlbt")).size() > 0);
}

}  // namespace
