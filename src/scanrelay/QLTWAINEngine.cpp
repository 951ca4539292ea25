/*
 * Drives a TWAIN session as a numbered state and forwards each request to the source manager only
 * when that number allows it. DSM_Entry is called from dsmGlueEntry alone; twMessageDS adds the
 * stored application and source identities for requests aimed at the opened source. A step moves
 * the state only when the source manager reports success, so a failed call can be answered from
 * the state it started in. The usual climb is twInitialize (2), twOpenDSM (3), twSelectDS and
 * twOpenDS (4), twEnableDS (5), then a ready announcement arriving through TWAIN_callback (6) and
 * the transfer itself (7). twEndXfer, twDisableDS, twCloseDS and twCloseDSM lead back down.
 */
#include "scanrelay/QLTWAINEngine.h"

#include "platform/twain/SaneSourceManager.h"
#include "scanrelay/QLLogger.h"
#include "platform/twain/TwainHandle.h"
#include "scanrelay/TwainContainers.h"


#include <array>
#include <cstring>

using namespace platform::twain;

namespace {

// Whether an item of the list's type equals the wanted value; false with known = false for
// types the engine does not compare.
bool itemEquals(TW_UINT16 itemType, const TW_UINT8* item, TW_UINT32 wanted, bool& known)
{
    known = true;
    switch (itemType) {
    case TWTY_INT8:
    case TWTY_UINT8:
        // Both sides are cut to 8 bits, so signedness does not matter: an item byte 0xFF equals a
        // wanted 255 and a wanted 0xFFFFFFFF alike.
        return static_cast<TW_INT8>(*item) == static_cast<TW_INT8>(wanted);
    case TWTY_INT16:
    case TWTY_UINT16: {
        TW_INT16 value = 0;
        // Copied rather than cast, because an item inside a packed byte list need not be aligned
        // for a 16-bit read.
        std::memcpy(&value, item, sizeof value);
        return value == static_cast<TW_INT16>(wanted);
    }
    case TWTY_FIX32: {
        TW_UINT32 value = 0;
        std::memcpy(&value, item, sizeof value);
        // Compares the raw 32 bits without numeric conversion, so the wanted value must already be
        // laid out like a TW_FIX32.
        return value == wanted;
    }
    default:
        known = false;
        return false;
    }
}

// The item type must be no wider than 4 bytes, or the copy would overrun the result; the caller
// first checks the type through itemEquals. The result starts at zero, so on a little-endian
// machine a narrower item is zero-extended: a 16-bit -1 comes back as 65535.
TW_UINT32 itemValue(TW_UINT16 itemType, const TW_UINT8* item)
{
    TW_UINT32 value = 0;
    std::memcpy(&value, item, GetItemSize(itemType));
    return value;
}

}  // namespace

// Created on the first call and never deleted, so the reference stays valid until the process
// ends, even while other statics are being destroyed.
QLTWAINEngine& QLTWAINEngine::sharedEngine()
{
    static QLTWAINEngine* sharedTwainEngine = new QLTWAINEngine;
    return *sharedTwainEngine;
}

// Resets the number only: nothing is sent to the source manager, and the identities and the
// delegate stay as they were.
void QLTWAINEngine::init()
{
    mSessionState = 0;
}

// The first byte is the length and the text follows without needing a terminator: the bytes 3, A,
// B, C give "ABC". The unsigned cast matters for lengths above 127, which would otherwise turn
// negative where char is signed.
QString QLTWAINEngine::nsstringFromPascalString(const char* field)
{
    // Latin-1 stands in for the identity's 8-bit character set.
    return QString::fromLatin1(field + 1, static_cast<unsigned char>(field[0]));
}

// Logs the message under a bar line and returns TWRC_FAILURE, so a state check can refuse in one
// statement. Nothing is sent and the state stays put.
TW_UINT16 QLTWAINEngine::refuse(const char* message)
{
    logLine(QString::fromLatin1(message), true);
    return TWRC_FAILURE;
}

TW_UINT16 QLTWAINEngine::dsmGlueEntry(TW_IDENTITY* origin, TW_IDENTITY* destination, TW_UINT32 dataGroup,
                                      TW_UINT16 dataType, TW_UINT16 message, TW_MEMREF data)
{
    // Below state 2 no application identity has been stored yet. This answer differs from the
    // TWRC_FAILURE of refuse, and nothing is logged.
    if (mSessionState < 2)
        return TWRC_DATANOTAVAILABLE;
    return DSM_Entry(origin, destination, dataGroup, dataType, message, data);
}

