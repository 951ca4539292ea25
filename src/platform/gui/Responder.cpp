/*
 * Routes a command text to the code that performs it. A responder searches its class's table and
 * the tables that one inherits, then the commands added to the object itself, then hands the
 * command to its forwarding target, which repeats the search. The checks on adding keep one
 * responder from owning a name twice, and they rely on constructors setting tables from the base
 * class down before commands are added.
 */
#include "platform/gui/Responder.h"

#include "platform/Precondition.h"

namespace platform {

bool CommandTable::contains(const QString& command) const
{
    for (const CommandTable* table = this; table != nullptr; table = table->mInherited)
        if (table->containsOwn(command))
            return true;
    return false;
}

bool CommandTable::perform(Responder& responder, const QString& command, const void* sender) const
{
    for (const CommandTable* table = this; table != nullptr; table = table->mInherited)
        if (table->performOwn(responder, command, sender))
            return true;
    return false;
}

void CommandTable::checkNew(const QString& command) const
{
    QL_PRECONDITION(mInherited == nullptr || !mInherited->contains(command));
}

void Responder::addCommand(const QString& command, Handler handler)
{
    QL_PRECONDITION(handler && !ownsCommand(command));
    mCommands.insert(command, std::move(handler));
}

void Responder::setCommandTable(const CommandTable& table)
{
    // The new table must extend the one set last, or the base class's commands would be lost; the
    // first must inherit none.
    QL_PRECONDITION(table.inherited() == mCommandTable && mCommands.isEmpty());
    mCommandTable = &table;
}

bool Responder::ownsCommand(const QString& command) const
{
    return mCommands.contains(command) || (mCommandTable != nullptr && mCommandTable->contains(command));
}

bool Responder::respondsTo(const QString& command) const
{
    if (ownsCommand(command))
        return true;
    const Responder* target = forwardingTarget();
    return target != nullptr && target->respondsTo(command);
}

bool Responder::perform(const QString& command, const void* sender)
{
    if (mCommandTable != nullptr && mCommandTable->perform(*this, command, sender))
        return true;
    const auto own = mCommands.constFind(command);
    if (own != mCommands.cend()) {
        // A copy: the handler may replace the responder's commands.
        const Handler handler = *own;
        handler(sender);
        return true;
    }
    // The chain of targets must end: a loop would recurse forever on a command nobody owns.
    Responder* target = forwardingTarget();
    return target != nullptr && target->perform(command, sender);
}

bool Responder::validate(const QString& command, MenuItem& item)
{
    // validateMenuItem() gets only the item, so an override learns from this field which command
    // is meant.
    item.command = command;
    if (ownsCommand(command))
        return validateMenuItem(item);
    Responder* target = forwardingTarget();
    return target != nullptr && target->validate(command, item);
}

bool Responder::validateMenuItem(MenuItem&)
{
    return true;
}

}  // namespace platform
