#pragma once

#include <libxml/xmlreader.h>

#include <cstddef>
#include <memory>
#include <utility>

// Owners of the libxml2 objects used by the content reader.

struct IWBXmlTextReaderFree {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
using IWBXmlTextReaderOwner = std::unique_ptr<xmlTextReader, IWBXmlTextReaderFree>;

// An attribute value: either borrowed from the current element's node, which lives until
// the reader moves past the element's end, or a text handed out by libxml2 and freed here.
class IWBXmlText {
public:
    IWBXmlText() = default;
    IWBXmlText(std::nullptr_t) {}
    IWBXmlText(IWBXmlText&& other) noexcept
        : mText(std::exchange(other.mText, nullptr)), mOwned(std::exchange(other.mOwned, nullptr))
    {
    }
    IWBXmlText& operator=(IWBXmlText&& other) noexcept
    {
        std::swap(mText, other.mText);
        std::swap(mOwned, other.mOwned);
        return *this;
    }
    ~IWBXmlText()
    {
        if (mOwned)
            xmlFree(mOwned);
    }

    static IWBXmlText owned(xmlChar* text)
    {
        IWBXmlText value;
        value.mText = value.mOwned = text;
        return value;
    }
    static IWBXmlText borrowed(const xmlChar* text)
    {
        IWBXmlText value;
        value.mText = text;
        return value;
    }

    const xmlChar* get() const { return mText; }
    explicit operator bool() const { return mText != nullptr; }

private:
    const xmlChar* mText = nullptr;
    xmlChar* mOwned = nullptr;
};