// Adds only the state 2 minimum of dsmGlueEntry; a stricter state rule has to be checked by the
// calling method. The destination is whatever twSelectDS stored last.
TW_UINT16 QLTWAINEngine::twMessageDS(TW_UINT32 dataGroup, TW_UINT16 dataType, TW_UINT16 message, TW_MEMREF data)
{
    return dsmGlueEntry(&mAppIdentity, &mDSIdentity, dataGroup, dataType, message, data);
}

TW_UINT16 QLTWAINEngine::twInitialize(const TW_IDENTITY* identity)
{
    if (!identity) {
        logLine(QStringLiteral("twInitialize: TWAINIntialize invalid parameter"), false);
        return TWRC_FAILURE;
    }
    mSessionState = 1;
    mSessionState = 2;
    mAppIdentity = *identity;
    // Only the id is cleared; the other fields of an earlier selection remain until twSelectDS
    // overwrites them.
    mDSIdentity.Id = 0;
    return TWRC_SUCCESS;
}

TW_UINT16 QLTWAINEngine::twOpenDSM()
{
    if (mSessionState != 2)
        return refuse("twOpenDSM: TWAIN session is not in DSM Loaded state");
    const TW_UINT16 result = dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, nullptr);
    if (result == TWRC_SUCCESS)
        mSessionState = 3;
    return result;
}

TW_UINT16 QLTWAINEngine::twCloseDSM()
{
    // Exactly state 3 is required, so an opened source has to be closed with twCloseDS first.
    if (mSessionState != 3)
        return refuse("twCloseDSM: TWAIN session is not in DSM Open state");
    const TW_UINT16 result = dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, nullptr);
    if (result == TWRC_SUCCESS)
        mSessionState = 2;
    return result;
}

TW_UINT16 QLTWAINEngine::twGetAvailableDS(QStringList& names)
{
    if (mSessionState != 3)
        return refuse("twGetAvailableDS: TWAIN session is not in DSM Open state");
    TW_IDENTITY identity{};
    TW_UINT16 result = TWRC_SUCCESS;
    // Starts the listing with MSG_GETFIRST and goes on with MSG_GETNEXT until some result other
    // than TWRC_SUCCESS ends it.
    for (TW_UINT16 message = MSG_GETFIRST;
         (result = dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_IDENTITY, message, &identity)) == TWRC_SUCCESS;
         message = MSG_GETNEXT)
        names.append(nsstringFromPascalString(identity.ProductName));
    // Only a list that ran to its end and gave at least one name counts as success. Names are
    // appended, so the caller passes an empty list; those gathered before an error stay in it.
    return result == TWRC_ENDOFLIST && !names.isEmpty() ? TWRC_SUCCESS : TWRC_FAILURE;
}

// Walks the same listing as twGetAvailableDS and keeps the first source whose name matches
// exactly, case included. The end of the list and an error both give TWRC_FAILURE, and the stored
// identity then stays unchanged.
TW_UINT16 QLTWAINEngine::twSelectDS(const QString& productName)
{
    TW_IDENTITY identity{};
    for (TW_UINT16 message = MSG_GETFIRST;; message = MSG_GETNEXT) {
        if (dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_IDENTITY, message, &identity) != TWRC_SUCCESS)
            return TWRC_FAILURE;
        if (nsstringFromPascalString(identity.ProductName) == productName) {
            mDSIdentity = identity;
            return TWRC_SUCCESS;
        }
    }
}

TW_UINT16 QLTWAINEngine::twRegisterCallback()
{
    // The engine's own address travels as RefCon; TWAIN_callback casts it back to find the object
    // to notify.
    TW_CALLBACK callback{&TWAIN_callback, this, 0};
    return dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_CALLBACK, MSG_REGISTER_CALLBACK, &callback);
}

// The state is not compared here, so the caller keeps the order: twOpenDSM, then twSelectDS to
// fill the identity sent below, then this.
TW_UINT16 QLTWAINEngine::twOpenDS()
{
    const TW_UINT16 result = dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &mDSIdentity);
    if (result == TWRC_SUCCESS)
        mSessionState = 4;
    return result;
}

