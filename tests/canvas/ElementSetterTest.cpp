/*
 * Runs every undoable element setter through the same two checks: giving the present value again
 * must leave no trace, and a new value must be exactly one undo step. Each setter is described by
 * a row of small functions in kCases, and the fixture first gives the element the values those
 * rows assume. Two further tests look at an element inside its page: how a change reaches an
 * attached view, and what a copy shares with its original.
 */
#include "CanvasFakes.h"
#include "drawables/QLDrawableNotifications.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using platform::Color;
using testsupport::FakeAction;
using testsupport::FakeEffect;

// Actions and effects are compared by address, so the fixture and the table must use the same
// objects.
const auto kAction = std::make_shared<FakeAction>();
const auto kOtherAction = std::make_shared<FakeAction>();
const auto kEffect = std::make_shared<FakeEffect>();
const auto kOtherEffect = std::make_shared<FakeEffect>();

// One undoable setter: how to give the current value again, an equal value as another
// object (where values are objects), and a new value, and how to read it back.
struct SetterCase {
    const char* name;
    std::function<void(QLDrawableElement&)> setSame;
    // Null where a plain value has no separate equal object to offer.
    std::function<void(QLDrawableElement&)> setEqualCopy;
    std::function<void(QLDrawableElement&)> setChanged;
    std::function<QString(const QLDrawableElement&)> read;
    // Whether a change also posts the did-change notification; behaviour and effect change without
    // one.
    bool refreshes;
};

// Alpha is part of the text, because the stroke row changes nothing else, from 0.5 to 0.25.
QString text(const std::optional<Color>& c)
{
    return c ? QStringLiteral("%1 %2 %3 %4").arg(c->red()).arg(c->green()).arg(c->blue()).arg(c->alpha()) : "none";
}

QString address(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p));
}

// The first function in each row must repeat what SetUp gives: width 3, opacity 0.8, kAction and
// kEffect. Visible and lock state are not set there, so those rows rely on a new element being
// visible and unlocked. Change a value in one place and the other has to follow.
const SetterCase kCases[] = {
    {"visible", [](auto& e) { e.setVisible(true); }, nullptr, [](auto& e) { e.setVisible(false); },
     [](const auto& e) { return QString::number(e.visible()); }, true},
    {"lockState", [](auto& e) { e.setLockState(kQLLockStateNone); }, nullptr,
     [](auto& e) { e.setLockState(kQLLockStateLocked); }, [](const auto& e) { return QString::number(e.lockState()); }, true},
    {"strokeWidth", [](auto& e) { e.setStrokeWidth(3); }, nullptr, [](auto& e) { e.setStrokeWidth(9); },
     [](const auto& e) { return QString::number(e.strokeWidth()); }, true},
    {"opacity", [](auto& e) { e.setOpacityValue(0.8); }, nullptr, [](auto& e) { e.setOpacityValue(0.3); },
     [](const auto& e) { return QString::number(e.opacity()); }, true},
    {"fillColor", [](auto& e) { e.setFillColor(e.fillColor()); },
     [](auto& e) { e.setFillColor(Color(0.2f, 0.4f, 0.6f, 1.0f)); }, [](auto& e) { e.setFillColor(std::nullopt); },
     [](const auto& e) { return text(e.fillColor()); }, true},
    {"strokeColor", [](auto& e) { e.setStrokeColor(e.strokeColor()); },
     [](auto& e) { e.setStrokeColor(Color(1.0f, 0.0f, 0.0f, 0.5f)); },
     [](auto& e) { e.setStrokeColor(Color(1.0f, 0.0f, 0.0f, 0.25f)); }, [](const auto& e) { return text(e.strokeColor()); },
     true},
    {"behavior", [](auto& e) { e.setBehavior(kAction); }, nullptr, [](auto& e) { e.setBehavior(kOtherAction); },
     [](const auto& e) { return address(e.behavior()); }, false},
    {"effect", [](auto& e) { e.setEffect(kEffect); }, nullptr, [](auto& e) { e.setEffect(kOtherEffect); },
     [](const auto& e) { return address(e.effect()); }, false},
};

