/*
 * Posts to and observes the default notification centre from inside a separate library, so a
 * caller can compare that centre with its own.
 */
#include "NotifyingLibrary.h"

namespace notifying_library {

void post(const QString& name)
{
    platform::NotificationCenter::defaultCenter().post(name);
}

platform::ObserverToken observe(const QString& name, int* count)
{
    // The callback keeps the raw pointer, so the counter must outlive the returned token.
    return platform::NotificationCenter::defaultCenter().addObserver(
        name, nullptr, [count](const platform::Notification&) { ++*count; });
}

}  // namespace notifying_library
