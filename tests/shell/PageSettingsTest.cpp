/*
 * Checks the page tab of the settings window: how it shows the active page's background image and
 * paper colour, and what OK applies to the page. Most tests run the real modal window through
 * openActAndConfirm, which does the test's work once the window is up and then presses OK. One
 * test drives the tab without the window, and the last checks where the image chooser starts. The
 * fixture gives page and lesson different colours and writes a small picture to a temporary
 * folder.
 */
#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Color.h"
#include "platform/gui/DocumentController.h"
#include "platform/gui/Modal.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/PanelScript.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "toolbars/QLPageSettingsViewController.h"
#include "toolbars/QLSettingsViewController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLTextField.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using platform::DocumentController;

class PageSettings : public testing::Test {
protected:
    void SetUp() override
    {
        mDocument = QLUDocument::newDocument();
        // The provider captures this fixture, so TearDown must replace it before the fixture is
        // gone.
        QLFactoryDocument::setCurrentDocumentProvider([this]() -> QLFactoryDocument* { return mDocument; });
        mImage = QString::fromStdString((mFolder / "sky.png").string());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(mImage);
        // The lesson gets a light blue and its page white, so a test can tell which colour the
        // page has taken.
        mDocument->documentSettings().setDocumentBackgroundColor(platform::Color::fromQColor(QColor(200, 220, 255)));
        page().setPaperColour(platform::Color::whiteColor());
    }
    void TearDown() override
    {
        QLFactoryDocument::setCurrentDocumentProvider({});
        DocumentController::sharedDocumentController().removeAllDocuments();
    }
    // Looked up on each call, so it follows the renderer's active page.
    QLCanvasDrawing& page() const { return *mDocument->canvasRenderer()->activeCanvasPage(); }
    QLPageSettingsViewController& tab() const
    {
        return *mDocument->settings().settingsViewController()->pageSettingsViewController();
    }
    QLButton* ok() const { return mDocument->settings().settingsViewController()->okButton(); }
    // Opens the lesson's settings window, lets `act` work on it, then presses OK.
    void openActAndConfirm(const std::function<void()>& act)
    {
        // Stands in for the user while modal windows run. The settings window gets the test's work
        // and a click on OK; other windows are handed to the alert script.
        struct Presser : platform::ModalResponder {
            void modalRunDidStart(QWidget* window) override
            {
                // An alert that opens during the OK click starts a modal run of its own and
                // arrives here as another window. It is answered at once, so the run nested inside
                // the click can end.
                if (window != settings->window()) {
                    alerts.answer(window);
                    return;
                }
                act();
                QTest::mouseClick(ok, Qt::LeftButton);
                // When OK refuses, the window goes on running. Stopping it here lets
                // displaySettingsView return and keeps the test from hanging.
                if (platform::isRunningModal(window))
                    platform::stopModal(window);
            }
            QWidget* settings = nullptr;
            QLButton* ok = nullptr;
            std::function<void()> act;
            testsupport::AlertScript alerts{{}, false};
        } presser;
        presser.settings = mDocument->settings().settingsViewController()->view();
        presser.ok = ok();
        presser.act = act;
        // The responder is a local object, so it is installed only around the modal run and taken
        // out before it is destroyed.
        platform::setModalResponder(&presser);
        mDocument->settings().displaySettingsView();
        platform::setModalResponder(nullptr);
        mAlertsShown = int(presser.alerts.shown().size());
        // Only the texts of the first alert are kept; the count tells whether there were more.
        if (mAlertsShown > 0)
            mAlertTexts = presser.alerts.shown()[0].texts;
    }

    testsupport::TempDir mFolder;
    QLUDocument* mDocument = nullptr;
    QString mImage;
    int mAlertsShown = 0;
    QStringList mAlertTexts;
};

TEST_F(PageSettings, APageWithoutBackgroundShowsNoPathStretchOneAndTheCentre)
{
    // Values that differ from what the tab must show: without an image it ignores the stored 3 and
    // 7 and selects 1 and 4.
    page().setImageStretchOptions(3);
    page().setBackgroundImagePosition(7);
    // The checks run inside a callback. Without this flag the test would also pass if the window
    // had never opened.
    bool looked = false;
    openActAndConfirm([&] {
        EXPECT_EQ(tab().imagePathField()->text(), QString());
        EXPECT_EQ(tab().stretchMatrix()->selectedTag(), 1);
        EXPECT_EQ(tab().positionMatrix()->selectedTag(), 4);
        EXPECT_FALSE(tab().isDirty());
        EXPECT_TRUE(tab().clearColourButton()->isEnabled());
        looked = true;
    });
    EXPECT_TRUE(looked);
    // Nothing changed: the page tab did not apply.
    EXPECT_EQ(page().imageStretchOptions(), 3);
    EXPECT_FALSE(mDocument->isDocumentEdited());
}

