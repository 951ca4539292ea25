/*
 * Checks how Qt's mouse events and keyboard modifiers turn into the platform's own. The modifier
 * rule is a table run through a parameterised test, one row per test, while the event test builds
 * its QMouseEvents with qtEvent and looks at kind, place and click count.
 */
#include "platform/gui/MouseEvent.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using platform::Modifier;

struct ModifierCase {
    Qt::KeyboardModifiers qt;
    platform::Modifiers expected;
};

class ModifierRuleTest : public testing::TestWithParam<ModifierCase> {};

// On macOS Qt by default reports the Command key as ControlModifier and the Control key as
// MetaModifier, and the mapping follows that.
TEST_P(ModifierRuleTest, CommandIsCtrlOptionIsAltControlIsMeta)
{
    EXPECT_EQ(platform::modifiersFromQt(GetParam().qt), GetParam().expected);
}

// Combined modifiers are translated one by one, and the keypad flag has no counterpart, so it
// comes out as an empty set.
INSTANTIATE_TEST_SUITE_P(
    Rule, ModifierRuleTest,
    testing::Values(ModifierCase{Qt::NoModifier, {}}, ModifierCase{Qt::ShiftModifier, Modifier::Shift},
                    ModifierCase{Qt::ControlModifier, Modifier::Command}, ModifierCase{Qt::AltModifier, Modifier::Option},
                    ModifierCase{Qt::MetaModifier, Modifier::Control},
                    ModifierCase{Qt::ShiftModifier | Qt::MetaModifier, Modifier::Shift | Modifier::Control},
                    ModifierCase{Qt::KeypadModifier, {}}));

QMouseEvent qtEvent(QEvent::Type type, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(12.5, 30);
    // The button is the left one even for moves; what differs between a drag and a plain move is
    // the set of buttons held down.
    return QMouseEvent(type, at, at, at, Qt::LeftButton, buttons, modifiers);
}

TEST(MouseEventTranslation, KindsLocationAndClicks)
{
    const platform::MouseEvent down = platform::mouseEventFromQt(qtEvent(QEvent::MouseButtonPress, Qt::LeftButton));
    EXPECT_EQ(down.kind, platform::MouseEvent::Kind::Down);
    EXPECT_EQ(down.clickCount, 1);
    EXPECT_EQ(down.location, QPointF(12.5, 30));
    // Qt sends a double-click event in place of the second press, so it must count as a Down with
    // two clicks.
    const auto twice = platform::mouseEventFromQt(qtEvent(QEvent::MouseButtonDblClick, Qt::LeftButton));
    EXPECT_EQ(twice.kind, platform::MouseEvent::Kind::Down);
    EXPECT_EQ(twice.clickCount, 2);
    const auto drag = platform::mouseEventFromQt(qtEvent(QEvent::MouseMove, Qt::LeftButton, Qt::ShiftModifier));
    EXPECT_EQ(drag.kind, platform::MouseEvent::Kind::Dragged);
    EXPECT_TRUE(drag.has(Modifier::Shift));
    EXPECT_EQ(platform::mouseEventFromQt(qtEvent(QEvent::MouseMove, Qt::NoButton)).kind,
              platform::MouseEvent::Kind::Moved);
    EXPECT_EQ(platform::mouseEventFromQt(qtEvent(QEvent::MouseButtonRelease, Qt::NoButton)).kind,
              platform::MouseEvent::Kind::Up);
}

}  // namespace
