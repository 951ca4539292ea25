/*
 * Holds two prefix and URI pairs that start with the W3C schema names, so a root that was not read
 * from a file still has declarations to write. QLQuillora overwrites the pairs by position when it
 * reads a root tag.
 */
#pragma once

#include <string>

// The namespace declarations of the lesson root: written as xmlns:xsi and xmlns:xsd.
class QLSchemaNameSpace {
public:
    std::string xmlNamespace() const { return mXmlNamespace; }
    std::string xsi() const { return mXsi; }
    void setXSI(const std::string& prefix) { mXsi = prefix; }
    std::string xsiValue() const { return mXsiValue; }
    void setXSIValue(const std::string& uri) { mXsiValue = uri; }
    std::string xsd() const { return mXsd; }
    void setXSD(const std::string& prefix) { mXsd = prefix; }
    std::string xsdValue() const { return mXsdValue; }
    void setXSDValue(const std::string& uri) { mXsdValue = uri; }

private:
    // Has no setter; the root joins it to a prefix, as in "xmlns:xsi".
    std::string mXmlNamespace = "xmlns";
    std::string mXsi = "xsi";
    std::string mXsiValue = "http://www.w3.org/2001/XMLSchema-instance";
    std::string mXsd = "xsd";
    std::string mXsdValue = "http://www.w3.org/2001/XMLSchema";
};
