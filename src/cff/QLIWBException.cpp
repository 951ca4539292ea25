/*
 * Turns a library error code into the text of its identifier by searching a fixed table from the
 * start. The table is the whole mapping: a code without an entry is reported under one common
 * name, so an unknown value still gives a text.
 */
#include "cff/QLIWBException.h"

#include <algorithm>
#include <iterator>

namespace {

// Pairs a code with a string literal, which lives as long as the program, so the table owns
// nothing.
struct ErrorName {
    int code;
    const char* name;
};

// Each text repeats the spelling of the identifier beside it. A constant added to the library
// needs an entry here, or message gives the common name for it. The order would matter only if two
// constants shared a value, as the first entry would win.
constexpr ErrorName kErrorNames[] = {
    {IWBErrorNotDefined, "IWBErrorNotDefined"},
    {IWBErrorDuplicate, "IWBErrorDuplicate"},
    {IWBErrorDoesnotExist, "IWBErrorDoesnotExist"},
    {IWBErrorInvalidOperation, "IWBErrorInvalidOperation"},
    {IWBErrorFileOpen, "IWBErrorFileOpen"},
    {IWBErrorFileRead, "IWBErrorFileRead"},
    {IWBErrorFileWrite, "IWBErrorFileWrite"},
    {IWBErrorInvalidIndex, "IWBErrorInvalidIndex"},
    {IWBErrorDuplicateKey, "IWBErrorDuplicateKey"},
    {IWBErrorRefInvalid, "IWBErrorRefInvalid"},
    {IWBErrorRefLocked, "IWBErrorRefLocked"},
    {IWBErrorRefIncorrectType, "IWBErrorRefIncorrectType"},
    {IWBErrorRefNotAllocated, "IWBErrorRefNotAllocated"},
    {IWBErrorRefDeallocated, "IWBErrorRefDeallocated"},
    {IWBErrorInvalidKey, "IWBErrorInvalidKey"},
    {IWBErrorMemoryAllocation, "IWBErrorMemoryAllocation"},
    {IWBErrorOutOfBounds, "IWBErrorOutOfBounds"},
    {IWBErrorRefIsNull, "IWBErrorRefIsNull"},
    {IWBErrorInvalidArguments, "IWBErrorInvalidArguments"},
    {IWBErrorOperationUnsupported, "IWBErrorOperationUnsupported"},
    {IWBErrorXmlTextWriter, "IWBErrorXmlTextWriter"},
    {IWBErrorDuplicateIdentifier, "IWBErrorDuplicateIdentifier"},
    {IWBErrorParentExists, "IWBErrorParentExists"},
    {IWBErrorZipFileCreate, "IWBErrorZipFileCreate"},
    {IWBErrorZipFileWrite, "IWBErrorZipFileWrite"},
    {IWBErrorXmlParseFailed, "IWBErrorXmlParseFailed"},
    {IWBErrorIncompleteAttributes, "IWBErrorIncompleteAttributes"},
    {IWBErrorInvalidAttributes, "IWBErrorInvalidAttributes"},
    {IWBErrorUnzipFailed, "IWBErrorUnzipFailed"},
    {IWBErrorLibraryNotInitialized, "IWBErrorLibraryNotInitialized"},
    {IWBErrorUnzipFileWrite, "IWBErrorUnzipFileWrite"},
    {IWBErrorInvalidParent, "IWBErrorInvalidParent"},
    {IWBErrorParentNotSet, "IWBErrorParentNotSet"},
    {IWBErrorGroupLessElements, "IWBErrorGroupLessElements"},
    {IWBErrorGroupAlreadyDefined, "IWBErrorGroupAlreadyDefined"},
    {IWBErrorPageOrPagesetNotDefined, "IWBErrorPageOrPagesetNotDefined"},
    {IWBErrorBackgroundElementInGroup, "IWBErrorBackgroundElementInGroup"},
    {IWBErrorBackgroundElementPosition, "IWBErrorBackgroundElementPosition"},
    {IWBErrorBackgroundImageAttributes, "IWBErrorBackgroundImageAttributes"},
    {IWBErrorBackgroundImageParent, "IWBErrorBackgroundImageParent"},
    {IWBErrorInvalidBackgroundElement, "IWBErrorInvalidBackgroundElement"},
    {IWBErrorThumbnailInvalidName, "IWBErrorThumbnailInvalidName"},
    {IWBErrorMultipleThumbnails, "IWBErrorMultipleThumbnails"},
};

}  // namespace

std::string QLIWBException::message(int code)
{
    auto found = std::find_if(std::begin(kErrorNames), std::end(kErrorNames),
                              [code](const ErrorName& entry) { return entry.code == code; });
    // The end iterator means no match and must be tested before the entry is read. Either literal
    // is copied into the returned string, which belongs to the caller.
    return found == std::end(kErrorNames) ? "IWBUnexpectedError" : found->name;
}
