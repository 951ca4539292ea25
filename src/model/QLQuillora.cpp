/*
 * Builds the XML tree of a lesson root and fills the root from its parsed start tag. Both output
 * forms share one root node with declarations and Version; they differ in what is hung below it.
 * The constructor gives the page set, version and declarations their defaults, so a tree can be
 * built before anything is read. Only the declarations and the background image can be absent
 * afterwards, and both are tested before use.
 */
#include "model/QLQuillora.h"

#include "model/QLBackgroundImage.h"
#include "model/QLBackgroundImageCopy.h"
#include "model/QLPageset.h"
#include "model/QLReplaceHeld.h"
#include "model/QLSchemaNameSpace.h"
#include "model/QLVersion.h"
#include "model/QLXmlNodes.h"

namespace {

const std::string kDefaultVersion = "1.0";

// A null pointer becomes empty text; libxml2 passes a null prefix for a default namespace
// declaration.
std::string text(const xmlChar* characters)
{
    return characters ? reinterpret_cast<const char*>(characters) : std::string();
}

// "xmlns:prefix"; a declaration read without a prefix is written back as "xmlns" alone, so
// that the file stays well-formed.
std::string declarationName(const std::string& declarationPrefix, const std::string& prefix)
{
    return prefix.empty() ? declarationPrefix : declarationPrefix + ":" + prefix;
}

}  // namespace

QLQuillora::QLQuillora()
    : mSchemaNameSpace(std::make_unique<QLSchemaNameSpace>()),
      mVersion(std::make_unique<QLVersion>(kDefaultVersion)),
      mPageset(std::make_unique<QLPageset>())
{
}

QLQuillora::QLQuillora(std::string name) : QLQuillora()
{
    mName = std::move(name);
}

// Defined here, where the types that the header only forward-declares are complete, as unique_ptr
// needs to delete them.
QLQuillora::~QLQuillora() = default;

xmlNodePtr QLQuillora::createRootNode() const
{
    xmlNodePtr node = createElementNode(mName);
    if (const QLSchemaNameSpace* schema = mSchemaNameSpace.get()) {
        // Plain attributes here; saved, they read as the namespace declarations.
        writeAttribute(node, declarationName(schema->xmlNamespace(), schema->xsi()),
                       schema->xsiValue());
        writeAttribute(node, declarationName(schema->xmlNamespace(), schema->xsd()),
                       schema->xsdValue());
    }
    writeAttribute(node, mVersion.get());
    return node;
}

xmlNodePtr QLQuillora::createNode()
{
    // The saved-selection form below leaves out the document background image, so a child added
    // here does not appear there.
    xmlNodePtr node = createRootNode();
    addChildNode(node, mPageset->createNode());
    if (mDocumentBackgroundImage)
        addChildNode(node, mDocumentBackgroundImage->createNode());
    return node;
}

xmlNodePtr QLQuillora::createNodeForQLE()
{
    xmlNodePtr node = createRootNode();
    addChildNode(node, mPageset->createNodeForQLE());
    return node;
}

void QLQuillora::createElementWithNameAndNamespaces(const xmlChar*, const xmlChar** namespaces,
                                                    int namespaceCount,
                                                    const xmlChar** attributes, int count)
{
    // setSchemaNameSpace() accepts null, so the declarations may be gone; the namespaces are then
    // ignored.
    if (namespaces && mSchemaNameSpace) {
        if (namespaceCount >= 1) {
            mSchemaNameSpace->setXSI(text(namespaces[0]));
            mSchemaNameSpace->setXSIValue(text(namespaces[1]));
        }
        // The array is flat, two entries to a declaration, so the second one starts at index 2.
        // With a single declaration the xsd pair keeps its earlier value.
        if (namespaceCount >= 2) {
            mSchemaNameSpace->setXSD(text(namespaces[2]));
            mSchemaNameSpace->setXSDValue(text(namespaces[3]));
        }
    }
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
        readAttributeInto(record, {mVersion.get()});
}

QLSchemaNameSpace* QLQuillora::setSchemaNameSpace(QLSchemaNameSpace* schemaNameSpace)
{
    // Ownership passes to the root, so the caller must not delete the object; handing in the one
    // already held changes nothing.
    replaceHeld(mSchemaNameSpace, schemaNameSpace);
    return schemaNameSpace;
}

void QLQuillora::setVersion(const std::string& version)
{
    mVersion->setVersion(version);
}

void QLQuillora::setDocumentBackgroundImage(const QLBackgroundImage* image)
{
    copyBackgroundImage(mDocumentBackgroundImage, image);
}

void QLQuillora::deleteDocumentBackgroundImage()
{
    mDocumentBackgroundImage.reset();
}
