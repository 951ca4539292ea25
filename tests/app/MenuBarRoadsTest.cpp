// The menu bar as a teacher uses it: the desktop's keys save, save as, export and print
// the lesson, and the window title and the Window menu name the lessons.

#include "hubmenu/QLHubMenuViewController.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLApplicationMenu.h"
#include "shell/QLDocumentFilePanels.h"
#include "shell/QLPrintInfo.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindowFrameViews.h"
#include "uicontrols/QLToolbarButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

namespace {

using testsupport::AppHarness;

// Sends key presses and menu actions to a launched lesson and checks the files, titles and modes
// that follow. Modal windows are answered by a handler installed before the launch: it accepts
// print dialogs and hands the rest to the alert script. File panels take their paths from the
// panel script, so a test queues its answers before it presses the key that needs them. Written
// files are read back through a helper that gives empty bytes when a file cannot be opened.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MenuBarRoads : public testing::Test {
protected:
    void SetUp() override
    {
        // The print panel prints; every other modal window goes to the alert script.
        mApp.answerModalWindowsWith([this](QWidget* window) {
            // Accepted ends the dialog as its Print button would, so printing goes ahead without
            // anyone at the screen.
            if (qobject_cast<QPrintDialog*>(window) != nullptr)
                platform::stopModal(window, QDialog::Accepted);
            else
                mAlerts.answer(window);
        });
        mLesson = mApp.launchToActiveLesson();
        ASSERT_NE(mLesson, nullptr);
    }

    // Only builds the path; nothing is created in the folder.
    QString pathOf(const char* name) const { return QString::fromStdString((mFolder / name).string()); }
    QMenuBar* bar() const
    {
        return qobject_cast<QMenuBar*>(mLesson->lessonWindow().mainWindowController()->mainViewController()->menuBar());
    }
    void press(QKeySequence::StandardKey key)
    {
        // The desktop decides which keys a standard action has, and there may be several or none.
        // An empty list fails here, before first() is called on it.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        ASSERT_FALSE(keys.isEmpty());
        QTest::keySequence(mLesson->documentWindow(), keys.first());
    }
    void drawSquare() { testsupport::drawWith(*mLesson, kSquareTag, {{100, 100}, {150, 140}, {220, 190}}); }

    AppHarness mApp;
    testsupport::AlertScript mAlerts{{}, false};
    testsupport::PanelScript mPanels;
    testsupport::TempDir mFolder;
    QLUDocument* mLesson = nullptr;
};

TEST_F(MenuBarRoads, SaveAsksWhereForAnUntitledLessonThenWritesItsOwnFile)
{
    drawSquare();
    const QString file = pathOf("Shapes.qlbk");
    mPanels.answerWith({file});
    press(QKeySequence::Save);
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_EQ(mPanels.shown()[0].mode, QFileDialog::AcceptSave);
    EXPECT_EQ(mLesson->filePath(), file);
    EXPECT_FALSE(mLesson->isDocumentEdited());
    // Kept to compare with the file after the second save.
    const QByteArray first = bytesOf(file);
    ASSERT_FALSE(first.isEmpty());

    drawSquare();
    EXPECT_TRUE(mLesson->isDocumentEdited());
    press(QKeySequence::Save);
    // The script counts panels from the start of the test, so an unchanged 1 means that the second
    // save went to the known file without asking.
    EXPECT_EQ(mPanels.shown().size(), 1);
    EXPECT_FALSE(mLesson->isDocumentEdited());
    EXPECT_NE(bytesOf(file), first);
}

