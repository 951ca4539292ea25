// The maths-widget wizards' dialog, answered through the modal seam.

#include "TeachingArchive.h"
#include "platform/gui/Modal.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLFractionsWizard.h"
#include "teaching/QLGraphWizard.h"
#include "teaching/QLNativeWidgetPlacement.h"
#include "teaching/QLNativeWidgetWizard.h"
#include "teaching/QLNumberGridWizard.h"
#include "teaching/QLNumberLineWizard.h"
#include "teaching/QLReadyMadeWidgetView.h"
#include "teaching/QLWidgetCustomPane.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Widget = std::shared_ptr<QLDrawableMathsWidget>;

// Runs the step inside the dialog's modal run; stops a run still going afterwards.
class Answer : public platform::ModalResponder {
public:
    // The responder is a single global slot, and the destructor empties it without putting back an
    // earlier one. Two Answer objects should therefore not overlap, and one must be alive while
    // the dialog under test runs.
    explicit Answer(std::function<void(QWidget*)> step) : mStep(std::move(step)) { platform::setModalResponder(this); }
    ~Answer() override { platform::setModalResponder(nullptr); }
    // Runs while the dialog is open, before the call that opened it returns. A step normally
    // presses a button that ends the run, so the check avoids stopping it a second time; a step
    // that leaves the dialog open would otherwise hang the test.
    void modalRunDidStart(QWidget* window) override
    {
        ++runs;
        mStep(window);
        if (platform::isRunningModal(window))
            platform::stopModal(window);
    }
    // Lets a test prove how many dialogs opened, including none.
    int runs = 0;

private:
    std::function<void(QWidget*)> mStep;
};

// Looks the button up by its object name, which is an action string such as "ok:". The window must
// contain a button of that name.
void press(QWidget* window, const char* action)
{
    QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromLatin1(action)), Qt::LeftButton);
}

// Builds a line from start, end and step, with its numbers shown (the false) and the last,
// optional value left unset.
std::shared_ptr<QLDrawableNumberLine> numberLineWithValues(double start, double end, double step)
{
    auto line = std::make_shared<QLDrawableNumberLine>();
    line->setValues({start, end, step, false, std::nullopt});
    return line;
}

