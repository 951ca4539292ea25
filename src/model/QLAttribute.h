#pragma once

#include "model/QLBaseElement.h"

#include <algorithm>
#include <cstddef>
#include <string>

// A string literal as a template argument.
template <std::size_t Size>
struct QLAttributeNameText {
    constexpr QLAttributeNameText(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
    char chars[Size];
};

// The program's one copy of an attribute's XML name, which attributes keep by address.
template <QLAttributeNameText Text>
const std::string& QLAttributeName()
{
    static const std::string name(Text.chars);
    return name;
}

// An XML attribute held as its fixed XML name and its value text.
// The model never interprets the value; any text is stored unchanged.
class QLAttribute : public QLBaseElement {
public:
    std::string name() const override { return *mName; }
    const std::string& xmlName() const { return *mName; }

    const std::string& text() const { return mText; }
    void setText(const std::string& text) { mText = text; }
    void setText(std::string&& text) { mText = std::move(text); }

protected:
    // `xmlName` outlives every attribute: a QLAttributeName.
    QLAttribute(const std::string& xmlName, std::string text) : mName(&xmlName), mText(std::move(text)) {}
    QLAttribute(std::string&& xmlName, std::string text) = delete;

private:
    const std::string* mName;
    std::string mText;
};

// An attribute class with a constant default: the XML name, the default value text, and the
// accessor and setter named after the attribute (QLWidth::width / QLWidth::setWidth).
#define QL_ATTRIBUTE_MEMBERS(Class, xmlName, defaultText, accessor, setter) \
public:                                                                     \
    Class() : QLAttribute(QLAttributeName<xmlName>(), defaultText) {}       \
    std::string accessor() const { return text(); }                         \
    void setter(const std::string& value) { setText(value); }

#define QL_ATTRIBUTE(Class, xmlName, defaultText, accessor, setter)          \
    class Class : public QLAttribute {                                       \
        QL_ATTRIBUTE_MEMBERS(Class, xmlName, defaultText, accessor, setter)  \
    };

// The same with a constructor from the value text.
#define QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(Class, xmlName, defaultText, accessor, setter)            \
    class Class : public QLAttribute {                                                               \
        QL_ATTRIBUTE_MEMBERS(Class, xmlName, defaultText, accessor, setter)                          \
        explicit Class(const std::string& value) : QLAttribute(QLAttributeName<xmlName>(), value) {} \
    };
