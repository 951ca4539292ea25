#pragma once

#include "model/QLAttribute.h"

// "Version" of the lesson root and of the XML declaration.
class QLVersion : public QLAttribute {
public:
    explicit QLVersion(const std::string& value) : QLAttribute(QLAttributeName<"Version">(), value) {}
    std::string version() const { return text(); }
    void setVersion(const std::string& value) { setText(value); }
};
