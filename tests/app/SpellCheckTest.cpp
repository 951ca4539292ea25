/*
 * Runs the spelling check over two text boxes, each with one misspelt word, and follows the result
 * into a saved file. A handler set up beforehand answers the dialogs while the click on the
 * spelling button is being served, replacing the first word and ignoring the second. The lesson is
 * then saved and opened again as a second lesson, whose text boxes must hold the corrected and the
 * ignored word.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLTextShape.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/PanelScript.h"
#include "support/TestEnvironment.h"
#include "support/WaitFor.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SpellCheckInTheLesson, TheSpellingButtonReplacesAndIgnoresAndTheSavedLessonKeepsTheWord)
{
    testsupport::AppHarness app;
    testsupport::PanelScript panels;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    QLElementOwnerLayer* layer = testsupport::objectLayer(*lesson->canvasRenderer()->pageAtIndex(0));
    layer->addObject(QLTextShape::textShapeWithString(QStringLiteral("We recieve letters."), QRectF(100, 100, 400, 80)));
    layer->addObject(QLTextShape::textShapeWithString(QStringLiteral("Thes box stays."), QRectF(100, 250, 400, 80)));

    QStringList seen;
    QStringList alerts;
    // Tells the windows apart by the label that shows the word in question. A window without it is
    // taken for an alert: its texts are recorded and it is stopped. The handler must be in place
    // before the spelling button is clicked.
    app.answerModalWindowsWith([&](QWidget* window) {
        const auto* word = window->findChild<QLabel*>(QStringLiteral("mWordToFindInDictionary"));
        if (word == nullptr) {
            alerts << testsupport::AlertScript::describe(window).texts.join(QLatin1Char('|'));
            platform::stopModal(window);
            return;
        }
        // One dialog serves both words, so the buttons are pressed in turn: replace for "recieve",
        // ignore for "Thes". The loop breaks off if the dialog has already ended.
        for (const char* action : {"replaceSingelWord:", "ignoreSingleWord:"}) {
            if (!platform::isRunningModal(window))
                break;
            // Read before the click, because the click may move the dialog on to the next word.
            seen << word->text();
            QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromLatin1(action)), Qt::LeftButton);
        }
        // A dialog still open after both clicks is stopped here, so a wrong result fails the
        // checks below instead of leaving the test stuck.
        if (platform::isRunningModal(window))
            platform::stopModal(window);
    });
    QLToolbarController* toolbars = lesson->lessonWindow().toolbarController();
    QTest::mouseClick(toolbars->mainToolbarController().toolbarButtonWithTag(kTextToolbar), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return toolbars->textToolbarController() != nullptr; }));
    QLToolbarButton* spelling = toolbars->textToolbarController()->toolbarButtonWithTag(kSpellingTag);
    ASSERT_NE(spelling, nullptr);
    QTest::mouseClick(spelling, Qt::LeftButton);

    EXPECT_EQ(seen, QStringList({"recieve", "Thes"}));
    EXPECT_EQ(alerts, QStringList({"The spelling check is complete."}));

    const QString file = QString::fromStdString(testsupport::testHome()) + QStringLiteral("/Documents/Spelling.qlbk");
    panels.answerWith({file});
    lesson->files().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(file).isFile());
    // Opening the file adds a lesson beside the first, so the texts below come from what was
    // written to disk and not from the objects in memory.
    app.delegate().applicationOpenFiles({file});
    ASSERT_EQ(app.lessons().size(), 2);
    const QLElementOwnerLayer* read = testsupport::objectLayer(*app.lessons().last()->canvasRenderer()->pageAtIndex(0));
    QStringList texts;
    for (int index = 0; index < read->countObjects(); ++index)
        if (const auto* box = dynamic_cast<const QLTextShape*>(read->objectAtIndex(index).get()))
            texts << box->string().trimmed();
    // Only the replaced word differs from the texts put in at the start; the ignored "Thes" must
    // be saved unchanged.
    EXPECT_EQ(texts, QStringList({"We receive letters.", "Thes box stays."}));
}

}  // namespace
