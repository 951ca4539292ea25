/*
 * Translates Qt mouse events into MouseEvent values and holds one current event for the process.
 * mouseEventFromQt does not store its result; a caller passes it to setCurrentEvent before
 * currentEvent can return it.
 */
#include "platform/gui/MouseEvent.h"

#include <QMouseEvent>

namespace platform {

namespace {

MouseEvent& current()
{
    static MouseEvent event;
    return event;
}

struct ModifierRule {
    Qt::KeyboardModifier qt;
    Modifier modifier;
};

constexpr ModifierRule kModifierRules[] = {
    {Qt::ShiftModifier, Modifier::Shift},
    {Qt::ControlModifier, Modifier::Command},
    {Qt::AltModifier, Modifier::Option},
    {Qt::MetaModifier, Modifier::Control},
};

MouseEvent::Kind kindOf(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return MouseEvent::Kind::Down;
    case QEvent::MouseButtonRelease:
        return MouseEvent::Kind::Up;
    case QEvent::MouseMove:
        // For a move, Qt's button() is NoButton, so the held buttons must be read from buttons().
        return event.buttons() != Qt::NoButton ? MouseEvent::Kind::Dragged : MouseEvent::Kind::Moved;
    default:
        return MouseEvent::Kind::None;
    }
}

}  // namespace

Modifiers modifiersFromQt(Qt::KeyboardModifiers modifiers)
{
    Modifiers result;
    // Qt modifiers without a row in the table, such as the keypad flag, are dropped.
    for (const ModifierRule& rule : kModifierRules)
        if (modifiers.testFlag(rule.qt))
            result |= rule.modifier;
    return result;
}

MouseEvent mouseEventFromQt(const QMouseEvent& event)
{
    MouseEvent result;
    result.kind = kindOf(event);
    result.location = event.position();
    result.modifiers = modifiersFromQt(event.modifiers());
    // Tests the Qt type because kindOf has already folded the double-click into Down. Moves keep a
    // count of 0.
    if (event.type() == QEvent::MouseButtonDblClick)
        result.clickCount = 2;
    else if (result.kind == MouseEvent::Kind::Down || result.kind == MouseEvent::Kind::Up)
        result.clickCount = 1;
    return result;
}

const MouseEvent& currentEvent()
{
    // The reference is to the one shared object, so a caller that needs the event past the next
    // setCurrentEvent must copy it.
    return current();
}

void setCurrentEvent(const MouseEvent& event)
{
    current() = event;
}

}  // namespace platform