TEST_F(PageSettings, AChosenImageIsAppliedWithItsStretchAndPosition)
{
    // Makes sure the folder exists before the file panel is told to start in it.
    QDir().mkpath(QLPageSettingsViewController::getRootPath());
    testsupport::PanelScript panels({mImage});
    openActAndConfirm([&] {
        // The click opens the file panel, which the script answers with the picture's path.
        QTest::mouseClick(tab().chooseButton(), Qt::LeftButton);
        tab().stretchMatrix()->selectCellWithTag(0);
        tab().positionMatrix()->selectCellWithTag(8);
    });
    EXPECT_EQ(mAlertsShown, 0);
    EXPECT_EQ(page().backgroundImagePath(), mImage);
    EXPECT_TRUE(page().isPageBackgroundSet());
    EXPECT_FALSE(page().backgroundImage().isNull());
    EXPECT_EQ(page().imageStretchOptions(), 0);
    EXPECT_EQ(page().backgroundImagePosition(), 8);
    EXPECT_TRUE(mDocument->isDocumentEdited());
    ASSERT_EQ(panels.shown().size(), 1);
    // Made absolute so that both sides have the same form.
    EXPECT_EQ(panels.shown()[0].directory, QFileInfo(QLPageSettingsViewController::getRootPath()).absoluteFilePath());
}

TEST_F(PageSettings, AClearedPathRemovesTheBackground)
{
    page().setBackgroundImagePath(mImage);
    // The path and the flag are set separately on the page; clearing the path in the tab has to
    // reset both.
    page().setIsPageBackgroundSet(true);
    openActAndConfirm([&] {
        // The field shows only the file name, while the page keeps the full path.
        EXPECT_EQ(tab().imagePathField()->text(), QStringLiteral("sky.png"));
        QTest::mouseClick(tab().clearPathButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(page().backgroundImagePath().isEmpty());
    EXPECT_FALSE(page().isPageBackgroundSet());
}

TEST_F(PageSettings, AnUntouchedNameWithANewPositionKeepsTheImage)
{
    page().setBackgroundImagePath(mImage);
    page().setIsPageBackgroundSet(true);
    page().setBackgroundImagePosition(4);
    openActAndConfirm([&] {
        tab().positionMatrix()->selectCellWithTag(2);
        // The tab's handler is called directly after the cell is selected from code, so the tab
        // learns of the new position.
        tab().backGroundImagePosition();
    });
    EXPECT_EQ(mAlertsShown, 0);
    // The field held just sky.png, which is no full path. Since the name was not touched, the page
    // keeps its stored path and no alert appears.
    EXPECT_EQ(page().backgroundImagePath(), mImage);
    EXPECT_TRUE(page().isPageBackgroundSet());
    EXPECT_EQ(page().backgroundImagePosition(), 2);
}

TEST_F(PageSettings, AFolderPathIsNotFoundAndAppliesNothing)
{
    page().setBackgroundImagePosition(4);
    // No window is opened here, so the tab is filled from the page by hand before it is changed.
    tab().setInitialValues();
    tab().imagePathField()->setText(QString::fromStdString(mFolder.str()));
    // Reports the new text to the tab, as typing would.
    tab().controlTextDidChange();
    tab().positionMatrix()->selectCellWithTag(8);
    testsupport::AlertScript alerts;
    // The folder exists but is not a file. OK answers false after a single alert, and the valid
    // new position 8 is not applied either.
    EXPECT_FALSE(tab().clickedOK(ok()));
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].texts, QStringList{platform::localizedString("FILE_NOT_FOUND_ALERT")});
    // The field goes back to what the page has, which is no image.
    EXPECT_EQ(tab().imagePathField()->text(), QString());
    EXPECT_EQ(page().backgroundImagePosition(), 4);
    EXPECT_FALSE(page().isPageBackgroundSet());
    EXPECT_FALSE(mDocument->isDocumentEdited());
}

TEST_F(PageSettings, ClearColourGivesTheLessonWideColour)
{
    openActAndConfirm([&] { QTest::mouseClick(tab().clearColourButton(), Qt::LeftButton); });
    EXPECT_EQ(page().paperColour(), platform::Color::fromQColor(QColor(200, 220, 255)));
    // The page now has the lesson's colour, so there is nothing to clear. In the first test the
    // white page still differed and the button was on.
    EXPECT_FALSE(tab().clearColourButton()->isEnabled());
}

TEST(PageSettingsRootPath, IsTheFirstMediaBankWithBackgroundsElsePictures)
{
    testsupport::TempDir resources;
    // Three candidates: Media A has no Backgrounds folder, Media B is complete, and Other has the
    // folders but not a name that begins with Media.
    std::filesystem::create_directories(resources / "Media A" / "Art and design");
    std::filesystem::create_directories(resources / "Media B" / "Art and design" / "Backgrounds");
    std::filesystem::create_directories(resources / "Other" / "Art and design" / "Backgrounds");
    {
        // The variable is set for this block only, and both lookups have to happen while it is.
        testsupport::ScopedEnvironment folder("QUILLORA_RESOURCES_DIR", resources.str());
        EXPECT_EQ(QLPageSettingsViewController::getRootPath(),
                  QString::fromStdString((resources / "Media B" / "Art and design" / "Backgrounds").string()));
        std::filesystem::remove_all(resources / "Media B");
        // Without Media B neither remaining folder qualifies, so the lookup falls back to the
        // pictures folder.
        EXPECT_EQ(QLPageSettingsViewController::getRootPath(),
                  QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).constLast());
    }
}

}  // namespace
