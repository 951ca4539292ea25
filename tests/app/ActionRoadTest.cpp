// A teacher gives a shape an action in its dialog, saves, reopens, plays and clicks it.

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableElement.h"
#include "effects/QLActionTypes.h"
#include "effects/QLObjectPickerView.h"
#include "effects/QLTargetedActions.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/PanelScript.h"
#include "support/TestEnvironment.h"
#include "support/WaitFor.h"
#include "toolbars/QLToolTags.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>

namespace {

using testsupport::AppHarness;
using testsupport::activeObjectLayer;
using testsupport::drawWith;
using testsupport::viewPoint;

// Chooses another object in the picker dialog, drags the picker onto the page point and
// presses OK.
void pickOnPage(QWidget* dialog, const QLCanvasView& canvas, QPointF pagePoint)
{
    auto* another = dialog->findChild<QRadioButton*>(QStringLiteral("cell1"));
    auto* picker = dialog->findChild<QLObjectPickerView*>(QStringLiteral("mHideRevealPicker"));
    // A fatal assertion leaves just this helper; the test goes on and fails at its own checks.
    ASSERT_NE(another, nullptr);
    ASSERT_NE(picker, nullptr);
    // A radio button reacts on its indicator and label, so the click goes near the left edge and
    // not to the centre, which may be empty in a wide button.
    QTest::mouseClick(another, Qt::LeftButton, {}, QPoint(8, another->height() / 2));
    // The page point goes through canvas and global coordinates into the picker's own, because the
    // events are sent to the picker. The result may lie outside the picker's rectangle.
    const QPoint target = picker->mapFromGlobal(canvas.mapToGlobal(viewPoint(canvas, pagePoint)));
    QTest::mousePress(picker, Qt::LeftButton, {}, picker->rect().center());
    QTest::mouseMove(picker, target);
    QTest::mouseRelease(picker, Qt::LeftButton, {}, target);
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("okButton")), Qt::LeftButton);
}

void clickOnPage(QLCanvasView& canvas, QPointF pagePoint)
{
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, viewPoint(canvas, pagePoint));
}

TEST(ActionRoad, AHideRevealChosenInItsDialogPlaysAfterReopening)
{
    AppHarness app;
    testsupport::PanelScript panels;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    // The two squares are drawn from points that do not overlap, x 100 to 220 and 400 to 520, so
    // the centre of one is clear of the other.
    drawWith(*lesson, kSquareTag, {{100, 100}, {150, 140}, {220, 190}});
    drawWith(*lesson, kSquareTag, {{400, 300}, {450, 340}, {520, 390}});
    QLElementDrawingLayer* layer = activeObjectLayer(*lesson);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->countObjects(), 2);
    const QLDrawableRef a = layer->objectAtIndex(0);
    const QLDrawableRef b = layer->objectAtIndex(1);
    // The drag and the clicks below aim at the centres of the shapes, away from their outlines.
    for (const QLDrawableRef& shape : {a, b}) {
        shape->setCanFillPath(true);
        shape->setFillColor(platform::Color(0.9, 0.6, 0.2));
    }
    // The action is given to the selected objects, so a alone must be selected; b is the target
    // picked in the dialog.
    layer->deselectAll();
    layer->addToSelection(a);

    // Right-click, Actions, Hide or reveal: the context menu's road into the dialog.
    int dialogs = 0;
    // The answer must be in place before the action is applied, since the dialog is expected to
    // have run by the time that call returns.
    app.answerModalWindowsWith([&](QWidget* dialog) {
        ++dialogs;
        pickOnPage(dialog, *lesson->lessonWindow().canvasView(), b->bounds().center());
    });
    lesson->applyActionToSelectedObjectsWithType(kQLActionHideReveal);
    EXPECT_EQ(dialogs, 1);
    // No alert follows: a failed run would say why.
    QStringList alerts;
    // Recording the texts and stopping the modal loop keeps an unexpected alert from blocking the
    // test; the list is compared with an empty one at the end.
    app.answerModalWindowsWith([&alerts](QWidget* alert) {
        alerts << testsupport::AlertScript::describe(alert).texts;
        platform::stopModal(alert);
    });
    // The cast gives nullptr both for a shape without a behavior and for a behavior of another
    // kind.
    const auto* given = dynamic_cast<const QLTargetedAction*>(a->behavior());
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->actionType(), kQLActionHideReveal);
    EXPECT_EQ(given->targetElementId(), b->elementID());
    EXPECT_FALSE(b->objectPickingMode());

    const QString file = QString::fromStdString(testsupport::testHome()) + QStringLiteral("/Documents/Actions.qlbk");
    // The file panel's answer is queued before the save that asks for it.
    panels.answerWith({file});
    lesson->files().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(file).isFile());
    app.delegate().applicationOpenFiles({file});
    // The first lesson stays open, so the reopened one is the second and last.
    ASSERT_EQ(app.lessons().size(), 2);
    QLUDocument* reopened = app.lessons().last();
    QLElementDrawingLayer* read = activeObjectLayer(*reopened);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->countObjects(), 2);
    const QLDrawableRef readA = read->objectAtIndex(0);
    const QLDrawableRef readB = read->objectAtIndex(1);

    reopened->toolbars().sendMainToolbarAction(kPlayModeTag);
    ASSERT_EQ(reopened->currentDocumentMode(), 1);
    // The first click on a hides b and the second reveals it. The opacity is polled because it
    // need not have reached its end value when the click returns.
    clickOnPage(*reopened->lessonWindow().canvasView(), readA->bounds().center());
    EXPECT_TRUE(waitFor([&] { return readB->opacity() == 0.0; })) << readB->opacity();
    clickOnPage(*reopened->lessonWindow().canvasView(), readA->bounds().center());
    EXPECT_TRUE(waitFor([&] { return readB->opacity() == 1.0; })) << readB->opacity();
    // The clicked shape itself must stay visible: the action works on its target.
    EXPECT_EQ(readA->opacity(), 1.0);
    EXPECT_EQ(alerts, QStringList());

    // Playing changed opacities: the changes are discarded on quitting.
    testsupport::discardChangesOnQuit(app);
    EXPECT_TRUE(app.quit());
}

}  // namespace
