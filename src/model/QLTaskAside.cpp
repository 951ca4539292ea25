/*
 * Starts a task on its own thread at construction and gives its result through done().
 */
#include "model/QLTaskAside.h"

#include <system_error>

QLTaskAside::QLTaskAside(std::function<bool()> task) : mTask(std::move(task))
{
    try {
        mRunning = std::async(std::launch::async, mTask);
    } catch (const std::system_error&) {
        // Run by done() instead.
    }
}

QLTaskAside::~QLTaskAside()
{
    if (mRunning.valid())
        mRunning.wait();
}

bool QLTaskAside::done()
{
    // A future gives up its result only once, so the answer is kept for later calls.
    if (!mAnswer)
        mAnswer = mRunning.valid() ? mRunning.get() : mTask();
    return *mAnswer;
}
