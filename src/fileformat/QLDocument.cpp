/*
 * Sets up the parts a document owns, checks the root name when a file is read, and turns the model
 * into a libxml2 tree for saving. The setters accept null, so the version, encoding or root may be
 * absent later: validateDocument fills such gaps, while the tree builders fall back to default
 * declaration values and return null without a root. Both builders end in
 * createXMLDocumentWithRoot and differ only in the node they ask the root to make.
 */
#include "fileformat/QLDocument.h"

#include "fileformat/QLWideElement.h"
#include "model/QLBehaviors.h"
#include "model/QLElementNameSpace.h"
#include "model/QLElementState.h"
#include "model/QLEncoding.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLTextDecoration.h"
#include "model/QLVersion.h"

#include <array>
#include <string_view>

namespace {

const char* const kDeclarationVersion = "1.0";

// The elements that hold an action.
const std::array<const std::string*, 25> kBehaviorOwners = {
    &QLElementNameSpace::cross,        &QLElementNameSpace::star,
    &QLElementNameSpace::parallelogram, &QLElementNameSpace::circle,
    &QLElementNameSpace::cyclicPolygon, &QLElementNameSpace::drawing,
    &QLElementNameSpace::line,         &QLElementNameSpace::image,
    &QLElementNameSpace::document,     &QLElementNameSpace::audio,
    &QLElementNameSpace::video,        &QLElementNameSpace::widget,
    &QLElementNameSpace::flash,        &QLElementNameSpace::text,
    &QLElementNameSpace::begincard,    &QLElementNameSpace::middlecard,
    &QLElementNameSpace::endcard,      &QLElementNameSpace::alphabetcard,
    &QLElementNameSpace::placevaluecard, &QLElementNameSpace::graph,
    &QLElementNameSpace::numberline,   &QLElementNameSpace::numbergrid,
    &QLElementNameSpace::fraction,     &QLElementNameSpace::label,
    &QLElementNameSpace::group,
};

std::string text(const xmlChar* value)
{
    // Null must not reach this line, since std::string cannot be built from a null pointer;
    // validateDocument tests each value before calling.
    return reinterpret_cast<const char*>(value);
}

template <typename T>
void replaceOwned(std::unique_ptr<T>& held, T* given)
{
    // Calling reset with the pointer already held would delete the object and leave the field
    // pointing at freed memory, so setting the same object again does nothing. Null frees the held
    // object and empties the field.
    if (held.get() != given)
        held.reset(given);
}

}  // namespace

QLDocument::QLDocument()
    : mVersion(std::make_unique<QLVersion>(kDeclarationVersion)),
      mEncoding(std::make_unique<QLEncoding>()),
      mQuillora(createNewQuilloraDocument())
{
}

QLDocument::QLDocument(std::string rootName) : QLDocument()
{
    // The delegated constructor has already made a default root; this assignment frees it.
    mQuillora = std::make_unique<QLQuillora>(std::move(rootName));
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
QLDocument::~QLDocument() = default;

QLQuillora* QLDocument::createNewQuilloraDocument()
{
    return new QLQuillora;
}

void QLDocument::setVersionElement(QLVersion* version)
{
    replaceOwned(mVersion, version);
}

void QLDocument::setEncodingElement(QLEncoding* encoding)
{
    replaceOwned(mEncoding, encoding);
}

void QLDocument::setQuillora(QLQuillora* quillora)
{
    replaceOwned(mQuillora, quillora);
}

void QLDocument::setCurrentRunTextDecoration(QLRunTextDecoration* decoration)
{
    replaceOwned(mCurrentRunTextDecoration, decoration);
}

bool QLDocument::validateDocument(const std::string& rootName, const xmlChar* version,
                                  const xmlChar* encoding)
{
    // Tested before anything changes, so a refused name leaves the document as it was.
    if (rootName != QLElementNameSpace::quillora && rootName != QLElementNameSpace::quilloraContent)
        return false;
    if (!mVersion)
        mVersion = std::make_unique<QLVersion>(kDeclarationVersion);
    if (version)
        mVersion->setVersion(text(version));
    if (!mEncoding)
        mEncoding = std::make_unique<QLEncoding>();
    if (encoding)
        mEncoding->setEncoding(text(encoding));
    if (!mQuillora)
        mQuillora.reset(createNewQuilloraDocument());
    return true;
}

bool QLDocument::holdsBehaviors(const std::string& name)
{
    for (const std::string* owner : kBehaviorOwners)
        if (*owner == name)
            return true;
    return false;
}

bool QLDocument::setBehaviorToElement(void* userData, QLBehaviors* behaviors, std::string ownerName)
{
    auto* document = static_cast<QLDocument*>(userData);
    if (!document || !behaviors || !holdsBehaviors(ownerName) || !document->getQuillora())
        return false;
    // The name is only a gate: the receiver is whatever element is current on the current page,
    // and its own name is not compared with ownerName.
    QLPage* page = document->getQuillora()->pageset()->currentPage();
    QLElement* owner = page ? page->currentElement() : nullptr;
    return owner && owner->setBehaviors(behaviors);
}

xmlDoc* QLDocument::createXMLDocument()
{
    return mQuillora ? createXMLDocumentWithRoot(mQuillora->createNode()) : nullptr;
}

xmlDoc* QLDocument::createXMLDocumentForQLE()
{
    return mQuillora ? createXMLDocumentWithRoot(mQuillora->createNodeForQLE()) : nullptr;
}

xmlDoc* QLDocument::createXMLDocumentWithRoot(xmlNodePtr root)
{
    std::string version = mVersion ? mVersion->version() : kDeclarationVersion;
    xmlDoc* tree = xmlNewDoc(reinterpret_cast<const xmlChar*>(version.c_str()));
    std::string encoding = mEncoding ? mEncoding->encoding() : QLEncoding().encoding();
    // The field is set directly and xmlFreeDoc later frees it, so it needs its own copy from
    // libxml2's allocator; the local string ends with this function. The version needs no such
    // step, as xmlNewDoc copies it.
    tree->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>(encoding.c_str()));
    // The wide element's children take the document side by side; the root's walk then
    // passes them by.
    if (xmlNode* wide = wideElement(root))
        forEachChildConcurrently(wide, [tree](xmlNode* child) { xmlSetTreeDoc(child, tree); });
    xmlDocSetRootElement(tree, root);
    return tree;
}
