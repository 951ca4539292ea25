#pragma once

#include "model/QLElement.h"
#include "model/QLHeldPart.h"
#include "model/QLOwningList.h"
#include "model/QLTextAttributes.h"

class QLRun;
class QLTextDecoration;

// A paragraph of rich text: a bare "Paragraph" element holding its runs. Each format is
// held only when the paragraph states it; "xml:lang" is always there. Only TextAlignment,
// FontFamily, FontSize and xml:lang are written; the start and end positions and the
// line-break count live in memory only.
class QLParagraph : public QLElement {
public:
    QLParagraph();
    QLParagraph(const xmlChar* localName, const xmlChar** attributes, int count);
    // Each non-empty text makes its object: text alignment, font family, font style,
    // text-decoration location, font size, foreground, font weight, language; `characters`
    // becomes the paragraph's own text.
    QLParagraph(const std::string& textAlignment, const std::string& fontFamily,
                const std::string& fontStyle, const std::string& decorationLocation,
                const std::string& fontSize, const std::string& foreground,
                const std::string& fontWeight, const std::string& language,
                const std::string& characters);
    ~QLParagraph() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;
    static std::string endTagName() { return "<"; }

    QLFontFamily* fontFamily() const { return mFontFamily.get(); }
    QLFontStyle* fontStyle() const { return mFontStyle.get(); }
    QLTextDecoration* textDecoration() const { return mTextDecoration.get(); }
    QLTextAlignment* textAlignment() const { return mTextAlignment.get(); }
    QLFontSize* fontSize() const { return mFontSize.get(); }
    QLForeground* foreground() const { return mForeground.get(); }
    QLFontWeight* fontWeight() const { return mFontWeight.get(); }
    QLxmllang* xmllang() const { return mXmlLang.get(); }

    // Copying setters: the value goes into the paragraph's own object, made when absent;
    // the argument stays the caller's, and null changes nothing.
    void setFontFamily(const QLFontFamily* fontFamily);
    void setFontStyle(const QLFontStyle* fontStyle);
    void setTextAlignment(const QLTextAlignment* textAlignment);
    void setFontSize(const QLFontSize* fontSize);
    void setForeground(const QLForeground* foreground);
    void setFontWeight(const QLFontWeight* fontWeight);
    void setxmllang(const QLxmllang* xmllang);
    // Copies the Location of `decoration`.
    void setTextDecoration(const QLTextDecoration* decoration);

    // The runs, owned by the paragraph.
    QLList<QLRun*>* elementContainer() { return &mRuns; }
    // Appends the run and takes it over; the current run stays as it is.
    void addElement(QLRun* run);
    QLRun* currentRun() const { return mCurrentRun; }
    void setCurrentRun(QLRun* run) { mCurrentRun = run; }

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& chunk);

    int paragraphStartPosition() const { return mStartPosition; }
    void setParagraphStartPosition(int position) { mStartPosition = position; }
    int paragraphEndPosition() const { return mEndPosition; }
    void setParagraphEndPosition(int position) { mEndPosition = position; }
    // Counts a line break that lies at the paragraph's end.
    void addLineBreak(int start, int end);
    int lineBreakCount() const { return mLineBreakCount; }

private:
    std::string mName = "Paragraph";
    QLHeldPart<QLFontFamily> mFontFamily{nullptr};
    QLHeldPart<QLFontStyle> mFontStyle{nullptr};
    std::unique_ptr<QLTextDecoration> mTextDecoration;
    QLHeldPart<QLTextAlignment> mTextAlignment{nullptr};
    QLHeldPart<QLFontSize> mFontSize{nullptr};
    QLHeldPart<QLForeground> mForeground{nullptr};
    QLHeldPart<QLFontWeight> mFontWeight{nullptr};
    QLHeldPart<QLxmllang> mXmlLang;
    std::string mCharacters;
    QLOwningList<QLRun> mRuns;
    QLRun* mCurrentRun = nullptr;
    int mLineBreakCount = 0;
    int mStartPosition = 0;
    int mEndPosition = 0;
};
