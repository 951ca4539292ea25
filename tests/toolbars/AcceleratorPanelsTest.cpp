/*
 * Tests the accelerator panels, and one toolbar, against a fake document that records the actions
 * and colours it receives. A panel gets its document through setDocument(), reads the document's
 * values into its controls in initializeUIControls(), and passes button presses back through
 * performAction(). Tests therefore set the document's values first and initialise afterwards, and
 * repeat the call when a value changes.
 */
#include "FakeToolbarDocument.h"
#include "toolbars/QLAcceleratorPanels.h"
#include "toolbars/QLDrawingToolsToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Collects the visible flag of each sub-window notification, whoever posts it.
struct SubWindowWatch {
    SubWindowWatch()
        : token(platform::NotificationCenter::defaultCenter().addObserver(
              kQLSubWindowVisible, nullptr, [this](const platform::Notification& note) {
                  visible.append(note.userInfo.value(kWindowVisibleKey).toBool());
              }))
    {
    }
    // Declared before the token so that the list exists before the observer is registered and is
    // destroyed after the token.
    QList<bool> visible;
    platform::ObserverToken token;
};

TEST(AcceleratorPanels, CopyPerformsAndHidesTheSubmenusOpacityPostsNothing)
{
    FakeToolbarDocument lesson;
    QLCommonAcceleratorVC panel;
    panel.setDocument(&lesson);
    panel.initializeUIControls();
    // Created after the panel is set up, so only notifications caused by the two actions below are
    // counted.
    SubWindowWatch watch;
    panel.performAction(panel.buttonWithTag(kCopyTag));
    EXPECT_EQ(lesson.mainActions, QList<int>{kCopyTag});
    // Copy posts a single false, which asks the submenus to hide. The opacity button must then
    // leave the count at 1.
    EXPECT_EQ(watch.visible, QList<bool>{false});
    panel.performAction(panel.buttonWithTag(kOpacityTag));
    EXPECT_EQ(watch.visible.size(), 1);
    // Takes the tools window off the screen so that it does not stay up into later tests.
    panel.toolsWindow().orderOut();
}

class CutRecorder : public FakeToolbarDocument {
public:
    explicit CutRecorder(QLAcceleratorBaseVC& panel) : mPanel(panel) {}
    // Reads the button's state at the moment the command arrives. A check after performAction()
    // could not tell whether the button was disabled before or after the cut.
    void performMainToolbarActionForTag(int tag) override
    {
        cutButtonEnabledWhenRun = mPanel.buttonWithTag(kCutTag)->isEnabled();
        FakeToolbarDocument::performMainToolbarActionForTag(tag);
    }
    // Starts as true so that the test also fails if the command never reaches the document.
    bool cutButtonEnabledWhenRun = true;

private:
    QLAcceleratorBaseVC& mPanel;
};

TEST(AcceleratorPanels, CutIsDisabledBeforeItRuns)
{
    QLCommonAcceleratorVC panel;
    CutRecorder lesson(panel);
    panel.setDocument(&lesson);
    panel.performAction(panel.buttonWithTag(kCutTag));
    EXPECT_EQ(lesson.mainActions, QList<int>{kCutTag});
    EXPECT_FALSE(lesson.cutButtonEnabledWhenRun);
}

