/*
 * Turns elements into XML text that tests can compare, and cuts an open tag or CDATA content out
 * of such text.
 */
#include "ElementTestSupport.h"

#include "ModelTestSupport.h"
#include "model/QLXmlNodes.h"

namespace modeltest {

std::string xmlOf(QLElement& element)
{
    return serialize(element.createNode());
}

std::string openTagOf(const QLElement& element, const std::string& name)
{
    // Relies on the node having no children, so that the text ends in "/>".
    std::string tag = serialize(element.createNodeForElementName(name));
    return tag.substr(0, tag.size() - 2);  // without "/>"
}

xmlNodePtr CountedEffect::createNode()
{
    return createElementNode(name());
}

std::string firstCData(const std::string& xml)
{
    const std::string open = "<![CDATA[";
    std::size_t start = xml.find(open);
    if (start == std::string::npos)
        return {};
    start += open.size();
    std::size_t end = xml.find("]]>", start);
    // A section that is never closed counts as none.
    return end == std::string::npos ? std::string() : xml.substr(start, end - start);
}

}  // namespace modeltest
