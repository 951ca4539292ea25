#pragma once

#include <functional>
#include <future>
#include <optional>

// A task run on another thread, or on the calling thread when none can be made; it is
// waited for at the latest when the object goes.
class QLTaskAside {
public:
    explicit QLTaskAside(std::function<bool()> task);
    ~QLTaskAside() { done(); }
    QLTaskAside(const QLTaskAside&) = delete;
    QLTaskAside& operator=(const QLTaskAside&) = delete;

    // Waits for the task; its answer.
    bool done();

private:
    std::function<bool()> mTask;
    std::future<bool> mRunning;
    std::optional<bool> mAnswer;
};
