#pragma once

// Small builders for the nodes that the model writes. Every node returned is new and belongs
// to the caller until it is attached to a parent.

#include <libxml/tree.h>

#include <initializer_list>
#include <string>

class QLAttribute;

// An element named `name`, without a namespace and without attributes.
xmlNodePtr createElementNode(const std::string& name);

// An element named `name` whose only content is one text node holding `text`.
xmlNodePtr createTextElement(const std::string& name, const std::string& text);

// Appends one text node holding `text` (also an empty one) to `parent`.
void addTextNode(xmlNodePtr parent, const std::string& text);

// Sets the XML attribute `name()` = `text()`; an absent attribute writes nothing.
void writeAttribute(xmlNodePtr node, const QLAttribute* attribute);

// The same for each attribute in order.
void writeAttributes(xmlNodePtr node, std::initializer_list<const QLAttribute*> attributes);

// Sets the XML attribute `name` = `value`.
void writeAttribute(xmlNodePtr node, const std::string& name, const std::string& value);

// Attaches `child` as the last child of `parent`; a null child is left out.
void addChildNode(xmlNodePtr parent, xmlNodePtr child);
