/*
 * Decides whether the objects of a session stay within the core feature set. Every handle is
 * tested against a table of per-type rules, then against the replicate flag of elements. The page
 * rule also needs the drawing order: each group's elements are turned into positions on the page,
 * sorted and checked for gaps. Those positions come from walking up the parents and counting the
 * plain elements that lie before each one.
 */
#include "iwb/IWBCoreFeatures.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBStyleRecords.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// Reads the media record without a check; the rule table calls it only for handles of the matching
// type.
bool mediaFileEndsWith(IWBHandle media, std::initializer_list<const char*> extensions)
{
    IWBHandle path = IWB_FileGetPath(static_cast<IWBMediaRecord*>(IWBP_GetAddress(media))->file);
    for (const char* extension : extensions)
        if (IWBP_CompareExtension(path, extension))
            return true;
    return false;
}

bool strokeLeaves(IWBHandle stroke)
{
    auto* record = static_cast<IWBStrokeRecord*>(IWBP_GetAddress(stroke));
    return record->lineCap != 0 || record->lineJoin != 0 || record->dashes != 0;
}

bool fontLeaves(IWBHandle font)
{
    return static_cast<IWBFontRecord*>(IWBP_GetAddress(font))->stretch != 0;
}

bool textStyleLeaves(IWBHandle style)
{
    auto* record = static_cast<IWBTextStyleRecord*>(IWBP_GetAddress(style));
    return record->background != 0 || record->highlight != 0;
}

bool pageLeaves(IWBHandle page)
{
    IWBHandle groups = static_cast<IWBPageRecord*>(IWBP_GetAddress(page))->groups;
    // A page without groups has no order to check.
    return groups != 0 && !IWBP_ValidateZOrder(groups);
}

bool linkLeaves(IWBHandle link)
{
    return IWBP_CompareExtension(static_cast<IWBLinkRecord*>(IWBP_GetAddress(link))->target, ".mp3");
}

bool imageLeaves(IWBHandle image)
{
    return mediaFileEndsWith(image, {".tif", ".emf", ".wmf"});
}

bool flashLeaves(IWBHandle flash)
{
    return mediaFileEndsWith(flash, {".swf"});
}

bool rectangleLeaves(IWBHandle rectangle)
{
    return static_cast<IWBRectangleRecord*>(IWBP_GetAddress(rectangle))->revealer != 0;
}

struct CoreRule {
    std::int32_t type;
    bool (*leavesCore)(IWBHandle);
};

// A rule runs only after its type has matched, which is what allows the functions above to cast
// the record directly.
constexpr CoreRule kCoreRules[] = {
    {IWBTypeStroke, strokeLeaves}, {IWBTypeFont, fontLeaves},   {IWBTypeTextStyle, textStyleLeaves},
    {IWBTypePage, pageLeaves},     {IWBTypeLink, linkLeaves},   {IWBTypeImage, imageLeaves},
    {IWBTypeFlash, flashLeaves},   {IWBTypeRectangle, rectangleLeaves},
};

// Elements whose replicate flag the core set does not care about.
constexpr std::int32_t kReplicateExempt[] = {IWBTypePage, IWBTypeLink, IWBTypeImage, IWBTypeFlash};

// A handle leaves the core set when its own type's rule says so or, for elements outside the
// exempt list, when its replicate flag is set. Objects that are not elements are judged by their
// rule alone.
bool leavesCoreSet(IWBHandle handle)
{
    for (const CoreRule& rule : kCoreRules)
        if (IWBP_IsSameType(handle, rule.type) && rule.leavesCore(handle))
            return true;
    if (!IWBP_IsSubType(handle, IWBTypeElement))
        return false;
    for (std::int32_t type : kReplicateExempt)
        if (IWBP_IsSameType(handle, type))
            return false;
    return static_cast<IWBElementRecord*>(IWBP_GetAddress(handle))->replicate != 0;
}

