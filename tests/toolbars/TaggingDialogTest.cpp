/*
 * Drives the tagging dialog in two ways: directly, through its setters and simulated key and mouse
 * events, and through a modal run answered by a script. The tests follow how the title text
 * governs the OK button and the note beside it, which code each way of closing leaves behind, and
 * what the fields read back afterwards. Child widgets are looked up by object name, so a rename in
 * the layout breaks these lookups.
 */
#include "platform/LocalizedString.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLTaggingAssetsViewController.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::AlertScript;

const QString kRequired = QStringLiteral("*_REQUIRED");
const QString kIncomplete = QStringLiteral("PLEASE_CHECK_YOU_HAVE_COMPLETED_THE_REQUIRED_FIELDS_*");

QLTextField* titleField(QLTaggingAssetsViewController& dialog)
{
    return dialog.view()->findChild<QLTextField*>(QStringLiteral("mTitle"));
}

TEST(TaggingDialog, OkIsEnabledOnlyWhileTheTitleIsFilled)
{
    QLTaggingAssetsViewController dialog;
    dialog.setTitleField(QStringLiteral("Ab"));
    EXPECT_TRUE(dialog.isOkEnabled());
    EXPECT_EQ(dialog.requiredNote(), platform::localizedString(kRequired));

    QLTextField* title = titleField(dialog);
    title->setFocus();
    // Puts the caret after "Ab" with nothing selected, so each Backspace takes one character: "A"
    // still keeps OK enabled, and the empty text disables it.
    title->end(false);
    QTest::keyClick(title, Qt::Key_Backspace);
    EXPECT_TRUE(dialog.isOkEnabled());
    QTest::keyClick(title, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.isOkEnabled());
    EXPECT_EQ(dialog.requiredNote(), platform::localizedString(kIncomplete));
    // A key click without a modifier types the lower-case letter, hence the "c" expected below.
    QTest::keyClick(title, Qt::Key_C);
    EXPECT_TRUE(dialog.isOkEnabled());
    EXPECT_EQ(dialog.getTitle(), QStringLiteral("c"));
}

TEST(TaggingDialog, AnItemWithAnEmptyTitleOpensWithOkDisabled)
{
    QLTaggingAssetsViewController dialog;
    EXPECT_FALSE(dialog.isOkEnabled());
    dialog.setTitleField(QString());
    EXPECT_FALSE(dialog.isOkEnabled());
    EXPECT_EQ(dialog.requiredNote(), platform::localizedString(kIncomplete));
    // A disabled button ignores the click, so no action runs and the code stays at cancel.
    QTest::mouseClick(dialog.view()->findChild<QAbstractButton*>(QStringLiteral("okButtonAction:")), Qt::LeftButton);
    EXPECT_EQ(dialog.selectedAction(), QLTaggingAssetsViewController::kCancel);
}

TEST(TaggingDialog, EachWayOutGivesItsCodeAndTheFieldsReadBackShowingAfterShowing)
{
    // One dialog for every showing, as the media banks keep it.
    QLTaggingAssetsViewController dialog;
    const struct {
        QString answer;
        int code;
    } cases[] = {
        {QStringLiteral("okButtonAction:"), 0},
        {QStringLiteral("cancelButtonAction:"), 1},
        {AlertScript::kCloseBox, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer.toStdString());
        // The OK row leaves 0 in the reused dialog. Without this reset, a later way out that
        // stored nothing would still show that 0.
        dialog.setSelectedAction(QLTaggingAssetsViewController::kCancel);
        dialog.setCategory({QStringLiteral("Animals"), QStringLiteral("Plants"), QStringLiteral("Imported items")}, 2);
        dialog.setTitleField(QStringLiteral("Frog"));
        dialog.setKeywords(QStringLiteral("pond green"));
        // The answer must be in place before the modal run starts. A new script for each row also
        // keeps the count of shown dialogs at one.
        AlertScript script({row.answer});
        runModalDialog(dialog, QStringLiteral("Tagging"));
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().first().layout, QStringLiteral("QLTaggingAssetsView"));
        EXPECT_EQ(dialog.selectedAction(), row.code);
        EXPECT_EQ(dialog.getCategory(), 2);
        EXPECT_EQ(dialog.getTitle(), QStringLiteral("Frog"));
        EXPECT_EQ(dialog.getKeywords(), QStringLiteral("pond green"));
    }
}

TEST(TaggingDialog, TheCategoryIndexAndThePreviewFallBackWhenTheyNameNothing)
{
    QLTaggingAssetsViewController dialog;
    // Index 7 lies beyond the two names, so entry 0 is selected; an empty list has no entry 0 and
    // gives -1.
    dialog.setCategory({QStringLiteral("Animals"), QStringLiteral("Plants")}, 7);
    EXPECT_EQ(dialog.getCategory(), 0);
    dialog.setCategory({}, 0);
    EXPECT_EQ(dialog.getCategory(), -1);

    testsupport::TempDir folder;
    const QString picture = QString::fromStdString((folder / "frog.png").string());
    QImage frog(200, 100, QImage::Format_RGB32);
    frog.fill(Qt::green);
    ASSERT_TRUE(frog.save(picture));
    auto* preview = dialog.view()->findChild<QLabel*>(QStringLiteral("mThumbnail"));
    dialog.setImageAtPath(picture);
    // The picture is scaled to fit with its proportions kept: 200 by 100 times 0.48 gives 96 by
    // 48. A missing file then clears the label instead of leaving the earlier picture.
    EXPECT_EQ(preview->pixmap().size(), QSize(96, 48));
    dialog.setImageAtPath(QString::fromStdString((folder / "missing.png").string()));
    EXPECT_TRUE(preview->pixmap().isNull());
}

}  // namespace
