/*
 * Checks the timed fade that hideReveal starts on an element: a full one goes to clear and a clear
 * one to full, a tenth at a time. The fixture's helper collects each opacity from the change
 * notification while the event loop runs, since the fade advances only there. The remaining tests
 * start fades directly and cover a second request, null, removal during a fade and the end of the
 * fader itself.
 */
#include "CanvasFakes.h"
#include "canvas/QLObjectFade.h"
#include "drawables/QLDrawableNotifications.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace {

class ObjectFade : public testing::Test, public PageFixture {
protected:
    ObjectFade()
    {
        element = addElement(QRectF(10, 10, 50, 50));
        // Adding the element is closed off as its own event, so undoing a fade does not take the
        // element away too.
        endEvent();
    }

    // The opacities the element passes through until the fade ends.
    QList<double> fade(const std::shared_ptr<QLDrawableElement>& target)
    {
        QList<double> steps;
        const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
            kQLDrawableDidChangeNotification, target.get(),
            [&](const platform::Notification&) { steps.append(target->opacity()); });
        fader.hideReveal(target);
        EXPECT_TRUE(fader.timerActive());
        EXPECT_TRUE(waitFor([&] { return !fader.timerActive(); }));
        endEvent();
        return steps;
    }

    std::shared_ptr<QLDrawableElement> element;
    QLObjectFade fader{*layer};
};

TEST_F(ObjectFade, OutByTenthsToZeroAndUndoneToFull)
{
    const QList<double> steps = fade(element);
    // Ten steps of 0.1 lead from 0.9 down to about zero, where rounding can leave a tiny
    // remainder; one more step sets the exact value.
    ASSERT_GE(steps.size(), 11);
    EXPECT_DOUBLE_EQ(steps.first(), 0.9);
    EXPECT_DOUBLE_EQ(steps[1], 0.8);
    // The last step is left out, because it only clears that remainder and is not a tenth.
    for (qsizetype i = 1; i + 1 < steps.size(); ++i)
        EXPECT_NEAR(steps[i - 1] - steps[i], 0.1, 1e-9);
    EXPECT_EQ(steps.last(), 0.0);
    EXPECT_EQ(element->opacity(), 0.0);
    undo->undo();
    EXPECT_EQ(element->opacity(), 1.0);
}

TEST_F(ObjectFade, InEndsAtExactlyFullAndUndoesToClear)
{
    element->setOpacityValue(0.0);
    // Ends the event that set the opacity, so the undo after the fade stops at 0.0 and does not go
    // back to 1.0.
    endEvent();
    const QList<double> steps = fade(element);
    EXPECT_DOUBLE_EQ(steps.first(), 0.1);
    EXPECT_EQ(steps.last(), 1.0);
    EXPECT_EQ(element->opacity(), 1.0);
    undo->undo();
    EXPECT_EQ(element->opacity(), 0.0);
}

TEST_F(ObjectFade, OneFadeAtATime)
{
    auto other = addElement(QRectF(100, 100, 20, 20));
    fader.hideReveal(element);
    // Refused while the first fade is running, and not queued either: the other element is still
    // at 1.0 when the timer has stopped.
    fader.hideReveal(other);
    ASSERT_TRUE(waitFor([&] { return !fader.timerActive(); }));
    EXPECT_EQ(element->opacity(), 0.0);
    EXPECT_EQ(other->opacity(), 1.0);
}

TEST_F(ObjectFade, NullStartsNothing)
{
    fader.hideReveal(nullptr);
    EXPECT_FALSE(fader.timerActive());
}

TEST_F(ObjectFade, DeletingTheFadingObjectStopsTheTimer)
{
    fader.hideReveal(element);
    // Waits until the fade is under way, at about 0.7, so the removal falls in the middle of it.
    ASSERT_TRUE(waitFor([&] { return element->opacity() < 0.75; }));
    layer->removeObject(element);
    ASSERT_TRUE(waitFor([&] { return !fader.timerActive(); }));
    EXPECT_GT(element->opacity(), 0.0);
}

TEST_F(ObjectFade, AFadeOfAnObjectThatIsGoneEnds)
{
    fader.hideReveal(element);
    layer->removeObject(element);
    // The undo stack can keep a removed object alive. It is emptied, and the fixture's own pointer
    // is dropped next, so that the fade is left with an object that no longer exists.
    undo->removeAllActions();
    element.reset();
    EXPECT_TRUE(waitFor([&] { return !fader.timerActive(); }));
}

TEST(ObjectFadeOwner, TheTimerGoesWithItsFade)
{
    PageFixture fixture;
    auto element = fixture.addElement(QRectF(0, 0, 10, 10));
    {
        // The fader dies at the closing brace before the loop has run. A timer that survived it
        // would fire in processEvents below and change the opacity.
        QLObjectFade fade(*fixture.layer);
        fade.hideReveal(element);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(element->opacity(), 1.0);
}

}  // namespace