class ElementSetterTest : public testing::TestWithParam<SetterCase> {
protected:
    void SetUp() override
    {
        element = fixture.addElement(QRectF(10, 10, 50, 40));
        element->setFillColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
        element->setStrokeColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
        element->setStrokeWidth(3);
        element->setOpacityValue(0.8);
        element->setBehavior(kAction);
        element->setEffect(kEffect);
        // Adding and preparing the element leaves undo steps, which would hide whether the setter
        // under test registered one.
        fixture.undo->removeAllActions();
    }

    PageFixture fixture;
    std::shared_ptr<QLDrawableElement> element;
};

TEST_P(ElementSetterTest, SameValueRegistersNothingAndPostsNothing)
{
    // Starts counting only now, after SetUp has made its own changes.
    NotificationCount changes(kQLDrawableDidChangeNotification, element.get());
    GetParam().setSame(*element);
    // An empty std::function must not be called, so rows without an equal copy skip this.
    if (GetParam().setEqualCopy)
        GetParam().setEqualCopy(*element);
    fixture.endEvent();
    EXPECT_FALSE(fixture.undo->canUndo());
    EXPECT_EQ(changes.count, 0);
}

TEST_P(ElementSetterTest, ChangedValueIsOneUndoStep)
{
    const QString before = GetParam().read(*element);
    NotificationCount changes(kQLDrawableDidChangeNotification, element.get());
    GetParam().setChanged(*element);
    fixture.endEvent();
    const QString after = GetParam().read(*element);
    // If the new value read the same as the old one, the undo checks below would prove nothing.
    ASSERT_NE(after, before);
    // Only whether something was posted matters, not how often.
    EXPECT_EQ(changes.count > 0, GetParam().refreshes);
    ASSERT_TRUE(fixture.undo->canUndo());
    fixture.undo->undo();
    EXPECT_EQ(GetParam().read(*element), before);
    // Nothing may be left after one undo, which shows that the change was a single step.
    EXPECT_FALSE(fixture.undo->canUndo());
    ASSERT_TRUE(fixture.undo->canRedo());
    fixture.undo->redo();
    EXPECT_EQ(GetParam().read(*element), after);
}

INSTANTIATE_TEST_SUITE_P(Setters, ElementSetterTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementInPage, RefreshReachesTheViewsOfThePage)
{
    PageFixture fixture;
    FakeView view;
    fixture.page->attachView(&view);
    const auto element = fixture.addElement(QRectF(10, 20, 30, 40));
    // Adding the element may already have marked areas, so the list is emptied to leave only what
    // the new width causes.
    view.dirty.clear();
    element->setStrokeWidth(8);
    ASSERT_FALSE(view.dirty.isEmpty());
    // The marked area is the element's own rectangle, not widened by the stroke of 8.
    EXPECT_EQ(view.dirty.last(), QRectF(10, 20, 30, 40));
    // The view is destroyed before the fixture, so the page must drop its pointer first.
    fixture.page->detachView(&view);
}

TEST(ElementInPage, CopyHasANewLowerCaseIdentifierTheSameParentAndItsOwnUserInfo)
{
    PageFixture fixture;
    const auto element = fixture.addElement(QRectF(0, 0, 10, 10));
    // Nested two levels deep, so that a copy sharing the inner map or list would show.
    element->setUserInfo({{"nested", QVariantMap{{"words", QStringList{"a", "b"}}}}});
    fixture.undo->removeAllActions();
    const auto copy = element->copy();
    // The usual UUID form of 8-4-4-4-12 hex digits, but with lower-case letters and without the
    // braces that Qt adds by default.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(copy->elementID())
                    .hasMatch());
    EXPECT_NE(copy->elementID(), element->elementID());
    EXPECT_EQ(copy->parent(), static_cast<QLDrawableParent*>(fixture.layer.get()));
    // The copy knows the layer as its parent but has no owner, since it was never added to the
    // layer's objects.
    EXPECT_EQ(copy->owner(), nullptr);
    QVariantMap info = copy->userInfo();
    info["nested"] = QVariantMap{{"words", QStringList{"changed"}}};
    copy->setUserInfo(info);
    // The copy's words were replaced above; the original must still have its own.
    EXPECT_EQ(element->userInfo().value("nested").toMap().value("words").toStringList(), (QStringList{"a", "b"}));
    // Copying left nothing on the page's undo stack.
    fixture.endEvent();
    EXPECT_FALSE(fixture.undo->canUndo());
}

}  // namespace
