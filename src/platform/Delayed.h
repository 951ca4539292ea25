#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace platform {

// Calls fn on the target's thread after the delay (0 means the next turn of the event loop).
// The pending call belongs to the target: it is dropped when the target is destroyed.
// The key names the call for cancelDelayed(target, key); several calls may share a key.
void performAfter(QObject* target, const QString& key, double seconds, std::function<void()> fn);

// Runs the target's pending calls with the key at once, in the order they were asked, as
// the end of their delays would; they are no longer pending.
void performNow(QObject* target, const QString& key);

// Cancels every pending call of the target, or those of the target with the key.
void cancelDelayed(QObject* target);
void cancelDelayed(QObject* target, const QString& key);

// A call that is still to come: its key, the delay it was asked with (seconds) and its number
// in the order calls were asked in the process (a call asked again has a new number).
struct PendingCall {
    QString key;
    double seconds = 0;
    quint64 number = 0;
};
// The target's calls still to come, in the order they were asked; lets a check see what is
// due and after how long without waiting for it.
std::vector<PendingCall> pendingCalls(const QObject* target);

}  // namespace platform
