/*
 * Plays scripted button presses into the alert shown at quit and checks the number it returns,
 * along with the title and the text that carries the lesson count.
 */
#include "shell/QLQuitTimeSaveAlert.h"
#include "support/AlertScript.h"

#include <gtest/gtest.h>

namespace {

using testsupport::AlertScript;

TEST(QuitTimeSaveAlert, TheHeaderCarriesTheNumberOfEditedLessonsUnderTheApplicationName)
{
    AlertScript script({QStringLiteral("discardChanges:")});
    EXPECT_EQ(runQuitTimeSaveAlert(2), 1);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Quillora"));
    EXPECT_TRUE(script.shown()[0].texts.contains(QStringLiteral(
        "You have 2 Quillora lessons with unsaved changes. Do you want to review these changes before quitting?")));
}

TEST(QuitTimeSaveAlert, TheCloseBoxCancelsTheQuit)
{
    AlertScript script({AlertScript::kCloseBox});
    // The close box returns 2, unlike the discard button's 1.
    EXPECT_EQ(runQuitTimeSaveAlert(3), 2);
}

}  // namespace
