/*
 * Drives the general properties strip against a fake lesson document and checks what passes
 * between them. Colours flow from a picker through its action method to one of the lesson's colour
 * fields, and back through notifications that name the lesson they belong to. Buttons and list
 * items end as tags recorded in the fake, while polling copies the lesson's disabled tags onto the
 * strip. Each test sets fields of the fake first, then clicks or calls the strip and reads both
 * sides.
 */
#include "FakeToolbarDocument.h"
#include "toolbars/QLGeneralPropertiesTBController.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolsViewController.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class GeneralProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The strip's view sits in a window because polling depends on being shown; a test hides
        // that window to check the other case.
        strip.view()->setParent(&window);
        window.show();
    }
    // Works in two steps whose order matters: the picker gets the colour, then its action passes
    // the colour on. While the eye dropper is on, the same two steps leave the lesson's fill
    // unset.
    void chooseFill(const platform::Color& colour)
    {
        strip.fillColorPicker()->setCurrentSelectedColor(colour);
        strip.selectedFillColor();
    }

    // The document is declared before the strip, which takes its address, so it is built first and
    // destroyed after the strip.
    FakeToolbarDocument document;
    QLGeneralPropertiesTBController strip{&document};
    QWidget window;
};

// One case: kind and tool are copied into the fake lesson, fill selects the picker, and target
// names the one colour field that must take the colour.
struct TargetRow {
    int kind;
    quint32 tool;
    bool fill;
    const char* target;
};

TEST_F(GeneralProperties, AChosenColourGoesToTheSelectionsKindOrTheActiveTools)
{
    const platform::Color colour(0.2f, 0.4f, 0.6f);
    // A kind other than 0 outweighs the tool: kind 2 with tool 50 ends in the text fill. With kind
    // 0 the tool decides, so kTextBoxTag gives the text stroke and 50 the shape stroke.
    const TargetRow rows[] = {
        {2, 50, true, "text fill"},              // two text boxes
        {1, 50, true, "shape fill"},             // text and a rectangle
        {0, kTextBoxTag, false, "text stroke"},  // nothing selected, the text box tool
        {0, 50, false, "shape stroke"},
    };
    for (const TargetRow& row : rows) {
        // A fresh lesson and strip for each row, so that a colour set by an earlier row cannot
        // satisfy a later one.
        FakeToolbarDocument lesson;
        QLGeneralPropertiesTBController properties(&lesson);
        lesson.colourKind = row.kind;
        lesson.tool = row.tool;
        QLColorPickerButton* picker = row.fill ? properties.fillColorPicker() : properties.strokeColorPicker();
        picker->setCurrentSelectedColor(colour);
        row.fill ? properties.selectedFillColor() : properties.selectedStrokeColor();
        const QString target = QString::fromLatin1(row.target);
        // Each line compares two truths, so it fails both when the target misses the colour and
        // when another field receives it.
        EXPECT_EQ(lesson.textFill == colour, target == QLatin1String("text fill")) << row.target;
        EXPECT_EQ(lesson.fill == colour, target == QLatin1String("shape fill")) << row.target;
        EXPECT_EQ(lesson.textStroke == colour, target == QLatin1String("text stroke")) << row.target;
        EXPECT_EQ(lesson.stroke == colour, target == QLatin1String("shape stroke")) << row.target;
        EXPECT_EQ(lesson.previousTextFill == colour, target == QLatin1String("text fill")) << row.target;
        EXPECT_EQ(lesson.previousStroke == colour, target == QLatin1String("shape stroke")) << row.target;
    }
}

TEST_F(GeneralProperties, TheEyeDropperSetsNothingUntilItsColourComesFromTheSameLesson)
{
    strip.fillColorPicker()->setIsEyeDropperSelected(true);
    chooseFill(platform::Color(1, 0, 0));
    EXPECT_TRUE(document.eyeDropper);
    EXPECT_EQ(document.eyeDropperControl, 1);
    EXPECT_FALSE(document.fill.has_value());

    const platform::Color picked(0, 0.5f, 0);
    // The first notification carries no lesson and must change nothing, although its colour and
    // control number fit.
    QVariantMap info = documentUserInfo(nullptr);
    info.insert(kSelectedColorInDrawingViewKey, QVariant::fromValue(picked));
    info.insert(kControlForEyeDropperKey, 1);
    auto& centre = platform::NotificationCenter::defaultCenter();
    centre.post(kColorDidSelectedInDrawingView, nullptr, info);
    EXPECT_FALSE(document.fill.has_value());
    // Inserting under the same key replaces the lesson in the map; colour and control stay, so the
    // lesson alone makes the difference.
    info.insert(kCurrentDocumentKey, documentUserInfo(&document).value(kCurrentDocumentKey));
    centre.post(kColorDidSelectedInDrawingView, nullptr, info);
    EXPECT_EQ(document.fill, picked);
    EXPECT_EQ(strip.fillColorPicker()->currentSelectedColor(), picked);
    EXPECT_FALSE(strip.fillColorPicker()->isEyeDropperSelected());
}

