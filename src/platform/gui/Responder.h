#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace platform {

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

// Takes commands by their selector texts ("alignCenter:", "toggleSnapToObjects:").
// A responder performs its own commands and forwards the others to its forwarding
// target (for a layer, the single selected object); a command nobody answers is ignored.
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
    // Validates one of this responder's own commands; they are enabled by default.
    virtual bool validateMenuItem(MenuItem& item);
    virtual Responder* forwardingTarget() const { return nullptr; }

private:
    QHash<QString, Handler> mCommands;
};

}  // namespace platform
