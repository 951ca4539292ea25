#pragma once

#include "model/QLElement.h"

#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>

class QLFill;

namespace modeltest {

// The node serialised without formatting; the node is freed.
std::string serialize(xmlNodePtr node);

// Runs libxml2's SAX2 parser over `xml` with the reader's options (the defaults, no entity
// substitution) and hands every start tag to `onStartTag`. False when the text does not parse.
using StartTagHandler =
    std::function<void(const xmlChar* localName, const xmlChar** attributes, int count)>;
bool parseStartTags(const std::string& xml, const StartTagHandler& onStartTag);

// Builds a T with its reading constructor from the first start tag of `xml`; null when
// nothing parses.
template <typename T>
std::unique_ptr<T> readFirst(const std::string& xml)
{
    std::unique_ptr<T> object;
    parseStartTags(xml, [&](const xmlChar* name, const xmlChar** attributes, int count) {
        if (!object)
            object = std::make_unique<T>(name, attributes, count);
    });
    return object;
}

// An element of any name without attributes, written as a bare element.
class NamedElement : public QLElement {
public:
    explicit NamedElement(std::string name) : mName(std::move(name)) {}
    std::string name() const override { return mName; }
    xmlNodePtr createNode() override { return xmlNewNode(nullptr, BAD_CAST mName.c_str()); }

private:
    std::string mName;
};

// A plain element with the common attributes and one attribute of its own ("Fill").
class ProbeElement : public QLElement {
public:
    ProbeElement();
    ProbeElement(const xmlChar* localName, const xmlChar** attributes, int count);
    ~ProbeElement() override;

    std::string name() const override { return "Circle"; }
    xmlNodePtr createNode() override;

    std::string fill() const;

private:
    std::unique_ptr<QLFill> mFill;
};

// Reads the first start tag of `xml` into a new ProbeElement; null when nothing parses.
std::unique_ptr<ProbeElement> readProbe(const std::string& xml);

}  // namespace modeltest
