#pragma once

#include <QFlags>
#include <qnamespace.h>
#include <QPointF>

class QMouseEvent;

namespace platform {

// Modifier flags with the values the mouse protocol names (Command is Ctrl, Option is
// Alt, Control is Meta).
enum class Modifier : quint32 {
    Shift = 1u << 17,
    Control = 1u << 18,
    Option = 1u << 19,
    Command = 1u << 20,
};
Q_DECLARE_FLAGS(Modifiers, Modifier)

struct MouseEvent {
    enum class Kind { None, Down, Dragged, Up, Moved };

    Kind kind = Kind::None;
    QPointF location;
    int clickCount = 0;
    Modifiers modifiers;

    bool has(Modifier modifier) const { return modifiers.testFlag(modifier); }
};

// Qt's modifiers under the rule above; Shift stays Shift.
Modifiers modifiersFromQt(Qt::KeyboardModifiers modifiers);
// The event at its position in the receiving widget: a press is Down (a double-click
// press Down with click count 2), a release Up, a move with a button held Dragged and
// without one Moved.
MouseEvent mouseEventFromQt(const QMouseEvent& event);

// The event being handled, as the view that received it set it; a None event otherwise.
const MouseEvent& currentEvent();
void setCurrentEvent(const MouseEvent& event);

}  // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::Modifiers)