TEST(WizardDialog, TheFactoryGivesTheFourWizardsAndNothingElse)
{
    EXPECT_NE(dynamic_cast<QLFractionsWizard*>(QLNativeWidgetWizardFactory::wizardForNativeWidget(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<QLGraphWizard*>(QLNativeWidgetWizardFactory::wizardForNativeWidget(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<QLNumberGridWizard*>(QLNativeWidgetWizardFactory::wizardForNativeWidget(3).get()), nullptr);
    EXPECT_NE(dynamic_cast<QLNumberLineWizard*>(QLNativeWidgetWizardFactory::wizardForNativeWidget(4).get()), nullptr);
    // This answer is here for its counter: if an unknown type did open a dialog, OK would close it
    // and runs would no longer be 0.
    Answer answer([](QWidget* window) { press(window, "ok:"); });
    QLNativeWidgetPlacement placement;
    for (const int type : {0, 5, -1}) {
        EXPECT_EQ(QLNativeWidgetWizardFactory::wizardForNativeWidget(type), nullptr) << type;
        EXPECT_EQ(placement.nativeWidgetOfType(type, QPointF(100, 100), QSizeF(1024, 768)).widget, nullptr);
    }
    EXPECT_EQ(answer.runs, 0);
}

TEST(WizardDialog, ANewWidgetOpensOnPresetOneWithTheCustomPaneFilled)
{
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(type);
        // The controller is read during the dialog and again after it closes, so the wizard is
        // held in a variable and not used as a temporary.
        QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
        Widget inPane;
        // The step runs inside nativeWidget() below, so inPane is already filled when the later
        // checks read it.
        Answer answer([&](QWidget* window) {
            EXPECT_EQ(dialog.selectedTab(), QStringLiteral("readyMadeTab"));
            EXPECT_EQ(dialog.selectionIndex(), 0);
            inPane = dialog.customPane()->representedObject();
            press(window, "ok:");
        });
        const Widget made = wizard->nativeWidget();
        // This compares pointers: OK on the ready-made tab gives the preset object itself, not a
        // copy.
        EXPECT_EQ(made, dialog.readyMadeWidgets().first());
        ASSERT_NE(inPane, nullptr);
        // The custom pane starts from the wizard's own custom default if there is one, and
        // otherwise from its general default. The number line has its own, running from 0 to 20 in
        // steps of 2.
        const Widget expected = wizard->defaultCustomWidget() != nullptr ? wizard->defaultCustomWidget() : wizard->defaultWidget();
        EXPECT_TRUE(inPane->isEqualToWidget(*expected));
        // The pane works on an object separate from the preset, so editing there cannot alter the
        // ready-made list.
        EXPECT_NE(inPane, made);
    }
    const auto line = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine);
    EXPECT_TRUE(line->defaultCustomWidget()->isEqualToWidget(*numberLineWithValues(0, 20, 2)));
}

TEST(WizardDialog, OkAfterSwitchingTabsGivesThePanesWidgetCancelAndTheCloseBoxNone)
{
    const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeGraph);
    QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
    Widget inPane;
    {
        // The block ends this Answer before the next one registers, since its destructor clears
        // the shared responder.
        Answer answer([&](QWidget* window) {
            press(window, "setCustomTab:");
            inPane = dialog.customPane()->representedObject();
            press(window, "ok:");
        });
        // After the switch of tab, OK returns the very object the pane was holding, again compared
        // by pointer.
        EXPECT_EQ(wizard->nativeWidget(), inPane);
    }
    {
        Answer answer([](QWidget* window) { press(window, "cancel:"); });
        EXPECT_EQ(wizard->nativeWidget(), nullptr);
    }
    // The click goes to the first QLToolbarButton found in the window, which is how the test
    // reaches the close box.
    Answer answer([](QWidget* window) { QTest::mouseClick(window->findChild<QLToolbarButton*>(), Qt::LeftButton); });
    EXPECT_EQ(wizard->nativeWidget(), nullptr);
    // The count covers only this Answer; the two earlier dialogs were counted by objects that are
    // already gone.
    EXPECT_EQ(answer.runs, 1);
}

TEST(WizardDialog, EditingAPresetOpensOnItAlsoAfterAPasteAndThePaneHoldsACopy)
{
    // These values equal the preset at index 1. The step 0.1 has no exact binary form, which makes
    // it a telling value for recognising a preset after the archive round trip.
    const auto line = numberLineWithValues(0, 1, 0.1);
    const auto pasted = roundTrip(*line);
    ASSERT_NE(pasted, nullptr);
    for (const auto& edited : {line, pasted}) {
        // Two widgets times two tabs gives four dialogs, each with a fresh wizard so that no
        // selection carries over from the one before.
        for (const char* tab : {"readyMadeTab", "customTab"}) {
            const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine);
            QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
            Widget inPane;
            Answer answer([&](QWidget* window) {
                EXPECT_EQ(dialog.selectedTab(), QStringLiteral("readyMadeTab"));
                EXPECT_EQ(dialog.selectionIndex(), 1);
                inPane = dialog.customPane()->representedObject();
                if (QString::fromLatin1(tab) == QLatin1String("customTab"))
                    press(window, "setCustomTab:");
                press(window, "ok:");
            });
            const Widget result = wizard->editWidget(*edited);
            ASSERT_NE(inPane, nullptr);
            // The pane holds an equal copy, so the edited widget stays out of reach of anything
            // done in the dialog.
            EXPECT_NE(inPane, edited);
            EXPECT_TRUE(inPane->isEqualToWidget(*edited));
            // The tab that is active at OK decides the result: the preset at index 1 from the
            // ready-made tab, or the pane's copy from the custom tab.
            EXPECT_EQ(result, QString::fromLatin1(tab) == QLatin1String("readyMadeTab") ? dialog.readyMadeWidgets()[1] : inPane)
                << tab;
        }
    }
}