TEST_F(GeneralProperties, ColourNotificationsOfAnotherLessonLeaveThePickersItsOwnNot)
{
    const platform::Color before = strip.fillColorPicker()->currentSelectedColor();
    FakeToolbarDocument other;
    other.setFillColor(platform::Color(0, 0, 1));
    EXPECT_EQ(strip.fillColorPicker()->currentSelectedColor(), before);
    // A text stroke colour set in the strip's own lesson changes two things on the stroke picker,
    // its colour and its type.
    document.setTextStrokeColor(platform::Color(0, 1, 1));
    EXPECT_EQ(strip.strokeColorPicker()->currentSelectedColor(), platform::Color(0, 1, 1));
    EXPECT_EQ(strip.strokeColorPicker()->currentPickerType(), QLColorPickerButton::kTextColours);
}

TEST_F(GeneralProperties, AListOfFourItemsIs42By150AndItsItemsAreValidated)
{
    // Set before the click, because the items' enabled states are read as soon as the list is
    // open. Only one tag is disabled, so index 2 is off and index 3 stays on.
    document.disabledTags = {kSendToBackTag};
    QTest::mouseClick(strip.buttonWithTag(kOrderListTag), Qt::LeftButton);
    const QLListToolViewController& list = strip.listToolViewController();
    EXPECT_EQ(list.viewSize(), QSize(42, 150));
    ASSERT_EQ(list.toolsList().size(), 4u);
    EXPECT_EQ(list.toolsList()[0]->tag(), kBringToFrontTag);
    EXPECT_FALSE(list.toolsList()[2]->isEnabled());
    EXPECT_TRUE(list.toolsList()[3]->isEnabled());
    // The list keeps ownership of its items; the strip gets a plain pointer and forwards the
    // item's tag.
    strip.didSelectTool(list.toolsList()[1].get(), nullptr);
    EXPECT_EQ(document.propertiesActions, QList<int>{kBringForwardTag});
}

TEST_F(GeneralProperties, ButtonsWithoutActionsDoNothingDuplicateGoesToTheLesson)
{
    QLToolbarButton fill;
    fill.setTag(kFillColourTag);
    strip.performAction(&fill);
    EXPECT_TRUE(document.propertiesActions.isEmpty());
    EXPECT_EQ(fill.dropWindow(), nullptr);
    // The list compared below must hold exactly one tag, so it would also show an action left
    // behind by the fill button.
    QTest::mouseClick(strip.buttonWithTag(kDuplicateTag), Qt::LeftButton);
    EXPECT_EQ(document.propertiesActions, QList<int>{kDuplicateTag});
}

TEST_F(GeneralProperties, PollingSetsTheStatusesOnlyWhileShown)
{
    document.disabledTags = {kGroupListTag, kFillColourTag};
    // While the window is hidden the poll changes nothing: the group list keeps its true status
    // although its tag is already disabled. The same call after show() turns it off.
    window.hide();
    strip.validateGeneraToolbarItems();
    EXPECT_TRUE(strip.status(kGroupListTag));
    window.show();
    strip.validateGeneraToolbarItems();
    EXPECT_FALSE(strip.status(kGroupListTag));
    EXPECT_FALSE(strip.buttonWithTag(kGroupListTag)->isEnabled());
    EXPECT_TRUE(strip.status(kLockListTag));
    EXPECT_FALSE(strip.fillColorPicker()->isEnabled());
    EXPECT_TRUE(strip.strokeColorPicker()->isEnabled());
}

TEST_F(GeneralProperties, TheOpacitySliderShowsAndSetsTheLessonsOpacity)
{
    // The value is set before the click so that opening the slider has something to load. The way
    // back needs both steps, the slider's value and then setOpacity().
    document.opacityValue = 0.25;
    QTest::mouseClick(strip.buttonWithTag(kOpacityTag), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(strip.opacitySlider()->doubleValue(), 0.25);
    strip.opacitySlider()->setValue(0.75);
    strip.setOpacity();
    EXPECT_DOUBLE_EQ(document.opacityValue, 0.75);
}

}  // namespace
