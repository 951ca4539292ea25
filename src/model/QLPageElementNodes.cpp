/*
 * Filters a list of objects by element name and appends the nodes of those that pass. Pages use it
 * for their contents, and the element's own name(), not its class, decides.
 */
#include "model/QLPageElementNodes.h"

#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"
#include "model/QLXmlNodes.h"

#include <string>
#include <unordered_set>

namespace {

bool isWrittenPageElementName(const std::string& name)
{
    namespace N = QLElementNameSpace;
    // A new kind of page object must be added here, or it will be dropped from the written file
    // without a message.
    static const std::unordered_set<std::string> kWritten{
        N::group,        N::cross,         N::star,       N::parallelogram, N::circle,
        N::cyclicPolygon, N::line,         N::drawing,    N::image,         N::audio,
        N::video,        N::flash,         N::widget,     N::text,          N::begincard,
        N::middlecard,   N::endcard,       N::alphabetcard, N::placevaluecard, N::document,
        N::graph,        N::numberline,    N::numbergrid, N::label,         N::fraction};
    return kWritten.contains(name);
}

}  // namespace

void addPageElementNodes(xmlNodePtr parent, const QLList<QLElement*>& elements)
{
    for (QLElement* element : elements) {
        // The name is tested before createNode, so no node is made that nobody would attach or
        // free.
        if (element && isWrittenPageElementName(element->name()))
            addChildNode(parent, element->createNode());
    }
}
