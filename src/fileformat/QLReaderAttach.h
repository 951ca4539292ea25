#pragma once

// What the reader's handler families share: the objects of the open elements by kind, and the
// rule by which page objects attach.

#include "fileformat/QLDocument.h"
#include "fileformat/QLReaderHandlers.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class QLElement;
class QLPage;

// The object that the open element `outward` levels out attached, when it is a T; else null.
template <typename T>
T* openObjectAs(const QLDocument& document, int outward)
{
    return dynamic_cast<T*>(document.openObject(outward));
}

// The page that start tags act on: the page added last; null before the first page.
QLPage* currentPage(const QLDocument& document);

bool isOneOf(const std::string& name, std::initializer_list<const std::string*> names);

// Blanks, tabs, carriage returns and line feeds only (true for the empty text).
bool isWhiteSpace(std::string_view text);

// The page-object rule: directly in a page ("Page" or "Elements") the object is appended to
// that page; directly in a group it becomes a member of that group and the current page's
// current element. False when the enclosing element is neither (the caller keeps it).
bool attachPageObject(QLDocument& document, QLElement* object);

// Attaches `object` by the page-object rule and records it as the object of the element
// being read. Returns it, or null when it fits no rule and was deleted.
template <typename T>
T* keepPageObject(QLDocument& document, std::unique_ptr<T> object)
{
    if (!attachPageObject(document, object.get()))
        return nullptr;
    document.setOpenObject(object.get());
    return object.release();
}

// The start tag of a page object read with its reading constructor and attached by the
// page-object rule.
template <typename T>
void startPageObject(QLDocument& document, const QLStartTag& tag)
{
    keepPageObject(document, std::make_unique<T>(tag.localName, tag.attributes, tag.attributeCount));
}
