/*
 * Checks which event types count as the user's input, and that a blocker keeps those events from
 * their receivers while it exists. Events are sent synchronously to counting receivers, so the
 * counters can be read right after each send. A blocker may be given a predicate that names
 * receivers whose input still gets through.
 */
#include "platform/UserInput.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// Counts the events that reach it.
class Receiver : public QObject {
public:
    int received = 0;

    bool event(QEvent* event) override
    {
        // Counts one type that is input and one that is not, so a single counter shows both what
        // was blocked and what passed.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::User)
            ++received;
        return QObject::event(event);
    }
};

void send(QObject& receiver, QEvent::Type type)
{
    // A bare event with nothing but a type is enough, since the receiver reads no key or position
    // from it.
    QEvent event(type);
    QCoreApplication::sendEvent(&receiver, &event);
}

}  // namespace

TEST(UserInput, TellsTheUsersInputFromOtherEvents)
{
    struct Row {
        QEvent::Type type;
        bool input;
    };
    // Enter, HoverMove and ShortcutOverride accompany mouse and key use but do not count as input
    // themselves.
    const Row rows[] = {
        {QEvent::MouseButtonPress, true},  {QEvent::MouseButtonRelease, true}, {QEvent::MouseButtonDblClick, true},
        {QEvent::MouseMove, true},         {QEvent::Wheel, true},              {QEvent::KeyPress, true},
        {QEvent::KeyRelease, true},        {QEvent::Shortcut, true},           {QEvent::TouchBegin, true},
        {QEvent::TouchUpdate, true},       {QEvent::TouchEnd, true},           {QEvent::TouchCancel, true},
        {QEvent::TabletPress, true},       {QEvent::TabletMove, true},         {QEvent::TabletRelease, true},
        {QEvent::ContextMenu, true},       {QEvent::Paint, false},             {QEvent::Timer, false},
        {QEvent::Resize, false},           {QEvent::Hide, false},              {QEvent::Show, false},
        {QEvent::FocusIn, false},          {QEvent::Enter, false},             {QEvent::HoverMove, false},
        {QEvent::ShortcutOverride, false}, {QEvent::DeferredDelete, false},    {QEvent::User, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::isUserInputEvent(row.type), row.input) << row.type;
}

TEST(UserInput, TheBlockerDropsInputOnlyWhileItLives)
{
    Receiver receiver;
    {
        const platform::UserInputBlocker blocker;
        send(receiver, QEvent::KeyPress);
        send(receiver, QEvent::User);
        // Only the User event arrived. Once the scope ends the blocker, the next key press brings
        // the count to 2.
        EXPECT_EQ(receiver.received, 1);
    }
    send(receiver, QEvent::KeyPress);
    EXPECT_EQ(receiver.received, 2);
}

TEST(UserInput, TheBlockerLetsThroughTheInputOfReceiversItAdmits)
{
    Receiver admitted;
    Receiver other;
    // Returning true lets the event through to that receiver.
    const platform::UserInputBlocker blocker([&admitted](QObject* receiver) { return receiver == &admitted; });
    send(admitted, QEvent::KeyPress);
    send(other, QEvent::KeyPress);
    EXPECT_EQ(admitted.received, 1);
    EXPECT_EQ(other.received, 0);
}