TW_UINT16 QLTWAINEngine::twCloseDS()
{
    // An enabled source (5) is refused here; twDisableDS has to bring the state to 4 first.
    if (mSessionState != 4)
        return refuse("twCloseDS: TWAIN session is not in DS Open state");
    const TW_UINT16 result = dsmGlueEntry(&mAppIdentity, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &mDSIdentity);
    if (result == TWRC_SUCCESS)
        mSessionState = 3;
    return result;
}

// State 5, set on success, is the one in which dsXferReady accepts an announcement.
TW_UINT16 QLTWAINEngine::twEnableDS(TW_USERINTERFACE* userInterface)
{
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, userInterface);
    if (result == TWRC_SUCCESS)
        mSessionState = 5;
    return result;
}

TW_UINT16 QLTWAINEngine::twDisableDS(TW_USERINTERFACE* userInterface)
{
    // From 6 or 7 the pending transfers must first be ended with twEndXfer or dropped with
    // twResetPendingXfers, which lead back to 5.
    if (mSessionState != 5)
        return refuse("twDisableDS: TWAIN session is not in DS Enabled state");
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, userInterface);
    if (result == TWRC_SUCCESS)
        mSessionState = 4;
    return result;
}

TW_UINT16 QLTWAINEngine::twPendingXfers(TW_PENDINGXFERS* pending)
{
    if (mSessionState < 4)
        return refuse("twPendingXfers: TWAIN session is not in DS Opened state");
    return twMessageDS(DG_CONTROL, DAT_PENDINGXFERS, MSG_GET, pending);
}

TW_UINT16 QLTWAINEngine::twEndXfer(TW_PENDINGXFERS* pending)
{
    if (mSessionState < 6)
        return refuse("twEndXfer: TWAIN session is not in Transfer ready  state");
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, pending);
    // The pending structure is read after the call, so it must not be null.
    if (result == TWRC_SUCCESS)
        mSessionState = pending->Count != 0 ? 6 : 5;
    return result;
}

// Drops all images still waiting. A transfer already running (7) is refused and has to be finished
// with twEndXfer first.
TW_UINT16 QLTWAINEngine::twResetPendingXfers()
{
    if (mSessionState != 6)
        return refuse("twResetPendingXfers: Wrong TWAIN session state sequence");
    TW_PENDINGXFERS pending{};
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
    if (result == TWRC_SUCCESS)
        mSessionState = 5;
    return result;
}

// The caller's variable is written only on success, so a value set beforehand survives a failed
// query.
TW_UINT16 QLTWAINEngine::twGetDSConditionCode(TW_UINT16* conditionCode)
{
    if (!conditionCode)
        return TWRC_FAILURE;
    TW_STATUS status{};
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_STATUS, MSG_GET, &status);
    if (result == TWRC_SUCCESS)
        *conditionCode = status.ConditionCode;
    return result;
}

TW_UINT16 QLTWAINEngine::twSetupBufferXfer(TW_SETUPMEMXFER* setup)
{
    return twMessageDS(DG_CONTROL, DAT_SETUPMEMXFER, MSG_GET, setup);
}

// Unlike the neighbouring queries this sends the caller's values, so the setup must be filled
// beforehand. doImageXferToFile passes no data of its own and relies on it.
TW_UINT16 QLTWAINEngine::twSetupFileXfer(TW_SETUPFILEXFER2* setup)
{
    return twMessageDS(DG_CONTROL, DAT_SETUPFILEXFER2, MSG_SET, setup);
}

TW_UINT16 QLTWAINEngine::twImageInfo(TW_IMAGEINFO* info)
{
    return twMessageDS(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, info);
}

TW_UINT16 QLTWAINEngine::doImageXferToBuffer(TW_IMAGEMEMXFER* strip)
{
    // Both 6 and 7 are accepted because an image arrives in strips: the first strip moves 6 to 7
    // and later ones are asked for in 7.
    if (mSessionState < 6)
        return refuse("doImageXferToBuffer: TWAIN session is not in Transfer ready  state");
    const TW_UINT16 result = twMessageDS(DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, strip);
    // The last strip answers TWRC_XFERDONE and leaves the state alone. An image that fits one
    // strip therefore ends in 6, which twEndXfer accepts as well.
    if (result == TWRC_SUCCESS)
        mSessionState = 7;
    return result;
}

