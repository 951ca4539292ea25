/*
 * Reads group names and item values from bank XML files. The public calls turn a bank type into a
 * path, and walkGroups then checks, parses and walks that file, handing each group element to a
 * visitor that fills the result list. Nothing is cached, and a file that cannot be used leaves the
 * list empty, so callers get a list and not null.
 */
#include "model/QLBank.h"

#include "model/QLFileOperations.h"
#include "model/QLXmlOwners.h"

#include <QtDebug>

#include <filesystem>
#include <functional>

namespace {

// Raised just before parsing, so a missing or oversized file does not count, while one that fails
// to parse does.
int gFileReads = 0;

const xmlChar* xmlName(const char* name)
{
    return reinterpret_cast<const xmlChar*>(name);
}

// The attribute's text; "" when the element lacks it.
std::string attributeText(xmlNode* element, const char* name, bool* present = nullptr)
{
    // xmlGetProp returns a newly allocated string, or null without the attribute; the owner frees
    // it after the text is copied out.
    QLXmlTextOwner text(xmlGetProp(element, xmlName(name)));
    if (present != nullptr)
        *present = text != nullptr;
    return text ? std::string(reinterpret_cast<const char*>(text.get())) : std::string();
}

// Entities are refused: a bank needs none, and their expansion could be made arbitrarily large.
void refuseEntity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    // libxml2 passes the parser context itself as the callback's user data by default, which makes
    // the cast valid and _private reachable.
    auto* parser = static_cast<xmlParserCtxt*>(context);
    *static_cast<bool*>(parser->_private) = true;
    xmlStopParser(parser);
}

// The parsed file; null when it is not well-formed XML or declares an entity.
QLXmlDocumentOwner parsedFile(const std::string& path)
{
    QLXmlParserContextOwner parser(xmlNewParserCtxt());
    if (!parser)
        return nullptr;
    bool declaresEntity = false;
    // The flag is a local variable, so the parser must not be used after this function returns.
    // The handler is replaced for this context alone.
    parser->_private = &declaresEntity;
    parser->sax->entityDecl = refuseEntity;
    QLXmlDocumentOwner document(xmlCtxtReadFile(parser.get(), path.c_str(), nullptr,
                                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    // The flag decides here, not the document pointer: any tree left by the stopped parse is freed
    // and not returned.
    if (declaresEntity)
        return nullptr;
    return document;
}

// Parses the file and walks the root's element children; nothing when the file is
// missing, too large or not XML. The walk stops when the visitor answers false.
void walkGroups(const std::string& path, const std::function<bool(xmlNode*)>& visit)
{
    // A file that does not exist is skipped without a warning, unlike one that is refused or fails
    // to parse.
    if (path.empty() || !QLUtility::FileExists(path))
        return;
    std::error_code error;
    const auto size = std::filesystem::file_size(std::filesystem::path(path), error);
    // The limit itself is accepted: 4194304 bytes pass, 4194305 do not. The error code overload
    // reports a failure without throwing.
    if (error || size > std::uintmax_t(QLBank::kLargestFileSize)) {
        qWarning("Refusing the bank file %s: not a readable file of at most 4 MiB", path.c_str());
        return;
    }
    ++gFileReads;
    const QLXmlDocumentOwner document = parsedFile(path);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr) {
        qWarning("The bank file %s is not XML without entities", path.c_str());
        return;
    }
    // The document is freed when this function returns, so visitors must copy what they need and
    // keep no node pointers.
    for (xmlNode* group = xmlFirstElementChild(root); group != nullptr; group = xmlNextElementSibling(group))
        if (!visit(group))
            return;
}

}  // namespace

QLBank* QLBank::sharedBank()
{
    // Never deleted, so the pointer stays valid until the process ends.
    static QLBank* bank = new QLBank;
    return bank;
}

std::unique_ptr<QLList<std::string>> QLBank::createGroupNameListForBankType(eBankType type) const
{
    return groupNamesInFile(QLAppSettings::BankFilePath(type));
}

std::unique_ptr<QLList<std::string>> QLBank::createItemListForForBankTypeWithGroupName(eBankType type,
                                                                                      const std::string& groupName) const
{
    return itemsInFile(QLAppSettings::BankFilePath(type), groupName);
}

std::unique_ptr<QLList<std::string>> QLBank::groupNamesInFile(const std::string& path)
{
    auto names = std::make_unique<QLList<std::string>>();
    walkGroups(path, [&names](xmlNode* group) {
        names->AddElement(attributeText(group, Groupname));
        return true;
    });
    return names;
}

std::unique_ptr<QLList<std::string>> QLBank::itemsInFile(const std::string& path, const std::string& groupName)
{
    auto items = std::make_unique<QLList<std::string>>();
    walkGroups(path, [&items, &groupName](xmlNode* group) {
        // A group without a name compares as "", so an empty groupName finds the first unnamed or
        // empty-named group.
        if (attributeText(group, Groupname) != groupName)
            return true;
        for (xmlNode* item = xmlFirstElementChild(group); item != nullptr; item = xmlNextElementSibling(item)) {
            bool present = false;
            // The flag tells value="", which is added as an empty text, from a missing value,
            // which is skipped.
            std::string value = attributeText(item, Itemvalue, &present);
            if (present)
                items->AddElement(std::move(value));
        }
        // Ends the walk at the first match, even if it has no items; a later group of the same
        // name is not merged in.
        return false;
    });
    return items;
}

int QLBank::fileReadCount()
{
    return gFileReads;
}
