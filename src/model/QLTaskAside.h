#pragma once

#include <functional>
#include <future>
#include <optional>

// A task run on another thread, or on the calling thread when none can be made; it is
// waited for at the latest when the object goes. What the task throws reaches done(); an
// object that goes before done() drops it, and a task no thread took is then not run.
class QLTaskAside {
public:
    explicit QLTaskAside(std::function<bool()> task);
    ~QLTaskAside();
    QLTaskAside(const QLTaskAside&) = delete;
    QLTaskAside& operator=(const QLTaskAside&) = delete;

    // Waits for the task; its answer, or what it threw.
    bool done();

private:
    std::function<bool()> mTask;
    std::future<bool> mRunning;
    std::optional<bool> mAnswer;
};