TEST(WizardDialog, AWidgetThatIsNoPresetOpensTheCustomTabAndCancelLeavesItAsItWas)
{
    // A line from 0 to 7 in steps of 1 equals no preset, so the dialog has nothing to select and
    // opens on the custom tab.
    const auto line = numberLineWithValues(0, 7, 1);
    const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine);
    QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
    const auto typeEnd = [&](QWidget* window, const char* button) {
        EXPECT_EQ(dialog.selectedTab(), QStringLiteral("customTab"));
        QLineEdit* end = dialog.customPane()->field(QStringLiteral("endNumber"));
        // Without selecting the old text first, the typed 9 would join the 7 already there and not
        // replace it. Return then finishes the edit before the button is pressed.
        end->selectAll();
        QTest::keyClicks(end, QStringLiteral("9"));
        QTest::keyClick(end, Qt::Key_Return);
        press(window, button);
    };
    {
        // The cancelled run comes first and uses the same wizard and line as the OK run, so the
        // second dialog also shows that a cancel does no harm to a later edit.
        Answer answer([&](QWidget* window) { typeEnd(window, "cancel:"); });
        EXPECT_EQ(wizard->editWidget(*line), nullptr);
        EXPECT_EQ(line->endNumber(), 7.0);
    }
    Answer answer([&](QWidget* window) { typeEnd(window, "ok:"); });
    const auto changed = std::dynamic_pointer_cast<QLDrawableNumberLine>(wizard->editWidget(*line));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->endNumber(), 9.0);
    // Even an accepted edit reaches only the returned copy: the copy ends at 9 and the original
    // still at 7.
    EXPECT_EQ(line->endNumber(), 7.0);
}

TEST(WizardDialog, AnUndrawableWidgetOpensOnTheCustomTabWithoutAPicture)
{
    // Neither line can be drawn: a step of 0 never gets from 0 to 10, and a step of 1 up to 1e9
    // would need a billion marks.
    for (const auto& line : {numberLineWithValues(0, 10, 0), numberLineWithValues(0, 1e9, 1)}) {
        const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberLine);
        QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
        // Starting from false means that the check after the dialog also fails if the step never
        // ran.
        bool noPicture = false;
        Answer answer([&](QWidget* window) {
            EXPECT_EQ(dialog.selectedTab(), QStringLiteral("customTab"));
            noPicture = window->findChild<QLabel*>(QStringLiteral("preview"))->pixmap().isNull();
            press(window, "cancel:");
        });
        EXPECT_EQ(wizard->editWidget(*line), nullptr);
        EXPECT_TRUE(noPicture);
    }
}

TEST(WizardDialog, TheActiveTabButtonPressedAgainChangesNoButton)
{
    const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeFraction);
    QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
    QList<bool> states;
    // Adds one pair per call, the ready-made button first and the custom button second, so the
    // list at the end reads as three pairs.
    const auto note = [&] {
        states << dialog.readyMadeButton()->capCell().isActivated() << dialog.customWidgetButton()->capCell().isActivated();
    };
    Answer answer([&](QWidget* window) {
        note();
        press(window, "setReadymadeTab:");
        note();
        press(window, "setCustomTab:");
        note();
        EXPECT_EQ(dialog.selectedTab(), QStringLiteral("customTab"));
        press(window, "cancel:");
    });
    wizard->nativeWidget();
    // The pairs are true and false on opening, the same after pressing the active tab again, and
    // false and true after the switch. A button that simply toggled would give false in the second
    // pair.
    EXPECT_EQ(states, QList<bool>({true, false, true, false, false, true}));
}

