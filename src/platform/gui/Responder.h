#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

namespace platform {

class Responder;

// What a menu item or control shows for a command while it is validated. Commands that
// read their sender (its tag, its value) are sent a MenuItem.
struct MenuItem {
    QString command;
    int state = 0;  // 0 off, 1 on
    // A title the validation chose; empty keeps the item's own.
    QString title;
    int tag = 0;
    double floatValue = 0.0;
};

// The commands every object of a class performs, built once for the class and extending
// the table of its base class.
class CommandTable {
public:
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;
    virtual ~CommandTable() = default;

    // This class's commands and those it inherits.
    bool contains(const QString& command) const;
    bool perform(Responder& responder, const QString& command, const void* sender) const;
    const CommandTable* inherited() const { return mInherited; }

protected:
    explicit CommandTable(const CommandTable* inherited)
        : mInherited(inherited)
    {
    }
    // Checks that a class does not take a command twice.
    void checkNew(const QString& command) const;

private:
    virtual bool containsOwn(const QString& command) const = 0;
    virtual bool performOwn(Responder& responder, const QString& command, const void* sender) const = 0;

    const CommandTable* mInherited;
};

// The command table of class T: plain functions of an object of T and the sender.
template <class T>
class ClassCommands final : public CommandTable {
public:
    using Command = void (*)(T& responder, const void* sender);

    ClassCommands(const CommandTable* inherited, std::initializer_list<std::pair<QString, Command>> commands)
        : CommandTable(inherited)
    {
        for (const auto& [command, perform] : commands) {
            checkNew(command);
            mCommands.insert(command, perform);
        }
    }

private:
    bool containsOwn(const QString& command) const override { return mCommands.contains(command); }
    bool performOwn(Responder& responder, const QString& command, const void* sender) const override
    {
        const Command perform = mCommands.value(command);
        if (perform == nullptr)
            return false;
        perform(static_cast<T&>(responder), sender);
        return true;
    }

    QHash<QString, Command> mCommands;
};

// Takes commands by their selector texts ("alignCenter:", "toggleSnapToObjects:").
// A responder performs its own commands and forwards the others to its forwarding
// target (for a layer, the single selected object); a command nobody answers is ignored.
// Its own commands are its class's table and those added to the object itself.
class Responder {
public:
    using Handler = std::function<void(const void* sender)>;

    Responder() = default;
    // Handlers capture their responder, so responders are not copied.
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    virtual ~Responder() = default;

    bool respondsTo(const QString& command) const;
    // False when nobody answers the command.
    bool perform(const QString& command, const void* sender = nullptr);
    // Whether the command may be chosen now; may also set the item's state.
    bool validate(const QString& command, MenuItem& item);

protected:
    void addCommand(const QString& command, Handler handler);
    // Set by each constructor of a class with a table, which extends the one set before.
    void setCommandTable(const CommandTable& table);
    // Validates one of this responder's own commands; they are enabled by default.
    virtual bool validateMenuItem(MenuItem& item);
    virtual Responder* forwardingTarget() const { return nullptr; }

private:
    bool ownsCommand(const QString& command) const;

    const CommandTable* mCommandTable = nullptr;
    QHash<QString, Handler> mCommands;
};

}  // namespace platform
