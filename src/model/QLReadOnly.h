#pragma once

#include "model/QLElement.h"

// The "ReadOnly" child of a text box: a bare element whose content is "false" or "true".
// It holds the common attributes like every element but never writes or reads them.
class QLReadOnly : public QLElement {
public:
    QLReadOnly() = default;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }
    static std::string endTagName() { return "</ReadOnly>"; }

private:
    std::string mName = "ReadOnly";
    std::string mCharacters = "false";
};
