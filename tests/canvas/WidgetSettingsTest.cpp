/*
 * Runs the settings change of a native widget through the layer's file import, with a wizard fake
 * that records what it was asked to edit. A successful change swaps the widget and its labels for
 * new objects at the same place in the layer's order, and a cancelled or unknown one leaves
 * everything as it was. The fixture saves the object list and the document's change count after
 * its set-up, and the tests compare against these. The last test reaches the same change through
 * the accelerator's menu.
 */
#include "ImportFixture.h"
#include "canvas/QLAcceleratorItem.h"
#include "canvas/QLLayerAccelerator.h"
#include "canvas/QLLayerFileImport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSettingsTag = 3059;

// A widget with its two labels just above it, between a shape below and one on top.
class WidgetSettings : public testing::Test {
protected:
    WidgetSettings()
    {
        bottom = shape(QRectF(0, 0, 50, 50));
        made = f.wizards.nativeWidgetOfType(4, QPointF(400, 300), f.page->drawingSize());
        f.layer->fileImport().addNativeWidget(made, QPointF(400, 300), -1);
        top = shape(QRectF(600, 600, 50, 50));
        f.layer->deselectAll();
        f.endEvent();
        // Building the layer may not leave undo actions behind: the tests expect a single undo to
        // use up the stack, and a cancelled change to leave it empty.
        f.undo->removeAllActions();
        f.wizards.asked.clear();
        before = f.layer->objects();
        changesBefore = f.document.changes;
    }

    QLDrawableRef shape(const QRectF& frame)
    {
        // This local hides the fixture's widget of the same name.
        auto made = std::make_shared<QLDrawableShape>();
        made->setElementType(15);
        made->initWithRect(frame);
        f.layer->addObject(made);
        return made;
    }

    ImportFixture f;
    QLDrawableRef bottom;
    QLDrawableRef top;
    QLNativeWidgetWizards::Widget made;
    QList<QLDrawableRef> before;
    int changesBefore = 0;
};

TEST_F(WidgetSettings, AChangedWidgetTakesTheOldOnesPlaceWithNewLabelsAndOneUndoRestoresIt)
{
    f.layer->fileImport().changeSettingsOfNativeWidget({made.widget});
    EXPECT_EQ(f.wizards.edited, QList<const QLDrawableElement*>{made.widget.get()});
    const QList<QLDrawableRef> after = f.layer->objects();
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after.at(0), bottom);
    EXPECT_EQ(after.at(4), top);
    const QLDrawableRef changed = after.at(1);
    // The change puts in a new object and does not alter the old one, so the pointers differ while
    // type and location agree.
    EXPECT_NE(changed, made.widget);
    EXPECT_EQ(changed->elementType(), 31);
    EXPECT_EQ(changed->location(), QPointF(400, 300));
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(after.at(i)->elementType(), 33);
        EXPECT_FALSE(made.labels.contains(after.at(i))) << i;
    }
    EXPECT_EQ(f.layer->singleSelection(), changed);
    EXPECT_GT(f.document.changes, changesBefore);

    // One step takes back the whole swap. The list comparison also checks the order, so the old
    // widget and labels must return to their former indexes.
    f.undo->undo();
    EXPECT_EQ(f.layer->objects(), before);
    EXPECT_FALSE(f.undo->canUndo());
}

TEST_F(WidgetSettings, LabelsNotNamedYetAreTheOnesOverTheWidgetAndNamedLabelsBelowItKeepItsPlace)
{
    struct Case {
        const char* name;
        bool namesBelow;
    };
    for (const Case& c : {Case{"not named yet", false}, Case{"one named below", true}}) {
        auto widget = std::make_shared<LabelledWidget>();
        widget->setElementType(31);
        widget->initWithRect(QRectF(100, 400, 300, 100));
        const auto label = [](double x) {
            auto made = std::make_shared<QLDrawableShape>();
            made->setElementType(kQLElementTypeWidgetLabel);
            made->initWithRect(QRectF(x, 420, 20, 20));
            return made;
        };
        // Both labels lie inside the widget's frame, which spans x 100 to 400 and y 400 to 500.
        // They differ in stacking: one goes under the widget in the layer and one over it.
        const auto below = label(120);
        const auto over = label(200);
        if (c.namesBelow)
            widget->ids = QStringList{below->elementID(), over->elementID()};
        // These go in under the fixture's own objects, giving below, widget, over, bottom and then
        // the rest.
        f.layer->addObjectAtIndex(below, 0);
        f.layer->addObjectAtIndex(widget, 1);
        f.layer->addObjectAtIndex(over, 2);
        f.layer->fileImport().changeSettingsOfNativeWidget({widget});
        if (!c.namesBelow)
            EXPECT_EQ(widget->ids, QStringList{over->elementID()}) << c.name;
        const QList<QLDrawableRef> after = f.layer->objects();
        EXPECT_FALSE(after.contains(widget)) << c.name;
        EXPECT_FALSE(after.contains(over)) << c.name;
        EXPECT_EQ(after.contains(below), !c.namesBelow) << c.name;
        // A named label below is removed along with the widget, so the new widget starts at index
        // 0. An unnamed one stays at 0 and pushes it to 1. The new widget and two further objects
        // fill three places, which puts bottom at 3 or 4.
        const qsizetype at = c.namesBelow ? 0 : 1;
        EXPECT_EQ(after.at(at), f.layer->singleSelection()) << c.name;
        EXPECT_EQ(after.at(at + 3), bottom) << c.name;
        f.layer->deselectAll();
        // Takes out what this case left below bottom, so the next case starts from the saved list.
        // The assertion ends the test if that fails, as the indexes would no longer fit.
        f.layer->removeObjects(after.mid(0, at + 3));
        ASSERT_EQ(f.layer->objects(), before) << c.name;
    }
}

TEST_F(WidgetSettings, CancelOrAWidgetNoWizardKnowsChangesNothing)
{
    struct Case {
        const char* name;
        bool cancels;
        bool unknown;
    };
    for (const Case& c : {Case{"cancel", true, false}, Case{"no known type", false, true}}) {
        f.wizards.cancels = c.cancels;
        const QLDrawableRef subject = c.unknown ? bottom : made.widget;
        f.layer->fileImport().changeSettingsOfNativeWidget({subject});
        // The wizard is asked in both cases, even for the plain shape. The list grows over the
        // loop, so the last entry is the one to check.
        EXPECT_EQ(f.wizards.edited.last(), subject.get()) << c.name;
        EXPECT_EQ(f.layer->objects(), before) << c.name;
        EXPECT_FALSE(f.undo->canUndo()) << c.name;
        EXPECT_EQ(f.document.changes, changesBefore) << c.name;
    }
}

TEST_F(WidgetSettings, TheAcceleratorsSettingsRowChangesTheWidget)
{
    f.layer->replaceSelection(made.widget);
    const QLAcceleratorItems items = f.layer->accelerator().contextualMenuItemsForShape(made.widget);
    const auto settings = std::find_if(items.cbegin(), items.cend(),
                                       [](const auto& item) { return item->tag() == kSettingsTag; });
    // The next line dereferences the iterator, so the test must stop if no row was found. There,
    // the first call fetches the row's action and the second runs it.
    ASSERT_NE(settings, items.cend());
    (*settings)->invocation()();
    EXPECT_EQ(f.wizards.edited, QList<const QLDrawableElement*>{made.widget.get()});
    EXPECT_FALSE(f.layer->objects().contains(made.widget));
    // The count stays at 5 because three objects leave and three arrive.
    EXPECT_EQ(f.layer->countObjects(), 5);
}

}  // namespace
