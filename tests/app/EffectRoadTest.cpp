// A teacher gives a shape or a dropped picture a swirl through the Effects strip, saves,
// reopens, and a rectangle's action plays the swirl off.

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLImageShape.h"
#include "effects/QLActionTypes.h"
#include "effects/QLBehavior.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLEffectsToolbarController.h"
#include "effects/QLTargetedActions.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/DropEvents.h"
#include "support/LessonDriving.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "support/WaitFor.h"
#include "toolbars/QLEffectsToolbar.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLSlider.h"
#include "uicontrols/QLToolbarButton.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QTest>

namespace {

using testsupport::AppHarness;
using testsupport::activeObjectLayer;
using testsupport::viewPoint;

// What the teacher puts on the page and gives the swirl.
enum class Swirled { FilledSquare, DroppedPicture };

// Leaves one object on the active layer, by drawing or by dropping. The rest of the test treats
// both alike. It returns void so that the ASSERT macros can be used in it.
void putOnPage(Swirled what, QLUDocument& lesson, const testsupport::TempDir& folder)
{
    if (what == Swirled::FilledSquare) {
        // The stroke runs from (200, 180) to (380, 320), whose middle is (290, 250), the same page
        // point at which the picture is dropped below.
        testsupport::drawWith(lesson, kSquareTag, {{200, 180}, {260, 230}, {380, 320}});
        const QLDrawableRef square = activeObjectLayer(lesson)->topObject();
        square->setCanFillPath(true);
        square->setFillColor(platform::Color(0.9, 0.3, 0.1));
        return;
    }
    QImage picture(160, 120, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted on when it is saved.
    QPainter(&picture).fillRect(0, 0, 160, 40, Qt::yellow);
    const QString file = QString::fromStdString((folder / "picture.png").string());
    ASSERT_TRUE(picture.save(file, "PNG"));
    QMimeData data;
    // The drop carries a file URL and not image data, so the picture has to be read from the file
    // on disk.
    data.setUrls({QUrl::fromLocalFile(file)});
    ASSERT_TRUE(testsupport::dropOnWidget(lesson.lessonWindow().canvasView(), data,
                                           viewPoint(*lesson.lessonWindow().canvasView(), QPointF(290, 250))));
}

class EffectRoad : public testing::TestWithParam<Swirled> {};

// Follows the swirl through its whole life: chosen in the dialog, checked on the object, saved,
// read back in a second lesson and played off there. Each stage uses what the one before it left,
// so the order matters.
TEST_P(EffectRoad, ASwirlChosenInItsDialogIsSavedAndPlaysOffOnAClick)
{
    AppHarness app;
    testsupport::PanelScript panels;
    testsupport::TempDir folder;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    QLElementDrawingLayer* layer = activeObjectLayer(*lesson);
    ASSERT_NE(layer, nullptr);
    putOnPage(GetParam(), *lesson, folder);
    ASSERT_EQ(layer->countObjects(), 1);
    const QLDrawableRef picture = layer->objectAtIndex(0);
    // The dropped file must have become an image object, since the later steps would accept a
    // shape of another kind.
    if (GetParam() == Swirled::DroppedPicture)
        ASSERT_NE(dynamic_cast<const QLImageShape*>(picture.get()), nullptr);
    // The strip is never handed the object; the selection is what ties the chosen effect to it.
    layer->replaceSelection(picture);

    // Effects, Swirl, strength 4, OK.
    QTest::mouseClick(lesson->lessonWindow().toolbarController()->mainToolbarController().toolbarButtonWithTag(kEffectsModeTag),
                      Qt::LeftButton);
    QLEffectsToolbar* strip = lesson->lessonWindow().toolbarController()->effectsToolbar();
    ASSERT_NE(strip, nullptr);
    int dialogs = 0;
    // The handler has to be in place before the popup changes, because the dialog opens and is
    // answered inside that call. The count is checked right after it.
    app.answerModalWindowsWith([&dialogs](QWidget* dialog) {
        ++dialogs;
        auto* strength = dialog->findChild<QLSlider*>(QStringLiteral("mStrengthSlider"));
        ASSERT_NE(strength, nullptr);
        strength->setValue(4.0);
        // Setting the value from code is not a user's click, so the slider's signal is sent by
        // hand.
        emit strength->clicked();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    strip->controller().effectsPopUp()->popButtonSelectionDidChange(1);
    EXPECT_EQ(dialogs, 1);
    // The cast gives null both for an object without an effect and for an effect of another kind.
    auto* given = dynamic_cast<QLSwirlEffect*>(picture->effect());
    ASSERT_NE(given, nullptr);
    EXPECT_FLOAT_EQ(given->strength(), 4.0f);
    // Takes the swirl's handler away, so that a later modal window is not searched for a strength
    // slider.
    app.answerModalWindowsWith({});

    const QString file = QString::fromStdString(testsupport::testHome()) + QStringLiteral("/Documents/Swirl.qlbk");
    // The panel's answer is prepared first, because saveDocumentAs asks for the file while it
    // runs.
    panels.answerWith({file});
    lesson->files().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(file).isFile());
    app.delegate().applicationOpenFiles({file});
    ASSERT_EQ(app.lessons().size(), 2);
    // The first lesson stays open, so there are now two, and the one just opened is the last in
    // the list.
    QLUDocument* reopened = app.lessons().last();
    QLElementDrawingLayer* read = activeObjectLayer(*reopened);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->countObjects(), 1);
    const QLDrawableRef readPicture = read->objectAtIndex(0);
    EXPECT_EQ(readPicture->elementType(), picture->elementType());
    auto* swirl = dynamic_cast<QLSwirlEffect*>(readPicture->effect());
    ASSERT_NE(swirl, nullptr);
    EXPECT_FLOAT_EQ(swirl->strength(), 4.0f);
    // The swirl must start out enabled, or finding it disabled after the click would say nothing
    // about the action.
    EXPECT_TRUE(swirl->isEnabled());

    // A rectangle whose action plays the picture's effect.
    auto button = QLDrawableShape::drawableShapeWithPath(platform::BezierPath::rect(QRectF(600, 500, 120, 80)),
                                                         platform::Color(0.2, 0.4, 0.8), 2);
    button->setCanFillPath(true);
    button->setFillColor(platform::Color(0.2, 0.4, 0.8));
    // The factory returns the general behavior type; the target can be set only on the targeted
    // action, hence the cast.
    auto play = std::dynamic_pointer_cast<QLTargetedAction>(QLBehavior::behaviorWithType(kQLActionEnableDisableEffect));
    ASSERT_NE(play, nullptr);
    // The action finds its target by element id, so the id is taken from the object in the
    // reopened lesson.
    play->setTargetElementId(readPicture->elementID());
    button->setBehavior(play);
    read->addObject(button);

    reopened->toolbars().sendMainToolbarAction(kPlayModeTag);
    ASSERT_EQ(reopened->currentDocumentMode(), 1);
    // The rectangle spans x 600 to 720 and y 500 to 580, so the page point (660, 540) is its
    // middle.
    QTest::mouseClick(reopened->lessonWindow().canvasView(), Qt::LeftButton, {}, viewPoint(*reopened->lessonWindow().canvasView(), QPointF(660, 540)));
    // The effect is switched off some time after the click, so the state is polled and not read at
    // once.
    EXPECT_TRUE(waitFor([swirl] { return !swirl->isEnabled(); })) << "the swirl plays off";

    // Edited lessons can hold up a quit, so the answer to discard them is set beforehand.
    testsupport::discardChangesOnQuit(app);
    EXPECT_TRUE(app.quit());
}

INSTANTIATE_TEST_SUITE_P(Objects, EffectRoad, testing::Values(Swirled::FilledSquare, Swirled::DroppedPicture),
                         [](const testing::TestParamInfo<Swirled>& info) {
                             // The names become the ends of the test names, as in
                             // Objects/EffectRoad, and may hold only letters, digits and
                             // underscores.
                             return info.param == Swirled::FilledSquare ? "FilledSquare" : "DroppedPicture";
                         });

}  // namespace
