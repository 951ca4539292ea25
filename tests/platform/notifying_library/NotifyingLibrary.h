#pragma once

#include "platform/NotificationCenter.h"

// Both work on the default centre as this library sees it.
namespace notifying_library {

void post(const QString& name);
// Counts the notifications of that name into *count while the token lives.
[[nodiscard]] platform::ObserverToken observe(const QString& name, int* count);

}  // namespace notifying_library
