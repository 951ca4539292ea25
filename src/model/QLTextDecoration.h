#pragma once

#include "model/QLAttribute.h"
#include "model/QLElement.h"

QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLLocation, "Location", "Underline", location, setLocation)

// Where a run's decoration line lies: a bare "TextDecoration" element with "Location".
class QLTextDecoration : public QLElement {
public:
    QLTextDecoration();
    explicit QLTextDecoration(const std::string& location);
    // Starts without a Location and makes one only from a "Location" attribute.
    QLTextDecoration(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLTextDecoration() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLLocation* location() const { return mLocation.get(); }
    // Copying setter; the argument stays the caller's.
    void setLocation(const QLLocation* location);

private:
    std::string mName = "TextDecoration";
    std::unique_ptr<QLLocation> mLocation;
};

// Copies the Location of `from` into `member`, made with the default Location when absent;
// `from` stays the caller's. Null, or `member`'s own object, changes nothing.
void copyTextDecorationInto(std::unique_ptr<QLTextDecoration>& member,
                            const QLTextDecoration* from);

// The underline of a run: a bare "Run.TextDecorations" element holding one TextDecoration.
class QLRunTextDecoration : public QLElement {
public:
    QLRunTextDecoration();
    ~QLRunTextDecoration() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLTextDecoration* textDecoration() const { return mTextDecoration.get(); }
    // Copies the Location of `decoration` into the own text decoration; the argument stays
    // the caller's. A decoration without a Location leaves the own Location as it is.
    void setTextDecoration(const QLTextDecoration* decoration);

private:
    std::string mName = "Run.TextDecorations";
    std::unique_ptr<QLTextDecoration> mTextDecoration;
};
