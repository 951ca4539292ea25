/*
 * Checks the contents of three dialogs: the save question asked at quitting, the about box and the
 * licence. Scripted answers end the modal runs, and the layouts, titles and texts the script
 * recorded are compared afterwards. The application version and the preferred languages are
 * process-wide state, so they are set before the dialog that reads them is built.
 */
#include "platform/UserDefaults.h"
#include "support/AlertScript.h"
#include "toolbars/QLAboutDialogViewController.h"
#include "toolbars/QLDocumentSaveAlertViewController.h"
#include "toolbars/QLEndUserLicenseAgreeViewController.h"
#include "toolbars/QLModalDialog.h"

#include <QCoreApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

using testsupport::AlertScript;

// An answer for the script, with the code the alert must hold after it.
struct SaveAlertCase {
    const char* answer;
    int code;
};

class QuitTimeSaveAlert : public testing::TestWithParam<SaveAlertCase> {};

TEST_P(QuitTimeSaveAlert, EachWayOutGivesItsCode)
{
    AlertScript script({QString::fromLatin1(GetParam().answer)});
    QLDocumentSaveAlertViewController alert;
    // The code before the run is 2, the same as for cancel, so closing the window without a button
    // counts as cancelling.
    EXPECT_EQ(alert.getSaveAlertResponse(), 2);
    alert.setHeader(QStringLiteral("Two lessons"));
    runModalAlert(alert);
    EXPECT_EQ(alert.getSaveAlertResponse(), GetParam().code);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].layout, QStringLiteral("QLDocumnetSaveAlertView"));
    EXPECT_TRUE(script.shown()[0].texts.contains(QStringLiteral("Two lessons")));
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitTimeSaveAlert,
                         testing::Values(SaveAlertCase{"reviewChanges:", 0}, SaveAlertCase{"discardChanges:", 1},
                                         SaveAlertCase{"cancel:", 2}, SaveAlertCase{"close box", 2}));

TEST(AboutBox, ShowsTheLetterVDirectlyBeforeTheVersion)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.1"));
    AlertScript script({QStringLiteral("clickedOk:")});
    QLAboutDialogViewController about;
    // The letter and the number are one string without a space, here "v" and "2.3.1".
    EXPECT_EQ(about.versionText(), QStringLiteral("v2.3.1"));
    EXPECT_EQ(runModalAlert(about), platform::kModalResponseStop);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].texts.contains(QStringLiteral("v2.3.1")));
    EXPECT_TRUE(script.shown()[0].texts.contains(QStringLiteral("Quillora")));
}

TEST(AboutBox, TheLicenceRunsInADialogOfItsOwn)
{
    AlertScript script({QStringLiteral("clickedOK:")});
    QLAboutDialogViewController about;
    // Called without running the about box first, so the licence is the single window the script
    // may have seen.
    about.clickedEULA();
    ASSERT_EQ(script.layoutsShown(), QStringList{"QLEndUserLicenceAgreementView"});
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Licence Agreement"));
}

class LicenceLanguage : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    // The defaults outlive the test, so the language is removed again even after a failed check;
    // later tests would otherwise inherit it.
    void TearDown() override { platform::UserDefaults::standard().remove(QStringLiteral("AppleLanguages")); }
};

// The first entry of the language list decides. With "en-US" before "de" the text contains
// "(international)", while "en-GB" and "fr" lead to the text with "consumer law".
TEST_P(LicenceLanguage, OnlyEnglishOfTheUnitedStatesReadsTheInternationalText)
{
    platform::UserDefaults::standard().setValue(QStringLiteral("AppleLanguages"),
                                                QStringList{QString::fromLatin1(GetParam().first), QStringLiteral("de")});
    QLEndUserLicenseAgreeViewController licence;
    EXPECT_TRUE(licence.licenceTextView()->isReadOnly());
    EXPECT_TRUE(licence.licenceTextView()->toPlainText().contains(QString::fromLatin1(GetParam().second)))
        << licence.licenceTextView()->toPlainText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LicenceLanguage,
                         testing::Values(std::pair{"en-US", "(international)"}, std::pair{"en-GB", "consumer law"},
                                         std::pair{"fr", "consumer law"}));

}  // namespace
