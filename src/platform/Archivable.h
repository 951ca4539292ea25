#pragma once

#include <QString>

#include <memory>

namespace platform {

class KeyedArchiver;
class KeyedUnarchiver;

// Base of every object that archives itself by keys. Archivable objects are shared:
// they are held by std::shared_ptr, and back references and undo steps keep weak ones.
class Archivable : public std::enable_shared_from_this<Archivable> {
public:
    virtual ~Archivable() = default;

    // The name under which the class is registered in an ArchiveRegistry.
    virtual QString archiveClassName() const = 0;
    // A subclass writes its superclass's keys first, then its own.
    virtual void encodeWithCoder(KeyedArchiver& coder) const = 0;
    // Called on a freshly made object; faults are recorded in the coder.
    virtual void initWithCoder(KeyedUnarchiver& coder) = 0;
};

}  // namespace platform