// One call moves the whole image, so only state 6 is accepted, and success is TWRC_XFERDONE
// instead of TWRC_SUCCESS.
TW_UINT16 QLTWAINEngine::doImageXferToFile()
{
    if (mSessionState != 6)
        return refuse("doImageXferToFile: TWAIN session is not in Transfer ready  state");
    const TW_UINT16 result = twMessageDS(DG_IMAGE, DAT_IMAGEFILEXFER, MSG_GET, nullptr);
    if (result == TWRC_XFERDONE)
        mSessionState = 7;
    return result;
}

TW_UINT16 QLTWAINEngine::twGetDSCapability(TW_UINT16 capabilityId, TW_UINT32 value, bool* capable)
{
    *capable = false;
    TW_CAPABILITY capability{capabilityId, 0, nullptr};
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability);
    if (result != TWRC_SUCCESS)
        return result;
    if (capability.ConType == TWON_ONEVALUE) {
        // A source with a single value offers just that one, so it is capable only when all 32
        // bits equal the wanted value.
        TW_UINT32 item = 0;
        const TW_INT16 status = DumpOneValue(&capability, nullptr, &item);
        *capable = status == 0 && item == value;
        return static_cast<TW_UINT16>(status);
    }
    // Ranges, arrays and other containers are not searched: the container is released and the
    // answer is "not supported", with capable still false.
    if (capability.ConType != TWON_ENUMERATION) {
        platform::twain::disposeHandle(capability.hContainer);
        return TWRC_INFONOTSUPPORTED;
    }
    // Room for 32 items of 8 bits, 16 of 16 bits or 8 of 32 bits; the size is handed to the read
    // as its limit.
    std::array<TW_UINT8, 32> items{};
    TW_UINT16 itemType = 0, count = 0;
    const TW_INT16 status = DumpEnumeration(&capability, &itemType, &count, nullptr, nullptr, items.data(), items.size());
    // A list too long for the buffer is not released by the read.
    platform::twain::disposeHandle(capability.hContainer);
    if (status != 0)
        return static_cast<TW_UINT16>(status);
    bool known = true;
    // Stops at the first match or at a type that cannot be compared. With 2-byte items, index 3 is
    // read at byte 6. An empty list leaves known true, so the result is success with capable
    // false.
    for (TW_UINT16 index = 0; index < count && known && !*capable; ++index)
        *capable = itemEquals(itemType, items.data() + index * GetItemSize(itemType), value, known);
    return known ? TWRC_SUCCESS : TWRC_INFONOTSUPPORTED;
}

// Reads the current setting, where twGetDSCapability searches the offered ones. The value is
// written only together with TWRC_SUCCESS.
TW_UINT16 QLTWAINEngine::twGetCurrentCapabilityOfType(TW_UINT16 capabilityId, TW_UINT32* value)
{
    TW_CAPABILITY capability{capabilityId, 0, nullptr};
    TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability);
    if (result != TWRC_SUCCESS)
        return result;
    const void* bytes = platform::twain::lockHandle(capability.hContainer);
    result = TWRC_INFONOTSUPPORTED;
    if (capability.ConType == TWON_ONEVALUE && bytes) {
        *value = static_cast<const TW_ONEVALUE*>(bytes)->Item;
        result = TWRC_SUCCESS;
    } else if (capability.ConType == TWON_ENUMERATION && bytes) {
        const auto* list = static_cast<const TW_ENUMERATION*>(bytes);
        bool known = false;
        // Called only to learn whether the type is one the engine handles; the comparison with 0
        // is ignored. This also keeps wider types away from itemValue.
        itemEquals(list->ItemType, list->ItemList, 0, known);
        // The index counts from zero: a list of 3 allows 0 to 2.
        if (known && list->CurrentIndex < list->NumItems) {
            *value = itemValue(list->ItemType, list->ItemList + list->CurrentIndex * GetItemSize(list->ItemType));
            result = TWRC_SUCCESS;
        }
    }
    // Every container the source hands over is released.
    platform::twain::disposeHandle(capability.hContainer);
    return result;
}

