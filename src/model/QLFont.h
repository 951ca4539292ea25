#pragma once

#include "model/QLBaseElement.h"
#include "model/QLMathsWidgetAttributes.h"
#include "model/QLTextAttributes.h"

#include <libxml/tree.h>

#include <memory>

// The font of a maths-widget label: a "Font" element with the attributes Size, Style and
// Name, each written only when present. The four rich-text members are held but never
// written or read.
class QLFont : public QLBaseElement {
public:
    QLFont();
    // Reads "Size", "Style" and "Name" into new label members; other attributes are ignored.
    QLFont(const xmlChar* localName, const xmlChar** attributes, int count);
    // New label members with copies of the given values; the arguments stay the caller's.
    QLFont(const QLLabelFontSize* size, const QLLabelFontStyle* style, const QLLabelFontName* name);
    ~QLFont() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() const;
    static std::string endTagName() { return "</Font>"; }

    QLFontFamily* fontFamily() const { return mFontFamily.get(); }
    QLFontSize* fontSize() const { return mFontSize.get(); }
    QLFontWeight* fontWeight() const { return mFontWeight.get(); }
    QLFontStyle* fontStyle() const { return mFontStyle.get(); }
    QLLabelFontSize* labelFontSize() const { return mLabelFontSize.get(); }
    QLLabelFontStyle* labelFontStyle() const { return mLabelFontStyle.get(); }
    QLLabelFontName* labelFontName() const { return mLabelFontName.get(); }

    // Copying setters: the value goes into the font's own member, made when absent.
    void setFontFamily(const QLFontFamily* fontFamily);
    void setFontSize(const QLFontSize* fontSize);
    void setFontWeight(const QLFontWeight* fontWeight);
    void setFontStyle(const QLFontStyle* fontStyle);

    // Replacing setters: the font frees the member it held and keeps the given one.
    void setLabelFontSize(QLLabelFontSize* size);
    void setLabelFontStyle(QLLabelFontStyle* style);
    void setLabelFontName(QLLabelFontName* name);

private:
    std::string mName = "Font";
    std::unique_ptr<QLFontFamily> mFontFamily;
    std::unique_ptr<QLFontSize> mFontSize;
    std::unique_ptr<QLFontWeight> mFontWeight;
    std::unique_ptr<QLFontStyle> mFontStyle;
    std::unique_ptr<QLLabelFontSize> mLabelFontSize;
    std::unique_ptr<QLLabelFontStyle> mLabelFontStyle;
    std::unique_ptr<QLLabelFontName> mLabelFontName;
};
