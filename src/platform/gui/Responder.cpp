#include "platform/gui/Responder.h"

#include "platform/Precondition.h"

namespace platform {

void Responder::addCommand(const QString& command, Handler handler)
{
    QL_PRECONDITION(handler && !mCommands.contains(command));
    mCommands.insert(command, std::move(handler));
}

bool Responder::respondsTo(const QString& command) const
{
    if (mCommands.contains(command))
        return true;
    const Responder* target = forwardingTarget();
    return target != nullptr && target->respondsTo(command);
}

bool Responder::perform(const QString& command, const void* sender)
{
    const auto own = mCommands.constFind(command);
    if (own != mCommands.cend()) {
        // A copy: the handler may replace the responder's commands.
        const Handler handler = *own;
        handler(sender);
        return true;
    }
    Responder* target = forwardingTarget();
    return target != nullptr && target->perform(command, sender);
}

bool Responder::validate(const QString& command, MenuItem& item)
{
    item.command = command;
    if (mCommands.contains(command))
        return validateMenuItem(item);
    Responder* target = forwardingTarget();
    return target != nullptr && target->validate(command, item);
}

bool Responder::validateMenuItem(MenuItem&)
{
    return true;
}

}  // namespace platform
