/*
 * Declares a single shared TWAIN session and the interface through which it reports back. Requests
 * go down through the tw and doImageXfer methods and return TWAIN result codes; announcements come
 * up through TWAIN_callback to dsXferReady or dsCloseRequest and on to the delegate. The session
 * state links both directions: an accepted ready announcement raises it to the level the transfers
 * require.
 */
#pragma once
// The helper's one door to the TWAIN data source manager: it keeps the session state, refuses
// requests made in the wrong state, and hands the data source's announcements to its delegate.
#include "platform/twain/TwainTypes.h"

#include <QString>
#include <QStringList>

// Both handlers do nothing by default, so a delegate overrides just the ones it needs. They run
// inside the source's callback, on the thread that delivered it.
class SCTwainDelegate {
public:
    virtual ~SCTwainDelegate() = default;
    virtual void handleDSXferReadyMessage() {}
    virtual void handleDSCloseRequestMessage() {}
};

class QLTWAINEngine {
public:
    using TW_IDENTITY = platform::twain::TW_IDENTITY;
    using TW_UINT16 = platform::twain::TW_UINT16;
    using TW_UINT32 = platform::twain::TW_UINT32;
    using TW_MEMREF = platform::twain::TW_MEMREF;

    // The only way to get an engine, since the constructor is private.
    static QLTWAINEngine& sharedEngine();
    // Back to state 0.
    void init();

    TW_UINT16 dsmGlueEntry(TW_IDENTITY* origin, TW_IDENTITY* destination, TW_UINT32 dataGroup, TW_UINT16 dataType,
                           TW_UINT16 message, TW_MEMREF data);
    TW_UINT16 twMessageDS(TW_UINT32 dataGroup, TW_UINT16 dataType, TW_UINT16 message, TW_MEMREF data);

    TW_UINT16 twInitialize(const TW_IDENTITY* identity);
    TW_UINT16 twOpenDSM();
    TW_UINT16 twCloseDSM();
    TW_UINT16 twGetAvailableDS(QStringList& names);
    TW_UINT16 twSelectDS(const QString& productName);
    TW_UINT16 twRegisterCallback();
    TW_UINT16 twOpenDS();
    TW_UINT16 twCloseDS();
    TW_UINT16 twEnableDS(platform::twain::TW_USERINTERFACE* userInterface);
    TW_UINT16 twDisableDS(platform::twain::TW_USERINTERFACE* userInterface);
    TW_UINT16 twPendingXfers(platform::twain::TW_PENDINGXFERS* pending);
    TW_UINT16 twEndXfer(platform::twain::TW_PENDINGXFERS* pending);
    TW_UINT16 twResetPendingXfers();
    TW_UINT16 twGetDSConditionCode(TW_UINT16* conditionCode);
    TW_UINT16 twSetupBufferXfer(platform::twain::TW_SETUPMEMXFER* setup);
    TW_UINT16 twSetupFileXfer(platform::twain::TW_SETUPFILEXFER2* setup);
    TW_UINT16 twImageInfo(platform::twain::TW_IMAGEINFO* info);
    TW_UINT16 doImageXferToBuffer(platform::twain::TW_IMAGEMEMXFER* strip);
    TW_UINT16 doImageXferToFile();
    // capable is set to false before the query, so it holds a defined answer even when the call
    // fails.
    TW_UINT16 twGetDSCapability(TW_UINT16 capability, TW_UINT32 value, bool* capable);
    TW_UINT16 twGetCurrentCapabilityOfType(TW_UINT16 capability, TW_UINT32* value);
    TW_UINT16 twSetDSCapability(TW_UINT16 capability, TW_UINT32 value, TW_UINT16 itemType);
    TW_UINT16 twNegotiateFileFormatCapability(TW_UINT16 format);
    TW_UINT16 twNegotiateFileXferCapability();
    TW_UINT16 twNegotiateBufferXferCapability();
    TW_UINT16 twNegotiateNativeXferCapability();
    TW_UINT16 twTerminate();

    void dsXferReady();
    void dsCloseRequest();

    int sessionState() const { return mSessionState; }
    // Writes the number without any check or message to the source manager; a value that does not
    // match the real session makes later state checks misjudge it.
    void setSessionState(int state) { mSessionState = state; }
    SCTwainDelegate* delegate() const { return mDelegate; }
    // Not owned: the delegate must be cleared here before it is destroyed, because the shared
    // engine outlives it. Null is allowed and silences the announcements.
    void setDelegate(SCTwainDelegate* delegate) { mDelegate = delegate; }
    // All zero until twSelectDS first succeeds.
    const TW_IDENTITY& dataSourceIdentity() const { return mDSIdentity; }

    static QString nsstringFromPascalString(const char* field);

private:
    QLTWAINEngine() = default;
    TW_UINT16 refuse(const char* message);
    TW_UINT16 negotiate(TW_UINT16 capability, TW_UINT16 value);

    // 0 at the start, 2 initialized, 3 source manager open, 4 source open, 5 enabled, 6 image
    // ready, 7 transfer under way.
    int mSessionState = 0;
    TW_IDENTITY mAppIdentity{};
    TW_IDENTITY mDSIdentity{};
    SCTwainDelegate* mDelegate = nullptr;
};

platform::twain::TW_UINT16 TWAIN_callback(platform::twain::TW_IDENTITY* origin,
                                          platform::twain::TW_IDENTITY* destination,
                                          platform::twain::TW_UINT32 dataGroup, platform::twain::TW_UINT16 dataType,
                                          platform::twain::TW_UINT16 message, platform::twain::TW_MEMREF data);
