#pragma once

#include "model/QLElement.h"
#include "model/QLHeldPart.h"
#include "model/QLTextAttributes.h"

class QLRunTextDecoration;

// A stretch of rich text with one set of character formats: a bare "Run" element. Each
// format is held only when the run states it (null means inherited from the paragraph);
// "xml:lang" is always there.
class QLRun : public QLElement {
public:
    QLRun();
    // Makes the formats that the start tag carries; "lang" with any prefix is the language.
    QLRun(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLRun() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;
    static std::string endTagName() { return "<"; }

    QLFontStyle* fontStyle() const { return mFontStyle.get(); }
    QLFontWeight* fontWeight() const { return mFontWeight.get(); }
    QLFontFamily* fontFamily() const { return mFontFamily.get(); }
    QLFontSize* fontSize() const { return mFontSize.get(); }
    QLForeground* foreground() const { return mForeground.get(); }
    QLBaselineAlignment* baselineAlignment() const { return mBaselineAlignment.get(); }
    QLxmllang* xmllang() const { return mXmlLang.get(); }
    QLRunTextDecoration* runtextdecoration() const { return mRunTextDecoration.get(); }

    // Copying setters: the value goes into the run's own object, made when absent; the
    // argument stays the caller's, and null changes nothing.
    void setFontStyle(const QLFontStyle* fontStyle);
    void setFontWeight(const QLFontWeight* fontWeight);
    void setFontFamily(const QLFontFamily* fontFamily);
    void setFontSize(const QLFontSize* fontSize);
    void setForeground(const QLForeground* foreground);
    void setBaselineAlignment(const QLBaselineAlignment* baselineAlignment);
    void setRunTextDecoration(const QLRunTextDecoration* decoration);

    std::string characters() const { return mCharacters; }
    // Takes one piece of the run's text from the reader (see mergedCharacters).
    void setCharacters(const std::string& chunk);

    int runStartPosition() const { return mStartPosition; }
    void setRunStartPosition(int position) { mStartPosition = position; }
    int runEndPosition() const { return mEndPosition; }
    void setRunEndPosition(int position) { mEndPosition = position; }

private:
    std::string mName = "Run";
    QLHeldPart<QLFontStyle> mFontStyle{nullptr};
    QLHeldPart<QLFontWeight> mFontWeight{nullptr};
    QLHeldPart<QLFontFamily> mFontFamily{nullptr};
    QLHeldPart<QLFontSize> mFontSize{nullptr};
    QLHeldPart<QLForeground> mForeground{nullptr};
    QLHeldPart<QLBaselineAlignment> mBaselineAlignment{nullptr};
    QLHeldPart<QLxmllang> mXmlLang;
    std::string mCharacters;
    std::unique_ptr<QLRunTextDecoration> mRunTextDecoration;
    int mStartPosition = 0;
    int mEndPosition = 0;
};

// How the reader's pieces of a run's (or a paragraph's) text are merged into `current`:
// the first piece is taken; a later piece that the text does not contain yet is appended
// (or, for a paragraph, replaces it); a piece that it contains is dropped, except that a lone
// "<", ">" or "&" is appended while `firstText` is set.
enum class QLNewCharacters { append, replace };
std::string mergedCharacters(const std::string& current, const std::string& chunk,
                             QLNewCharacters whenNew, bool firstText);