TEST(AcceleratorPanels, SizesAndWidthsOutsideTheirListsSelectTheFirstEntry)
{
    FakeToolbarDocument lesson;
    // The size 22 is not among the offered sizes, so the control falls back to entry 0 and shows
    // its text, 10.
    lesson.fontSize = 22;
    QLTextAcceleratorVC text;
    text.setDocument(&lesson);
    text.initializeUIControls();
    EXPECT_EQ(text.fontSizePopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(text.fontSizePopUp()->title(), QStringLiteral("10"));
    EXPECT_FALSE(text.fontTypePopUp()->popUpButtonDataSource().contains(QStringLiteral(".Keyboard")));

    QLDrawingAcceleratorVC drawing;
    drawing.setDocument(&lesson);
    // A width of -1 selects nothing and leaves the title empty, unlike the width of 5 below, which
    // selects entry 0 and shows 5.
    lesson.width = -1;
    drawing.initializeUIControls();
    EXPECT_EQ(drawing.lineWidthPopUp()->currentSelectedDataSourceIndex(), -1);
    EXPECT_EQ(drawing.lineWidthPopUp()->title(), QString());
    lesson.width = 5;
    drawing.initializeUIControls();
    EXPECT_EQ(drawing.lineWidthPopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(drawing.lineWidthPopUp()->title(), QStringLiteral("5"));
}

// Both widths draw the same sample (taller than the field), so only the number tells them apart.
bool showsTheWidthNumber(QLPopUpButton& popUp)
{
    // Takes one picture with each number and compares them; equal pictures would mean that the
    // number is not drawn. The control is left with the title 96.
    popUp.setTitle(QStringLiteral("48"));
    const QImage wide = popUp.grab().toImage();
    popUp.setTitle(QStringLiteral("96"));
    return popUp.grab().toImage() != wide;
}

TEST(AcceleratorPanels, LineWidthFieldsShowTheWidthBesideItsSample)
{
    FakeToolbarDocument lesson;
    QLDrawingAcceleratorVC panel;
    panel.setDocument(&lesson);
    panel.initializeUIControls();
    EXPECT_TRUE(showsTheWidthNumber(*panel.lineWidthPopUp()));
    QLDrawingToolsToolbarController toolbar{&lesson};
    // The toolbar's view is requested before its width control is used.
    toolbar.view();
    EXPECT_TRUE(showsTheWidthNumber(*toolbar.ibLineWithPopUpbutton()));
}

TEST(AcceleratorPanels, TheLessonsFontShowsItsNameInstalledOrNot)
{
    FakeToolbarDocument lesson;
    QLTextAcceleratorVC text;
    text.setDocument(&lesson);
    // A font that is not in the list still shows its name, but no entry is selected, hence the
    // index of -1.
    lesson.fontName = QStringLiteral("No Such Family");
    text.initializeUIControls();
    QLPopUpButton* fonts = text.fontTypePopUp();
    EXPECT_EQ(fonts->title(), QStringLiteral("No Such Family"));
    EXPECT_EQ(fonts->currentSelectedDataSourceIndex(), -1);
    // Taking the last entry of the panel's own list gives a name that is sure to be offered,
    // whichever fonts the machine has.
    lesson.fontName = fonts->popUpButtonDataSource().last().toString();
    text.initializeUIControls();
    EXPECT_EQ(fonts->title(), lesson.fontName);
    EXPECT_EQ(fonts->entryText(fonts->currentSelectedDataSourceIndex()), lesson.fontName);
}

TEST(AcceleratorPanels, APanelFollowsAColourOnlyAfterOneChoiceAndOnlyForItsLesson)
{
    FakeToolbarDocument lesson;
    QLDrawingAcceleratorVC panel;
    panel.setDocument(&lesson);
    panel.initializeUIControls();
    const platform::Color start = panel.fillColorPicker()->currentSelectedColor();
    // Nothing has been chosen in the panel yet, so the document's change to red must not move its
    // picker.
    lesson.setFillColor(platform::Color(1, 0, 0));
    EXPECT_EQ(panel.fillColorPicker()->currentSelectedColor(), start);

    panel.fillColorPicker()->setCurrentSelectedColor(platform::Color(0, 0, 1));
    // Setting the picker's colour does not tell the document; this call passes it on. From then on
    // the picker follows the document, as the change to green shows.
    panel.selectedFillColor();
    EXPECT_EQ(lesson.fill, platform::Color(0, 0, 1));
    EXPECT_EQ(lesson.previousFill, platform::Color(0, 0, 1));
    lesson.setFillColor(platform::Color(0, 1, 0));
    EXPECT_EQ(panel.fillColorPicker()->currentSelectedColor(), platform::Color(0, 1, 0));
    FakeToolbarDocument other;
    // The change comes from another document, so the picker must stay green although it now
    // follows colours.
    other.setFillColor(platform::Color(1, 1, 0));
    EXPECT_EQ(panel.fillColorPicker()->currentSelectedColor(), platform::Color(0, 1, 0));
}

TEST(AcceleratorPanels, TheEyeDropperWaitsForTheFillAndTheFillIsSetAllTheSame)
{
    FakeToolbarDocument lesson;
    QLTextAcceleratorVC panel;
    panel.setDocument(&lesson);
    // The eye dropper is switched on before the colour is passed on, and the one call must do
    // both: start the document's eye dropper and set the text fill.
    panel.fillColorPicker()->setIsEyeDropperSelected(true);
    panel.fillColorPicker()->setCurrentSelectedColor(platform::Color(0.5f, 0.5f, 0.5f));
    panel.selectedFillColor();
    EXPECT_TRUE(lesson.eyeDropper);
    EXPECT_EQ(lesson.eyeDropperControl, 1);
    EXPECT_EQ(lesson.textFill, platform::Color(0.5f, 0.5f, 0.5f));
}

TEST(AcceleratorPanels, PollOnlyWhileShown)
{
    FakeToolbarDocument lesson;
    lesson.disabledTags = {kPasteTag, kItalicTag};
    QLTextAcceleratorVC panel;
    panel.setDocument(&lesson);
    panel.initializeUIControls();
    // The timer exists only between show and hide: initialising the controls does not create it,
    // and hiding the view removes it.
    EXPECT_EQ(panel.statusTimer(), nullptr);
    panel.view()->show();
    ASSERT_NE(panel.statusTimer(), nullptr);
    EXPECT_EQ(panel.statusTimer()->interval(), 500);
    // Called directly so that the test need not wait for the 500 ms timer. The two disabled tags
    // must then report false, and bold, which was not listed, true.
    panel.validateItems();
    EXPECT_FALSE(panel.status(kPasteTag));
    EXPECT_FALSE(panel.status(kItalicTag));
    EXPECT_TRUE(panel.status(kBoldTag));
    panel.view()->hide();
    EXPECT_EQ(panel.statusTimer(), nullptr);
}

TEST(AcceleratorPanels, StyleButtonsAndDuplicateGoToTheLesson)
{
    FakeToolbarDocument lesson;
    QLTextAcceleratorVC panel;
    panel.setDocument(&lesson);
    panel.performAction(panel.buttonWithTag(kBoldTag));
    panel.performAction(panel.buttonWithTag(kDuplicateTag));
    // Each button goes to its own channel: bold to the text actions and duplicate to the
    // properties actions, whereas copy and cut above arrive as main actions.
    EXPECT_EQ(lesson.textActions, QList<int>{kBoldTag});
    EXPECT_EQ(lesson.propertiesActions, QList<int>{kDuplicateTag});
}

}  // namespace
