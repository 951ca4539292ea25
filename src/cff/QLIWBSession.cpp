#include "cff/QLIWBSession.h"

#include "iwb/IWBSession.h"
#include "iwb/IWBString.h"

#include <exception>
#include <thread>

namespace {

// The end of the last session when it runs on another thread; joined before the next
// session starts and at exit.
class PendingEnd {
public:
    ~PendingEnd() { wait(); }
    void wait()
    {
        if (mThread.joinable())
            mThread.join();
    }
    void start()
    {
        wait();
        try {
            mThread = std::thread([] { IWB_LibraryTerminate(); });
        } catch (const std::exception&) {
            IWB_LibraryTerminate();
        }
    }

private:
    std::thread mThread;
};

PendingEnd& pendingEnd()
{
    static PendingEnd end;
    return end;
}

int initialize(const std::string& workingFolder)
{
    pendingEnd().wait();
    return IWB_LibraryInitialize(IWB_StringFromUTF8(workingFolder.c_str()));
}

}  // namespace

QLIWBSession::QLIWBSession(const std::string& workingFolder) : mStatus(initialize(workingFolder)) {}

QLIWBSession::~QLIWBSession()
{
    if (mEndOnAnotherThread)
        pendingEnd().start();
    else
        IWB_LibraryTerminate();
}
