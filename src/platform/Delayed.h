#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// Calls fn on the target's thread after the delay (0 means the next turn of the event loop).
// The pending call belongs to the target: it is dropped when the target is destroyed.
// The key names the call for cancelDelayed(target, key); several calls may share a key.
void performAfter(QObject* target, const QString& key, double seconds, std::function<void()> fn);

// Cancels every pending call of the target, or those of the target with the key.
void cancelDelayed(QObject* target);
void cancelDelayed(QObject* target, const QString& key);

}  // namespace platform
