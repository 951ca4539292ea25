#pragma once

#include "model/QLElement.h"
#include "model/QLOwningList.h"

// One element identifier that a maths widget names: a bare "guid" element whose text is the
// identifier (written also when empty).
class QLGuid : public QLElement {
public:
    QLGuid() = default;
    explicit QLGuid(const std::string& characters) : mCharacters(characters) {}

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;
    static std::string endTagName() { return "</guid>"; }

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }

private:
    std::string mName = "guid";
    std::string mCharacters;
};

// The labels of a maths widget: a bare "Children" element holding either one label's
// identifier as its text (number lines, number grids) or one "guid" per label (graphs).
class QLChildren : public QLElement {
public:
    QLChildren() = default;
    explicit QLChildren(const std::string& characters) : mCharacters(characters) {}

    std::string name() const override { return mName; }
    // The guids in order, then the text when it is not empty.
    xmlNodePtr createNode() override;
    static std::string endTagName() { return "</Children>"; }

    // The guids, owned by the element.
    QLList<QLGuid*>* elementContainer() { return &mGuids; }

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }

private:
    std::string mName = "Children";
    QLOwningList<QLGuid> mGuids;
    std::string mCharacters;
};