TEST(WizardDialog, AClickOnEmptySpaceKeepsThePresetSelected)
{
    const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeGraph);
    QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
    Answer answer([&](QWidget* window) {
        QListView* collection = dialog.collectionView();
        // Rows count from 0, so row 2 is the third preset. It differs from the preset selected on
        // opening, which shows that the click really moved the selection.
        const QRect second = collection->visualRect(collection->model()->index(2, 0));
        QTest::mouseClick(collection->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(dialog.selectionIndex(), 2);
        // A point 3 pixels in from the bottom right corner is meant to miss the presets. If their
        // layout ever filled that corner, this click would select one.
        QTest::mouseClick(collection->viewport(), Qt::LeftButton, {},
                          QPoint(collection->viewport()->width() - 3, collection->viewport()->height() - 3));
        EXPECT_EQ(dialog.selectionIndex(), 2);
        press(window, "ok:");
    });
    EXPECT_EQ(wizard->nativeWidget(), dialog.readyMadeWidgets()[2]);
}

TEST(WizardDialog, AHoveredPresetHasTheWideHighlightUntilTheMouseLeaves)
{
    const auto wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(kQLWidgetTypeNumberGrid);
    QLNativeWidgetWizardController& dialog = wizard->wizardWindowController();
    QList<QColor> inside;
    Answer answer([&](QWidget* window) {
        QListView* collection = dialog.collectionView();
        QWidget* viewport = collection->viewport();
        const QRect item = collection->visualRect(collection->model()->index(1, 0));
        // The probe sits 3 pixels inside the item's left edge at half height, so only a highlight
        // that reaches almost to the edge colours it.
        const QPoint probe(item.left() + 3, item.center().y());
        // The grabbed image is in device pixels, so the point is scaled to match: at a ratio of 2,
        // the point (10, 40) is read at (20, 80).
        const auto sample = [&] { inside << viewport->grab().toImage().pixelColor(probe * viewport->devicePixelRatioF()); };
        sample();
        // Hover events are sent straight to the viewport, so the result does not depend on the
        // real mouse. The colour is sampled before the hover, during it and after the move away.
        QHoverEvent enter(QEvent::HoverMove, item.center(), viewport->mapToGlobal(item.center()), QPointF(-1, -1));
        QCoreApplication::sendEvent(viewport, &enter);
        sample();
        const QPoint away(viewport->width() - 2, viewport->height() - 2);
        QHoverEvent leave(QEvent::HoverMove, away, viewport->mapToGlobal(away), item.center());
        QCoreApplication::sendEvent(viewport, &leave);
        sample();
        press(window, "cancel:");
    });
    wizard->nativeWidget();
    ASSERT_EQ(inside.size(), 3);
    const QColor highlight = QLReadyMadeWidgetDelegate::highlightColor();
    // Allows for small differences in rendering: each colour channel may be off by up to 7, and a
    // difference of 8 already counts as another colour.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
    };
    EXPECT_FALSE(near(inside[0], highlight));
    EXPECT_TRUE(near(inside[1], highlight));
    EXPECT_FALSE(near(inside[2], highlight));
}

TEST(WizardDialog, TheNumbersBoxFollowsTheWidgetAndANewWidgetShowsAtOnce)
{
    QLNumberLineWizardWindowController dialog;
    const std::unique_ptr<QLWidgetCustomPane> pane = dialog.customWidgetViewController();
    // The pane is used without a dialog run here. Its view is requested before a widget is set and
    // before the controls are looked up.
    pane->view();
    auto shown = numberLineWithValues(0, 10, 1);
    pane->setRepresentedObject(shown);
    QCheckBox* box = pane->checkbox(QStringLiteral("hideNumbers"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    // The pane writes to the object it was given, so a click on the box shows up in shown at once,
    // without an OK.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(shown->hideNumbers());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(shown->hideNumbers());
    auto hidden = numberLineWithValues(0, 5, 1);
    // The last click left the box clear, so a ticked box after the change can only come from the
    // new widget's fourth value.
    hidden->setValues({0, 5, 1, true, std::nullopt});
    pane->setRepresentedObject(hidden);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(pane->field(QStringLiteral("endNumber"))->text(), QStringLiteral("5"));
}

}  // namespace
