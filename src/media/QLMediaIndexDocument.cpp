/*
 * Moves a libxml2 tree between disk and memory and pulls plain text out of it. Trees that are read
 * or created go out in owners, while saving and text extraction only borrow the pointers they get.
 * Attribute values and element bodies go through one recursive walk, so both follow the same rule
 * about which nodes count as text.
 */
#include "media/QLMediaIndexDocument.h"

#include "media/QLSearchIndexKeys.h"

#include <QSaveFile>
#include <QString>
#include <QtDebug>

#include <filesystem>

namespace QLMediaIndexDocument {

QLXmlDocumentOwner read(const std::string& path)
{
    if (!exists(path))
        return {};
    // The last two flags silence libxml2's own messages, which leaves the warning below as the
    // report of a failed parse.
    QLXmlDocumentOwner document(
        xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document || xmlDocGetRootElement(document.get()) == nullptr) {
        qWarning("Media bank file parsing failed for path: %s", path.c_str());
        return {};
    }
    return document;
}

bool exists(const std::string& path)
{
    // With an error code passed in, a failing lookup gives false instead of throwing; a directory
    // gives false too.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

QLXmlDocumentOwner create()
{
    QLXmlDocumentOwner document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlDocSetRootElement(document.get(), xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(
                                                                 QLSearchIndexKeys::Resources.c_str())));
    document->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("utf-8"));
    return document;
}

bool save(xmlDoc* document, const std::string& path, bool declareUtf8)
{
    if (declareUtf8) {
        // The document owns its encoding string, so the old one is freed and the new one comes
        // from libxml2's own allocator.
        xmlFree(const_cast<xmlChar*>(document->encoding));
        document->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("utf-8"));
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &text, &size,
                        document->encoding != nullptr ? reinterpret_cast<const char*>(document->encoding) : "utf-8");
    const QLXmlTextOwner owner(text);
    QSaveFile file(QString::fromStdString(path));
    // The chain stops at the first failure, before commit; an uncommitted QSaveFile discards its
    // temporary file.
    const bool saved = text != nullptr && file.open(QIODevice::WriteOnly)
                       && file.write(reinterpret_cast<const char*>(text), size) == size && file.commit();
    if (!saved)
        qWarning("Media bank index %s could not be saved", path.c_str());
    return saved;
}

namespace {

// Descends into elements and skips other node kinds: a, an entity reference and b give "ab".
void appendText(const xmlNode* first, std::string& text)
{
    for (const xmlNode* child = first; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content != nullptr)
                text += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            appendText(child->children, text);
        }
    }
}

}  // namespace

std::optional<std::string> attributeText(const xmlNode* element, const std::string& name)
{
    const xmlAttr* attribute = xmlHasProp(element, reinterpret_cast<const xmlChar*>(name.c_str()));
    // A missing attribute gives nothing, while a present but empty one gives an empty string.
    if (attribute == nullptr)
        return std::nullopt;
    std::string text;
    appendText(attribute->children, text);
    return text;
}

std::string contentText(const xmlNode* node)
{
    std::string text;
    appendText(node->children, text);
    return text;
}

}  // namespace QLMediaIndexDocument
