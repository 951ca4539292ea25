/*
 * Walks the pages of gDocument and takes their background elements out of the page's children. On
 * each page the rectangle goes first, because the image or switch behind it can pass the test for
 * first place only once the rectangle is gone. The first error ends the whole run, and removals
 * made before it are not undone.
 */
#include "iwb/IWBBackgroundValidation.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementRecords.h"

namespace {

// Removes a background element that must stand first among the page's children.
int detachFirstChild(IWBHandle page, IWBHandle element)
{
    IWBHandle children = IWB_ContainerGetChildren(page);
    int index = IWBP_ArrayItemIndex(children, element);
    if (index < 0)
        return IWBErrorRefInvalid;
    if (index != 0)
        return IWBErrorBackgroundElementPosition;
    IWBP_ArrayRemove(children, element);
    return 0;
}

int validateImages(IWBHandle page, const IWBPageRecord* pageRecord)
{
    IWBHandle images = IWB_ContainerGetChildren(pageRecord->backgroundImage);
    // The count is taken once and the loop indexes this array while removing from the switch's
    // children, so it relies on the two being separate arrays. A page without background images
    // skips the loop and gives 0.
    int count = IWBP_ArrayGetCount(images);
    IWBHandle fileSwitch = 0;
    for (int index = 0; index < count; ++index) {
        IWBHandle image = IWBP_ArrayGetAtIndex(images, index);
        auto* record = IWBP_RecordIf<IWBElementRecord>(image, IWBTypeImage);
        if (!record)
            return IWBErrorInvalidBackgroundElement;
        if (record->group != 0)
            return IWBErrorBackgroundElementInGroup;
        IWBHandle parent = record->parent;
        if (IWBP_IsSameType(parent, IWBTypeSwitch)) {
            // The first image settles the switch, and the later ones must share it.
            if (index > 0 && parent != fileSwitch)
                return IWBErrorBackgroundImageParent;
            IWBHandle siblings = IWB_ContainerGetChildren(parent);
            // Compared only at the first image, since each removal shrinks the switch: with three
            // images it holds 3 now but 2 at the next one.
            if (index == 0 && IWBP_ArrayGetCount(siblings) != count)
                return IWBErrorBackgroundImageParent;  // the switch holds other elements too
            IWBP_ArrayRemove(siblings, image);
            if (index == 0) {
                if (int status = detachFirstChild(page, parent))
                    return status;
                static_cast<IWBElementRecord*>(IWBP_GetAddress(parent))->parent = 0;
                fileSwitch = parent;
            }
        } else if (parent == page) {
            // An image directly on the page must be the only one; several need a switch around
            // them.
            if (count != 1)
                return IWBErrorBackgroundImageParent;
            if (int status = detachFirstChild(page, image))
                return status;
        } else {
            return IWBErrorBackgroundImageParent;
        }
        record->parent = 0;
    }
    return 0;
}

int validatePage(IWBHandle page)
{
    auto* pageRecord = IWBP_RecordIf<IWBPageRecord>(page, IWBTypePage);
    if (!pageRecord)
        return 0;
    // A page with no rectangle goes straight on to its images.
    if (auto* rectangle = IWBP_RecordIf<IWBElementRecord>(pageRecord->backgroundRectangle, IWBTypeRectangle)) {
        if (rectangle->group != 0)
            return IWBErrorBackgroundElementInGroup;
        if (int status = detachFirstChild(page, pageRecord->backgroundRectangle))
            return status;
    }
    return validateImages(page, pageRecord);
}

}  // namespace

int IWBP_ValidateBackgroundElement()
{
    int count = IWBP_ArrayGetCount(gDocument.pages);
    for (int index = 0; index < count; ++index)
        if (int status = validatePage(IWBP_ArrayGetAtIndex(gDocument.pages, index)))
            return status;
    return 0;
}