bool groupIsConsecutive(IWBHandle group)
{
    IWBHandle elements = IWBP_ReadField(group, IWBTypeGroup, &IWBGroupRecord::elements);
    int count = IWBP_ArrayGetCount(elements);
    if (count <= 0)
        return true;
    std::vector<int> positions;
    for (int index = 0; index < count; ++index) {
        int position = IWBP_GetElementIndex(IWBP_ArrayGetAtIndex(elements, index));
        if (position < 0)
            return true;  // a list that cannot be built passes
        positions.push_back(position);
    }
    // Sorting comes first because a group may list its elements in any order.
    std::qsort(positions.data(), positions.size(), sizeof(int), IWBP_ElementIndexComparer);
    // Positions 4, 2 and 3 sort to 2, 3, 4, and 4 - 2 + 1 = 3 matches the count; 2, 3 and 5 span 4
    // places for 3 elements, so something else is drawn between them.
    return positions.back() - positions.front() + 1 == count;
}

}  // namespace

int IWBP_ElementIndexComparer(const void* a, const void* b)
{
    // The difference cannot overflow here, as negative positions are dropped before the sort.
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

// Recursion replaces each nested container by its contents, so an empty one adds nothing: a page
// with a shape, an empty link and a switch of two shapes counts 3.
int IWBP_GetElementCount(IWBHandle container)
{
    IWBHandle children = IWBP_ReadField(container, IWBTypeContainer, &IWBContainerRecord::children);
    int total = 0;
    int count = IWBP_ArrayGetCount(children);
    for (int index = 0; index < count; ++index) {
        IWBHandle child = IWBP_ArrayGetAtIndex(children, index);
        total += IWBP_IsSubType(child, IWBTypeContainer) ? IWBP_GetElementCount(child) : 1;
    }
    return total;
}

// At each level the elements listed before the current one are added, then the walk moves up to
// the parent until it meets the page. On a page holding A, a switch of B and C, and D, element C
// gets 1 inside the switch and 1 for A, so 2; D gets 1 + 2 = 3. A container has the position of
// its first element, and a page itself gives 0.
int IWBP_GetElementIndex(IWBHandle element)
{
    if (int status = IWBP_CheckRefFunc(element, IWBTypeElement))
        return status;
    int position = 0;
    for (IWBHandle current = element; !IWBP_IsSameType(current, IWBTypePage);) {
        IWBHandle parent = static_cast<IWBElementRecord*>(IWBP_GetAddress(current))->parent;
        auto* container = IWBP_RecordIf<IWBContainerRecord>(parent, IWBTypeContainer);
        if (!container)
            return IWBErrorParentNotSet;
        int count = IWBP_ArrayGetCount(container->children);
        int index = 0;
        for (; index < count; ++index) {
            IWBHandle sibling = IWBP_ArrayGetAtIndex(container->children, index);
            if (sibling == current)
                break;
            position += IWBP_IsSubType(sibling, IWBTypeContainer) ? IWBP_GetElementCount(sibling) : 1;
        }
        // The child names this parent, but the parent's array does not hold it.
        if (index >= count)
            return IWBErrorRefInvalid;
        current = parent;
    }
    return position;
}

// Stops at the first group with a gap; an empty list passes.
int IWBP_ValidateZOrder(IWBHandle groups)
{
    int count = IWBP_ArrayGetCount(groups);
    for (int index = 0; index < count; ++index)
        if (!groupIsConsecutive(IWBP_ArrayGetAtIndex(groups, index)))
            return 0;
    return 1;
}

int IWB_DocumentCoreFeatureOnly()
{
    // Handles are tried upwards from 1 until one was never allocated. Any other failing code just
    // skips that handle, so a gap in the numbering does not end the scan. Objects are looked at
    // whether or not they are attached to a page.
    for (IWBHandle handle = 1; IWBP_CheckRefFunc(handle, IWBTypeObject) != IWBErrorRefNotAllocated; ++handle)
        if (IWBP_CheckRefFunc(handle, IWBTypeObject) == 0 && leavesCoreSet(handle))
            return 0;
    return 1;
}
