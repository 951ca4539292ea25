/*
 * Compares XML by parsing each text with libxml2 and writing the tree in canonical form, so that
 * attribute order and quoting style do not count. A text that does not parse becomes an empty
 * string, which xmlEquivalent refuses, so two broken documents never match.
 */
#include "support/XmlCompare.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>

#include <memory>

namespace testsupport {

namespace {
struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

DocPtr parse(const std::string& xml)
{
    // Whitespace-only nodes the parser finds ignorable are dropped, which lets indented and
    // compact texts match.
    return DocPtr(xmlReadMemory(xml.data(), int(xml.size()), "test.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOBLANKS));
}
}  // namespace

std::string canonicalXml(const std::string& xml)
{
    DocPtr doc = parse(xml);
    if (!doc)
        return {};
    xmlChar* out = nullptr;
    int size = xmlC14NDocDumpMemory(doc.get(), nullptr, XML_C14N_1_0, nullptr, 0, &out);
    std::string text = size >= 0 && out ? std::string(reinterpret_cast<char*>(out), size) : "";
    xmlFree(out);
    return text;
}

bool xmlEquivalent(const std::string& a, const std::string& b)
{
    std::string ca = canonicalXml(a);
    return !ca.empty() && ca == canonicalXml(b);
}

bool isWellFormedXml(const std::string& xml)
{
    return parse(xml) != nullptr;
}

}  // namespace testsupport
