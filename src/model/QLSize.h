#pragma once

#include "model/QLElement.h"

// A page size: a bare "Size" element with the children Width and Height, whose text
// content is the characters text of each.
class QLSize : public QLElement {
public:
    QLSize();
    QLSize(const std::string& widthValue, const std::string& widthCharacters,
           const std::string& heightValue, const std::string& heightCharacters);
    ~QLSize() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLWidth* width() const { return mWidth.get(); }
    QLHeight* height() const { return mHeight.get(); }
    // Replacing setters: the size frees the object it held and keeps the given one.
    void setWidth(QLWidth* width);
    void setHeight(QLHeight* height);

private:
    std::string mName = "Size";
    std::unique_ptr<QLWidth> mWidth;
    std::unique_ptr<QLHeight> mHeight;
};
