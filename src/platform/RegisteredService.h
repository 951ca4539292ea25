#pragma once

// Base of a service that a higher layer implements and registers at start-up: one
// registered service per class, not owned, null until one is registered.
namespace platform {

template <class Service>
class RegisteredService {
public:
    static Service* shared() { return slot(); }
    // The service stays the caller's; null removes it.
    static void setShared(Service* service) { slot() = service; }

private:
    static Service*& slot()
    {
        static Service* registered = nullptr;
        return registered;
    }
};

}  // namespace platform
