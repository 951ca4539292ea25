/*
 * Defines the numbers and plain records that DSM_Entry and its callers exchange. A request names a
 * data group, a data type and a message, and points to the record that the type calls for. The
 * reply is a return code; after TWRC_FAILURE a condition code tells the reason. Capability values
 * sit behind a handle in one of the container records, whose 32-bit items can carry packed
 * fixed-point numbers. The helpers at the end convert those numbers and fill identity strings.
 */
#pragma once
// Records and codes of the TWAIN 1.9 protocol as this system's data source manager speaks it.
// Strings in identities are length-prefixed (a length byte, then the characters); the product
// name has room for 255 characters so that a device name is never cut.
#include <cstdint>

namespace platform::twain {

using TW_INT8 = std::int8_t;
using TW_INT16 = std::int16_t;
using TW_INT32 = std::int32_t;
using TW_UINT8 = std::uint8_t;
using TW_UINT16 = std::uint16_t;
using TW_UINT32 = std::uint32_t;
using TW_BOOL = std::uint16_t;
using TW_MEMREF = void*;
using TW_HANDLE = void*;
using TW_STR32 = char[34];
using TW_STR255 = char[256];

// Data groups.
constexpr TW_UINT32 DG_CONTROL = 0x0001;
constexpr TW_UINT32 DG_IMAGE = 0x0002;

// Data argument types.
constexpr TW_UINT16 DAT_NULL = 0x0000;
constexpr TW_UINT16 DAT_CAPABILITY = 0x0001;
constexpr TW_UINT16 DAT_EVENT = 0x0002;
constexpr TW_UINT16 DAT_IDENTITY = 0x0003;
constexpr TW_UINT16 DAT_PARENT = 0x0004;
constexpr TW_UINT16 DAT_PENDINGXFERS = 0x0005;
constexpr TW_UINT16 DAT_SETUPMEMXFER = 0x0006;
constexpr TW_UINT16 DAT_SETUPFILEXFER = 0x0007;
// Fetches the condition code: the manager's when no destination is given, else that of the source.
constexpr TW_UINT16 DAT_STATUS = 0x0008;
constexpr TW_UINT16 DAT_USERINTERFACE = 0x0009;
constexpr TW_UINT16 DAT_CALLBACK = 0x0010;
constexpr TW_UINT16 DAT_SETUPFILEXFER2 = 0x0301;
constexpr TW_UINT16 DAT_IMAGEINFO = 0x0101;
constexpr TW_UINT16 DAT_IMAGELAYOUT = 0x0102;
constexpr TW_UINT16 DAT_IMAGEMEMXFER = 0x0103;
constexpr TW_UINT16 DAT_IMAGENATIVEXFER = 0x0104;
constexpr TW_UINT16 DAT_IMAGEFILEXFER = 0x0105;

// Messages.
constexpr TW_UINT16 MSG_GET = 0x0001;
constexpr TW_UINT16 MSG_GETCURRENT = 0x0002;
constexpr TW_UINT16 MSG_GETDEFAULT = 0x0003;
constexpr TW_UINT16 MSG_GETFIRST = 0x0004;
constexpr TW_UINT16 MSG_GETNEXT = 0x0005;
constexpr TW_UINT16 MSG_SET = 0x0006;
constexpr TW_UINT16 MSG_RESET = 0x0007;
// This and MSG_CLOSEDSREQ go the other way, from the source to the application's callback,
// together with DAT_NULL.
constexpr TW_UINT16 MSG_XFERREADY = 0x0101;
constexpr TW_UINT16 MSG_CLOSEDSREQ = 0x0102;
constexpr TW_UINT16 MSG_CLOSEDSOK = 0x0103;
constexpr TW_UINT16 MSG_OPENDSM = 0x0301;
constexpr TW_UINT16 MSG_CLOSEDSM = 0x0302;
constexpr TW_UINT16 MSG_OPENDS = 0x0401;
constexpr TW_UINT16 MSG_CLOSEDS = 0x0402;
constexpr TW_UINT16 MSG_DISABLEDS = 0x0501;
constexpr TW_UINT16 MSG_ENABLEDS = 0x0502;
constexpr TW_UINT16 MSG_ENDXFER = 0x0701;
constexpr TW_UINT16 MSG_REGISTER_CALLBACK = 0x0902;

// Return codes.
constexpr TW_UINT16 TWRC_SUCCESS = 0;
// The reason is not part of the reply; it has to be asked for with DAT_STATUS.
constexpr TW_UINT16 TWRC_FAILURE = 1;
constexpr TW_UINT16 TWRC_CHECKSTATUS = 2;
constexpr TW_UINT16 TWRC_CANCEL = 3;
constexpr TW_UINT16 TWRC_XFERDONE = 6;
// Ends a MSG_GETFIRST and MSG_GETNEXT listing; it is not a failure and sets no condition code.
constexpr TW_UINT16 TWRC_ENDOFLIST = 7;
constexpr TW_UINT16 TWRC_INFONOTSUPPORTED = 8;
constexpr TW_UINT16 TWRC_DATANOTAVAILABLE = 9;

// Condition codes.
constexpr TW_UINT16 TWCC_SUCCESS = 0;
constexpr TW_UINT16 TWCC_BUMMER = 1;
constexpr TW_UINT16 TWCC_LOWMEMORY = 2;
constexpr TW_UINT16 TWCC_NODS = 3;
constexpr TW_UINT16 TWCC_OPERATIONERROR = 5;
constexpr TW_UINT16 TWCC_BADPROTOCOL = 9;
constexpr TW_UINT16 TWCC_BADVALUE = 10;
// The request came in the wrong state, such as opening the manager twice or using it before
// MSG_OPENDSM.
constexpr TW_UINT16 TWCC_SEQERROR = 11;
// The destination's Id belongs to no open source.
constexpr TW_UINT16 TWCC_BADDEST = 12;
constexpr TW_UINT16 TWCC_CAPUNSUPPORTED = 13;
constexpr TW_UINT16 TWCC_DENIED = 16;
constexpr TW_UINT16 TWCC_PAPERJAM = 20;

// Container types.
constexpr TW_UINT16 TWON_ARRAY = 3;
constexpr TW_UINT16 TWON_ENUMERATION = 4;
constexpr TW_UINT16 TWON_ONEVALUE = 5;
constexpr TW_UINT16 TWON_RANGE = 6;

// Item types.
constexpr TW_UINT16 TWTY_INT8 = 0;
constexpr TW_UINT16 TWTY_INT16 = 1;
constexpr TW_UINT16 TWTY_INT32 = 2;
constexpr TW_UINT16 TWTY_UINT8 = 3;
constexpr TW_UINT16 TWTY_UINT16 = 4;
constexpr TW_UINT16 TWTY_UINT32 = 5;
constexpr TW_UINT16 TWTY_BOOL = 6;
constexpr TW_UINT16 TWTY_FIX32 = 7;
constexpr TW_UINT16 TWTY_FRAME = 8;
constexpr TW_UINT16 TWTY_STR32 = 9;
constexpr TW_UINT16 TWTY_STR64 = 10;
constexpr TW_UINT16 TWTY_STR128 = 11;
constexpr TW_UINT16 TWTY_STR255 = 12;

// Capabilities.
constexpr TW_UINT16 CAP_XFERCOUNT = 0x0001;
constexpr TW_UINT16 ICAP_PIXELTYPE = 0x0101;
constexpr TW_UINT16 ICAP_XFERMECH = 0x0103;
constexpr TW_UINT16 CAP_FEEDERENABLED = 0x1002;
constexpr TW_UINT16 ICAP_IMAGEFILEFORMAT = 0x110c;
constexpr TW_UINT16 ICAP_XRESOLUTION = 0x1118;
constexpr TW_UINT16 ICAP_YRESOLUTION = 0x1119;
constexpr TW_UINT16 ICAP_BITDEPTH = 0x112b;

// Capability values.
constexpr TW_UINT16 TWPT_BW = 0;
constexpr TW_UINT16 TWPT_GRAY = 1;
constexpr TW_UINT16 TWPT_RGB = 2;
constexpr TW_UINT16 TWSX_NATIVE = 0;
constexpr TW_UINT16 TWSX_MEMORY = 2;
constexpr TW_UINT16 TWSX_FILE2 = 3;
constexpr TW_UINT16 TWFF_JFIF = 4;

// Supported groups and language of an identity.
constexpr TW_UINT32 DF_DSM2 = 0x10000000;
constexpr TW_UINT32 DF_APP2 = 0x20000000;
// Shares the SupportedGroups word with the data groups, whose low bits do not overlap these high
// ones.
constexpr TW_UINT32 DF_DS2 = 0x40000000;

// The value is Whole + Frac / 65536. Frac counts upward for negative numbers as well, so -0.25 is
// Whole -1 with Frac 49152.
struct TW_FIX32 {
    TW_INT16 Whole;
    TW_UINT16 Frac;
};

struct TW_VERSION {
    TW_UINT16 MajorNum;
    TW_UINT16 MinorNum;
    TW_UINT16 Language;
    TW_UINT16 Country;
    TW_STR32 Info;
};

// Names an application or a source. The manager sets Id when it lists or opens a source, and
// DSM_Entry finds the source by that Id alone, so the application has to pass it back unchanged.
struct TW_IDENTITY {
    TW_UINT32 Id;
    TW_VERSION Version;
    TW_UINT16 ProtocolMajor;
    TW_UINT16 ProtocolMinor;
    TW_UINT32 SupportedGroups;
    TW_STR32 Manufacturer;
    TW_STR32 ProductFamily;
    TW_STR255 ProductName;
};

// ConType, one of the TWON codes, tells which container record lies behind hContainer. The handle
// is no direct pointer to it: lockHandle gives the address of the bytes.
struct TW_CAPABILITY {
    TW_UINT16 Cap;
    TW_UINT16 ConType;
    TW_HANDLE hContainer;
};

struct TW_ONEVALUE {
    TW_UINT16 ItemType;
    // One slot for any 32-bit or smaller value; a TW_FIX32 goes through fix32ToItem and
    // itemToFix32.
    TW_UINT32 Item;
};

// The five values share ItemType, so for TWTY_FIX32 each of them has to be unpacked before it is
// compared or stepped.
struct TW_RANGE {
    TW_UINT16 ItemType;
    TW_UINT32 MinValue;
    TW_UINT32 MaxValue;
    TW_UINT32 StepSize;
    TW_UINT32 DefaultValue;
    TW_UINT32 CurrentValue;
};

struct TW_ENUMERATION {
    TW_UINT16 ItemType;
    TW_UINT32 NumItems;
    // Like DefaultIndex, a position in ItemList and not a value.
    TW_UINT32 CurrentIndex;
    TW_UINT32 DefaultIndex;
    // Only marks where the items begin. A block for more items needs extra room behind the record,
    // and an item's offset depends on the size of ItemType.
    TW_UINT8 ItemList[1];
};

struct TW_ARRAY {
    TW_UINT16 ItemType;
    TW_UINT32 NumItems;
    // The first byte of a list that runs on past the record, as in TW_ENUMERATION.
    TW_UINT8 ItemList[1];
};

struct TW_STATUS {
    TW_UINT16 ConditionCode;
    TW_UINT16 Reserved;
};

struct TW_USERINTERFACE {
    // Zero makes MSG_ENABLEDS announce a ready transfer at once, without opening the source's
    // window.
    TW_BOOL ShowUI;
    TW_BOOL ModalUI;
    TW_HANDLE hParent;
};

struct TW_MEMORY {
    TW_UINT32 Flags;
    TW_UINT32 Length;
    TW_MEMREF TheMem;
};

// Buffer sizes that a source reports before a memory transfer, so that the application can
// allocate a fitting buffer.
struct TW_SETUPMEMXFER {
    TW_UINT32 MinBufSize;
    TW_UINT32 MaxBufSize;
    TW_UINT32 Preferred;
};

// Describes one strip of a memory transfer; Memory holds the buffer, and the other fields say
// which part of the image it received.
struct TW_IMAGEMEMXFER {
    TW_UINT16 Compression;
    TW_UINT32 BytesPerRow;
    TW_UINT32 Columns;
    TW_UINT32 Rows;
    TW_UINT32 XOffset;
    TW_UINT32 YOffset;
    TW_UINT32 BytesWritten;
    TW_MEMORY Memory;
};

struct TW_IMAGEINFO {
    TW_FIX32 XResolution;
    TW_FIX32 YResolution;
    TW_INT32 ImageWidth;
    TW_INT32 ImageLength;
    TW_INT16 SamplesPerPixel;
    // One entry per sample, so an RGB image uses the first three.
    TW_INT16 BitsPerSample[8];
    TW_INT16 BitsPerPixel;
    TW_BOOL Planar;
    TW_INT16 PixelType;
    TW_UINT16 Compression;
};

// The file of a file transfer: a folder path in place of a volume and folder number.
struct TW_SETUPFILEXFER2 {
    // A plain pointer, as is Folder: the record owns neither text, so both must stay valid during
    // the request.
    const char* FileName;
    TW_UINT16 Format;
    const char* Folder;
};

// The reply to MSG_GET, MSG_ENDXFER and MSG_RESET; Count is what remains after the message has
// taken effect.
struct TW_PENDINGXFERS {
    TW_UINT16 Count;
    TW_UINT32 EOJ;
};

using TWAINCallbackProc = TW_UINT16 (*)(TW_IDENTITY* origin, TW_IDENTITY* destination, TW_UINT32 dataGroup,
                                        TW_UINT16 dataType, TW_UINT16 message, TW_MEMREF data);

// Copied on registration. Each announcement passes the address of the manager's copy as data, so
// the procedure can reach its RefCon there.
struct TW_CALLBACK {
    TWAINCallbackProc CallBackProc;
    TW_MEMREF RefCon;
    TW_INT16 Message;
};

// Fixed-point values: a whole part and a fraction of 65536.
double fix32ToDouble(TW_FIX32 value);
// Rounds to the nearest 1/65536. The value must lie within -32768 and just below 32768, or it does
// not fit the whole part.
TW_FIX32 doubleToFix32(double value);
// A FIX32 packed into a container's 32-bit item (whole part in the low half).
TW_UINT32 fix32ToItem(TW_FIX32 value);
TW_FIX32 itemToFix32(TW_UINT32 item);

// Length-prefixed strings of identities.
void setPascalString(char* field, int capacity, const char* text);

}  // namespace platform::twain
