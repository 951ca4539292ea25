// The lesson's save panel as a teacher works it: a path typed whole, a file type chosen
// from the list with the mouse, and the question before a file is replaced.

#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <functional>

namespace {

// Each file panel is driven with drive; any other modal window is stopped.
void driveFilePanels(testsupport::AppHarness& app, std::function<void(QFileDialog* panel)> drive)
{
    app.answerModalWindowsWith([drive](QWidget* window) {
        if (auto* panel = qobject_cast<QFileDialog*>(window))
            drive(panel);
        else
            platform::stopModal(window);
    });
}

TEST(FilePanelRoads, ATypedPathAndATypeChosenWithTheMouseSaveThere)
{
    testsupport::AppHarness app;
    testsupport::TempDir folder;
    const QString typed = QString::fromStdString(folder.str()) + QStringLiteral("/Plan");
    bool driven = false;
    driveFilePanels(app, [&](QFileDialog* panel) {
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
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    lesson->files().saveDocumentAs();
    EXPECT_TRUE(driven);
    EXPECT_EQ(lesson->filePath(), typed + QStringLiteral(".qlbt"));
    EXPECT_TRUE(QFileInfo(typed + QStringLiteral(".qlbt")).size() > 0);
}

TEST(FilePanelRoads, SavingOverAnExistingFileAsksAndReplacesIt)
{
    testsupport::AppHarness app;
    testsupport::TempDir folder;
    const QString existing = QString::fromStdString(folder.str()) + QStringLiteral("/Plan.qlbk");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an older lesson");
    }
    bool asked = false;
    driveFilePanels(app, [&](QFileDialog* panel) {
        auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(existing);
        // The panel's question comes up inside its Return; Yes is clicked with the mouse.
        QTimer::singleShot(0, panel, [&asked, panel] {
            auto* question = panel->findChild<QMessageBox*>();
            if (question == nullptr)
                return;
            asked = true;
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
            if (question->isVisible())
                question->reject();
        });
        QTest::keyClick(name, Qt::Key_Return);
        if (panel->isVisible())
            panel->reject();
    });
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    lesson->files().saveDocumentAs();
    EXPECT_TRUE(asked);
    EXPECT_EQ(lesson->filePath(), existing);
    QFile replaced(existing);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // A lesson package in place of the older bytes.
    EXPECT_TRUE(replaced.readAll().startsWith("PK"));
}

}  // namespace