TEST_F(MenuBarRoads, SaveAsOffersEveryTypeAndExportsChooseTheirs)
{
    const QString copy = pathOf("Copy.qlbk");
    mPanels.answerWith({copy});
    // Sent as plain keys because some platforms bind none to QKeySequence::SaveAs, and press()
    // would fail there.
    QTest::keyClick(mLesson->documentWindow(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_EQ(mPanels.shown()[0].popupItems.size(), 5);
    EXPECT_EQ(mLesson->filePath(), copy);

    const struct {
        int tag;
        const char* name;
        const char* suffix;
    } exports[] = {{QLApplicationMenu::kExportPDFTag, "Lesson", "pdf"},
                   {QLApplicationMenu::kExportIWBTag, "Board", "iwb"},
                   {QLApplicationMenu::kExportJPEGTag, "Page", "jpg"}};
    // One yes is queued for the whole loop, ahead of the first export, so it is ready for the road
    // that asks.
    mAlerts.answerWith({"confirmYesButtonClicked:"});
    for (const auto& road : exports) {
        SCOPED_TRACE(road.suffix);
        // The name as typed: the panel's chosen type gives the extension.
        mPanels.answerWith({pathOf(road.name)});
        // The exports share one action name, so the tag is needed as well to pick a single menu
        // item. The search goes through the submenus too.
        for (QAction* action : bar()->findChildren<QAction*>())
            if (action->data().toString() == QLatin1String("exportDocument:") && action->property("menuItemTag") == road.tag)
                action->trigger();
        EXPECT_EQ(mPanels.shown().last().defaultSuffix, QString::fromLatin1(road.suffix));
        // QFileInfo gives size 0 for a missing file, so this covers both existence and content.
        // "Lesson" with "pdf" must have become "Lesson.pdf".
        EXPECT_TRUE(QFileInfo(pathOf(road.name) + "." + road.suffix).size() > 0);
    }
}

TEST_F(MenuBarRoads, AfterAMenuOpenedAndClosedDeleteRemovesTheSelection)
{
    drawSquare();
    QLElementDrawingLayer* layer = testsupport::activeObjectLayer(*mLesson);
    ASSERT_EQ(layer->objects().size(), 1);
    // Drawing left the square tool active; the select tool is chosen before the square is
    // selected.
    QTest::mouseClick(mLesson->lessonWindow().toolbarController()->mainToolbarController().toolbarButtonWithTag(kSelectToolTag),
                      Qt::LeftButton);
    layer->replaceSelection(layer->objects().first());
    for (QAction* action : bar()->actions()) {
        if (action->text() != QLatin1String("Edit"))
            continue;
        // popup() returns at once, whereas exec() would block and the Escape below would never be
        // sent.
        action->menu()->popup(bar()->mapToGlobal(bar()->actionGeometry(action).bottomLeft()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(action->menu()));
        QTest::keyClick(action->menu(), Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !action->menu()->isVisible(); }));
    }
    // The key goes where a real keyboard would send it after the menu has closed. This shows
    // whether focus came back to a place where Delete still reaches the page; the window stands in
    // if nothing has focus.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : mLesson->documentWindow(), Qt::Key_Delete);
    EXPECT_TRUE(layer->objects().isEmpty());
}

TEST_F(MenuBarRoads, EscapeInFullScreenReturnsToEditMode)
{
    // The item may sit in any menu, so all actions below the bar are searched, not just its
    // top-level entries.
    for (QAction* action : bar()->findChildren<QAction*>())
        if (action->text() == QLatin1String("Full Screen"))
            action->trigger();
    ASSERT_TRUE(mLesson->viewModes().isInFullScreenMode());
    EXPECT_TRUE(mLesson->lessonWindow().toolbarController()->getHubMenuViewController()->validateMenuItemFor(0));
    QTest::keyClick(mLesson->documentWindow(), Qt::Key_Escape);
    EXPECT_FALSE(mLesson->viewModes().isInFullScreenMode());
    EXPECT_TRUE(bar()->isVisible());
    // Out of full screen Escape is the page's again.
    QTest::keyClick(mLesson->documentWindow(), Qt::Key_Escape);
    // A second Escape must not switch full screen on again.
    EXPECT_FALSE(mLesson->viewModes().isInFullScreenMode());
}

TEST_F(MenuBarRoads, PrintGoesToThePrinterOfThePanel)
{
    // A reference to the shared printer, so these settings are the ones the print command uses.
    // PDF output to a file removes the need for a real printer, and it must be set before the key
    // is pressed.
    QPrinter& shared = QLPrintInfo::sharedPrintInfo();
    shared.setOutputFormat(QPrinter::PdfFormat);
    shared.setOutputFileName(pathOf("printed.pdf"));
    press(QKeySequence::Print);
    // A file that was not written reads as empty bytes and fails here too.
    EXPECT_TRUE(bytesOf(pathOf("printed.pdf")).startsWith("%PDF"));
}

TEST_F(MenuBarRoads, TheTitleAndTheWindowMenuNameTheLessons)
{
    QWidget* window = mLesson->documentWindow();
    EXPECT_EQ(QLMainWindowTitleBar::shownTitle(*window), "Untitled — Quillora");
    drawSquare();
    // The asterisk marks unsaved edits; it goes again once the lesson is saved below.
    EXPECT_EQ(QLMainWindowTitleBar::shownTitle(*window), "Untitled* — Quillora");
    const QString file = pathOf("Fractions.qlbk");
    ASSERT_TRUE(mLesson->files().saveDocumentAtPath(file));
    EXPECT_EQ(window->windowFilePath(), file);
    EXPECT_EQ(QLMainWindowTitleBar::shownTitle(*window), "Fractions — Quillora");

    // A second, unsaved lesson gives the menu two entries to tell apart.
    QLUDocument* second = QLUDocument::newDocument();
    QMenu* menu = nullptr;
    for (QAction* action : bar()->actions())
        if (action->text() == QLatin1String("Window"))
            menu = action->menu();
    ASSERT_NE(menu, nullptr);
    // Emitted by hand so that the menu brings its list up to date as it would on opening, without
    // a popup on the screen.
    emit menu->aboutToShow();
    QStringList lessons;
    QAction* fractions = nullptr;
    for (QAction* action : menu->actions()) {
        // The lessons are the checkable entries; the menu's other commands are passed over.
        if (action->isCheckable())
            lessons << action->text();
        if (action->text() == QLatin1String("Fractions"))
            fractions = action;
    }
    EXPECT_EQ(lessons, (QStringList{"Fractions", "Untitled"}));
    ASSERT_NE(fractions, nullptr);
    fractions->trigger();
    // The window system activates windows in its own time, so this waits instead of testing at
    // once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_FALSE(second->documentWindow()->isActiveWindow());
}

}  // namespace
