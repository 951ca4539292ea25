// Style groups ("svg:g" with presentation attributes): their children take the group's
// fill, stroke and transforms where they have none of their own, as SVG cascades them,
// and stay together as one lesson group.

#include "cff/QLCFFPageImport.h"

#include "cff/QLCFFUtility.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBStroke.h"
#include "model/QLGroup.h"
#include "model/QLShapes.h"

#include <algorithm>

// Converts a style group by keeping its handle on the mStyleGroups stack while its children are
// converted. The inherited lookups walk that stack from the innermost group outwards, after the
// stroke's own value where one is passed. A colour counts as set when its handle is above 0.
// groupedElements lists the members of a page's groups in the sorted form that the search in
// freeFormShape relies on.
QLElement* QLCFFPageImport::convertStyleGroup(IWBHandle styleGroup, ElementMap& elementMap)
{
    mStyleGroups.push_back(styleGroup);
    QLList<QLElement*> made;
    IWBHandle children = IWB_ContainerGetChildren(styleGroup);
    int count = IWB_ArrayGetCount(children);
    for (int index = 0; index < count; ++index)
        if (QLElement* element = convertChild(IWB_ArrayGetAtIndex(children, index), elementMap))
            made.AddElement(element);
    mStyleGroups.pop_back();
    if (made.Count() == 0)
        return nullptr;
    if (made.Count() == 1)
        return *made.begin();
    auto* group = new QLGroup;
    group->addElements(&made);
    return group;
}

IWBHandle QLCFFPageImport::inheritedColour() const
{
    for (auto group = mStyleGroups.rbegin(); group != mStyleGroups.rend(); ++group)
        if (IWBHandle colour = IWB_StyleGroupGetColour(*group); colour > 0)
            return colour;
    return 0;
}

IWBHandle QLCFFPageImport::inheritedStrokeColour(IWBHandle stroke) const
{
    if (IWBHandle own = stroke > 0 ? IWB_StrokeGetColour(stroke) : 0; own > 0)
        return own;
    for (auto group = mStyleGroups.rbegin(); group != mStyleGroups.rend(); ++group)
        if (IWBHandle colour = IWB_StrokeGetColour(IWB_StyleGroupGetStroke(*group)); colour > 0)
            return colour;
    return 0;
}

float QLCFFPageImport::inheritedStrokeWidth(IWBHandle stroke) const
{
    const float notSet = float(QLCFFUtility::getUndefined());
    // Zero is a set width and ends the search, so an own width of 0 inside a group of width 3
    // stays 0. The undefined marker and negative widths pass on to the groups.
    if (float own = stroke > 0 ? IWB_StrokeGetWidth(stroke) : notSet; own != notSet && own >= 0)
        return own;
    for (auto group = mStyleGroups.rbegin(); group != mStyleGroups.rend(); ++group) {
        IWBHandle groupStroke = IWB_StyleGroupGetStroke(*group);
        if (float width = groupStroke > 0 ? IWB_StrokeGetWidth(groupStroke) : notSet; width != notSet && width >= 0)
            return width;
    }
    // The marker, not 0, so that the caller can tell a missing width from a width of zero.
    return notSet;
}

QLPolygonShape* QLCFFPageImport::freeFormShape(IWBHandle outline) const
{
    // binary_search needs mGroupMembers in ascending handle order. Null means the outline is in no
    // group, and the choice of shape stays with the caller.
    bool grouped = !mStyleGroups.empty() || std::binary_search(mGroupMembers.begin(), mGroupMembers.end(), outline);
    // A star's outline is its list of points, whatever their number.
    return grouped ? new QLStar : nullptr;
}

std::vector<IWBHandle> QLCFFPageImport::groupedElements(IWBHandle page)
{
    std::vector<IWBHandle> members;
    IWBHandle groups = IWB_PageGetGroup(page);
    for (int group = 0, count = IWB_ArrayGetCount(groups); group < count; ++group) {
        IWBHandle children = IWB_GroupGetChildren(IWB_ArrayGetAtIndex(groups, group));
        for (int index = 0, size = IWB_ArrayGetCount(children); index < size; ++index)
            members.push_back(IWB_ArrayGetAtIndex(children, index));
    }
    // Sorted by handle, so page order is lost. A member of two groups is listed twice, which does
    // not change a membership search.
    std::sort(members.begin(), members.end());
    return members;
}
