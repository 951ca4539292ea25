#pragma once

#include <cstdint>

// A handle names an object of the library's object table; 0 is no object,
// negative values are error codes, 1 to 5 the stock colours.
using IWBHandle = std::int32_t;

// Type codes stored in the first word of every object. The families (low byte 0)
// are never stored; they are only requested when a handle is checked.
enum eIWBObjectTypes : std::int32_t {
    IWBTypeObject = 0x40000000,
    IWBTypeStroke = 0x40000001,
    IWBTypeColour = 0x40000002,
    IWBTypeFont = 0x40000003,
    IWBTypePoint = 0x40000004,
    IWBTypeTransformation = 0x40000005,
    IWBTypeTextStyle = 0x40000006,
    IWBTypeTextListStyle = 0x40000007,
    IWBTypeString = 0x40000008,
    IWBTypeArray = 0x40000009,
    IWBTypeHashTable = 0x4000000A,
    IWBTypeFile = 0x4000000B,
    IWBTypeSize = 0x4000000C,
    IWBTypeGroup = 0x40000014,
    IWBTypeTextLink = 0x4000001A,
    IWBTypeTextProperty = 0x4000001B,
    IWBTypeFloatArray = 0x4000001D,
    IWBTypeElement = 0x60000000,
    IWBTypeText = 0x61000000,
    IWBTypeTextArea = 0x61000017,
    IWBTypeTextBox = 0x61000018,
    IWBTypeContainer = 0x62000000,
    IWBTypeSwitch = 0x62000015,
    IWBTypePage = 0x62000016,
    IWBTypeLink = 0x62000019,
    IWBTypeStyleGroup = 0x6200001C,
    IWBTypeMedia = 0x64000000,
    IWBTypeImage = 0x64000011,
    IWBTypeVideo = 0x64000012,
    IWBTypeFlash = 0x64000013,
    IWBTypeShape = 0x70000000,
    IWBTypeOval = 0x7000000D,
    IWBTypeLine = 0x7000000E,
    IWBTypeRectangle = 0x7000000F,
    IWBTypePolyline = 0x70000010,
};

enum eIWBErrorCodes : std::int32_t {
    IWBErrorNotDefined = -1,
    IWBErrorDuplicate = -2,
    IWBErrorDoesnotExist = -3,
    IWBErrorInvalidOperation = -4,
    IWBErrorFileOpen = -5,
    IWBErrorFileRead = -6,
    IWBErrorFileWrite = -7,
    IWBErrorInvalidIndex = -8,
    IWBErrorDuplicateKey = -9,
    IWBErrorRefInvalid = -10,
    IWBErrorRefLocked = -11,
    IWBErrorRefIncorrectType = -14,
    IWBErrorRefNotAllocated = -15,
    IWBErrorRefDeallocated = -16,
    IWBErrorInvalidKey = -17,
    IWBErrorMemoryAllocation = -18,
    IWBErrorOutOfBounds = -19,
    IWBErrorRefIsNull = -20,
    IWBErrorInvalidArguments = -21,
    IWBErrorOperationUnsupported = -22,
    IWBErrorXmlTextWriter = -23,
    IWBErrorDuplicateIdentifier = -24,
    IWBErrorParentExists = -25,
    IWBErrorZipFileCreate = -26,
    IWBErrorZipFileWrite = -27,
    IWBErrorXmlParseFailed = -28,
    IWBErrorIncompleteAttributes = -29,
    IWBErrorInvalidAttributes = -30,
    IWBErrorUnzipFailed = -31,
    IWBErrorLibraryNotInitialized = -32,
    IWBErrorUnzipFileWrite = -33,
    IWBErrorInvalidParent = -34,
    IWBErrorParentNotSet = -35,
    IWBErrorGroupLessElements = -36,
    IWBErrorGroupAlreadyDefined = -37,
    IWBErrorPageOrPagesetNotDefined = -38,
    IWBErrorBackgroundElementInGroup = -39,
    IWBErrorBackgroundElementPosition = -40,
    IWBErrorBackgroundImageAttributes = -41,
    IWBErrorBackgroundImageParent = -42,
    IWBErrorInvalidBackgroundElement = -43,
    IWBErrorThumbnailInvalidName = -44,
    IWBErrorMultipleThumbnails = -45,
};

// A number, size or colour channel that is not set.
inline constexpr int kIWBNotSet = -100;
inline constexpr float kIWBNotSetFloat = -100.0f;
// All three channels of the "none" colour (no paint).
inline constexpr int kIWBNoneChannel = 300;

inline constexpr std::int32_t kIWBLibraryVersion = 0x01000000;

// Flags kept as in files: 0 not set, 1 true, 2 false.
enum eIWBTriState : std::int32_t {
    IWBTriStateNotSet = 0,
    IWBTriStateTrue = 1,
    IWBTriStateFalse = 2,
};

// Kinds of resource files; the numbering of the container folder names.
enum eIWBFileKind : std::int32_t {
    IWBFileKindImages = 1,
    IWBFileKindFlash = 2,
    IWBFileKindAudio = 3,
    IWBFileKindVideos = 4,
    IWBFileKindAdditional = 5,
};

enum eIWBTransformationKind : std::int32_t {
    IWBTransformationRotate = 1,
    IWBTransformationTranslate = 2,
};

enum eIWBTextPropertyKind : std::int32_t {
    IWBTextPropertyStyle = 1,
    IWBTextPropertyLink = 2,
    IWBTextPropertyLineBreak = 3,
};

// Highest index of each enumerated property (the last keyword of its table); 0 is not set.
inline constexpr int kIWBLastTriState = 2;
inline constexpr int kIWBLastLineCap = 4;
inline constexpr int kIWBLastLineJoin = 4;
inline constexpr int kIWBLastLineShape = 4;
inline constexpr int kIWBLastTextAlign = 4;
inline constexpr int kIWBLastFontStyle = 4;
inline constexpr int kIWBLastFontWeight = 14;
inline constexpr int kIWBLastFontStretch = 12;
inline constexpr int kIWBLastLinkType = 2;
inline constexpr int kIWBLastFlip = 4;
inline constexpr int kIWBLastBackgroundPosture = 4;
inline constexpr int kIWBLastListType = 2;
inline constexpr int kIWBLastListStyleType = 21;
inline constexpr int kIWBLastFileKind = 5;
inline constexpr int kIWBLastTextDecoration = 3;
inline constexpr int kIWBLastRequiredExtension = 11;