TW_UINT16 QLTWAINEngine::twSetDSCapability(TW_UINT16 capabilityId, TW_UINT32 value, TW_UINT16 itemType)
{
    TW_CAPABILITY capability{capabilityId, 0, nullptr};
    if (SetupOneValue(&capability, itemType, value) != 0)
        return TWRC_FAILURE;
    const TW_UINT16 result = twMessageDS(DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability);
    // The container is ours to release whether or not the source accepted the value.
    platform::twain::disposeHandle(capability.hContainer);
    return result;
}

// Asks before setting. A failed query returns its own code, a value the source does not offer
// gives TWRC_FAILURE without a set request, and otherwise the result is that of the set.
TW_UINT16 QLTWAINEngine::negotiate(TW_UINT16 capabilityId, TW_UINT16 value)
{
    bool capable = false;
    const TW_UINT16 result = twGetDSCapability(capabilityId, value, &capable);
    if (result != TWRC_SUCCESS)
        return result;
    if (!capable)
        return TWRC_FAILURE;
    return twSetDSCapability(capabilityId, value, TWTY_UINT16);
}

TW_UINT16 QLTWAINEngine::twNegotiateFileFormatCapability(TW_UINT16 format)
{
    return negotiate(ICAP_IMAGEFILEFORMAT, format);
}

// This and the two methods below set the same capability, so the last successful one decides how
// images are moved.
TW_UINT16 QLTWAINEngine::twNegotiateFileXferCapability()
{
    return negotiate(ICAP_XFERMECH, TWSX_FILE2);
}

TW_UINT16 QLTWAINEngine::twNegotiateBufferXferCapability()
{
    return negotiate(ICAP_XFERMECH, TWSX_MEMORY);
}

TW_UINT16 QLTWAINEngine::twNegotiateNativeXferCapability()
{
    return negotiate(ICAP_XFERMECH, TWSX_NATIVE);
}

// Unwinds step by step, each success lowering the state so that the next test matches: 5 to 4, 4
// to 3, 3 to 2. The first failure stops the descent and is returned, leaving the state at the
// level reached.
TW_UINT16 QLTWAINEngine::twTerminate()
{
    if (mSessionState == 5) {
        TW_USERINTERFACE userInterface{};
        if (const TW_UINT16 result = twDisableDS(&userInterface); result != TWRC_SUCCESS) {
            // The return value is dropped on purpose: the call is there for the log, and the
            // source manager's own code goes to the caller.
            refuse("twTerminate: failed to disbale ds");
            return result;
        }
    }
    if (mSessionState == 4) {
        if (const TW_UINT16 result = twCloseDS(); result != TWRC_SUCCESS) {
            refuse("twTerminate: failed to close ds");
            return result;
        }
    }
    if (mSessionState != 3)
        return TWRC_SUCCESS;
    const TW_UINT16 result = twCloseDSM();
    if (result != TWRC_SUCCESS)
        refuse("twTerminate: failed to close dsm");
    return result;
}

void QLTWAINEngine::dsXferReady()
{
    if (mSessionState != 5) {
        refuse("dsXferReady: TWAIN Session State is not DS Enabled state");
        return;
    }
    // Set before the delegate is told, because its handler may start a transfer at once and the
    // transfer methods demand at least 6.
    mSessionState = 6;
    if (mDelegate)
        mDelegate->handleDSXferReadyMessage();
}

// The state is not touched: closing is left to the delegate, and without one the request is
// dropped.
void QLTWAINEngine::dsCloseRequest()
{
    if (mDelegate)
        mDelegate->handleDSCloseRequestMessage();
}

TW_UINT16 TWAIN_callback(TW_IDENTITY*, TW_IDENTITY*, TW_UINT32, TW_UINT16, TW_UINT16 message, TW_MEMREF data)
{
    // A message without data or without an engine pointer is acknowledged and ignored. The cast is
    // unchecked, so RefCon must be the pointer given by twRegisterCallback.
    auto* engine = data ? static_cast<QLTWAINEngine*>(static_cast<TW_CALLBACK*>(data)->RefCon) : nullptr;
    if (!engine)
        return TWRC_SUCCESS;
    if (message == MSG_XFERREADY) {
        logLine(QStringLiteral("MSG_XFERREADY msg called"), false);
        engine->dsXferReady();
    } else if (message == MSG_CLOSEDSREQ) {
        logLine(QStringLiteral("MSG_CLOSEDSREQ msg called"), false);
        engine->dsCloseRequest();
    }
    return TWRC_SUCCESS;
}
