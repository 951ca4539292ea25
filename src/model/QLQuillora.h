#pragma once

#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"

class QLBackgroundImage;
class QLPageset;
class QLSchemaNameSpace;
class QLVersion;

// The root of a lesson tree ("Quillora"), or of a saved selection ("QuilloraContent"): the
// schema namespace declarations, the Version, the page set and the background image of the
// whole lesson. Deleting the root deletes the whole tree. Its common attributes are never
// written.
class QLQuillora : public QLElement {
public:
    QLQuillora();
    explicit QLQuillora(std::string name);
    ~QLQuillora() override;

    std::string name() const override { return mName; }
    // The lesson's tree: the namespace declarations and Version, the page set, then the
    // document background image when there is one.
    xmlNodePtr createNode() override;
    // The saved selection's tree: the namespace declarations and Version, then the first page
    // of the page set in its saved-selection form.
    xmlNodePtr createNodeForQLE();

    // Fills the root from the start tag of the root element: the first namespace declaration
    // (prefix, namespace name) becomes the schema-instance one, the second the schema one, by
    // position; of the attributes only "Version" is taken. `namespaces` holds
    // `namespaceCount` pairs as libxml2's SAX2 start-element callback hands them over.
    void createElementWithNameAndNamespaces(const xmlChar* localName, const xmlChar** namespaces,
                                            int namespaceCount, const xmlChar** attributes,
                                            int count);

    QLSchemaNameSpace* schemaNameSpace() const { return mSchemaNameSpace.get(); }
    // Frees the declarations held so far and keeps the given ones (or none: then no
    // declaration is written); returns them.
    QLSchemaNameSpace* setSchemaNameSpace(QLSchemaNameSpace* schemaNameSpace);
    QLVersion* version() const { return mVersion.get(); }
    void setVersion(const std::string& version);
    QLPageset* pageset() const { return mPageset.get(); }

    QLBackgroundImage* documentBackgroundImage() const { return mDocumentBackgroundImage.get(); }
    // Copies Style, Path and the positions into the root's own background image, made when
    // there is none; the caller keeps `image`.
    void setDocumentBackgroundImage(const QLBackgroundImage* image);
    void deleteDocumentBackgroundImage();

private:
    // The root node with the namespace declarations and Version.
    xmlNodePtr createRootNode() const;

    std::string mName = QLElementNameSpace::quillora;
    std::unique_ptr<QLSchemaNameSpace> mSchemaNameSpace;
    std::unique_ptr<QLVersion> mVersion;
    std::unique_ptr<QLPageset> mPageset;
    std::unique_ptr<QLBackgroundImage> mDocumentBackgroundImage;
};
