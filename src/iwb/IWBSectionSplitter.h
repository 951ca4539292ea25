#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Rewrites content XML as it passes so that libxml2's push parser never holds a long
// section it cannot end: a parser in a CDATA section, a comment or a processing
// instruction, or inside an attribute value, retries the whole unparsed rest at every
// ">" that arrives, which is quadratic in the section's length. The rewritten bytes mean
// the same document: such sections are cut into several of the same content (CDATA into
// CDATA sections, comments into comments, instructions into instructions of the same
// target), and a ">" inside an attribute value becomes "&gt;". Documents in a wide
// encoding pass unchanged.
class IWBSectionSplitter {
public:
    // Bytes of one section after which the next cut is made.
    static constexpr std::size_t kSectionBytes = 4096;

    // Appends the rewriting of the next bytes of the document to `out`.
    void feed(const char* bytes, std::size_t size, std::string& out);

private:
    enum class State {
        Start,  // nothing seen yet: the encoding is decided by the first bytes
        Text,
        Open,  // after "<"
        Bang,  // after "<!"
        BangDash,  // after "<!-"
        CDataOpening,  // inside "<![CDATA["
        CData,
        Comment,
        Instruction,  // a processing instruction's target
        InstructionData,
        Tag,
        AttributeValue,
        Declaration,  // "<!DOCTYPE" and the like: passed whole
        Unchanged,  // a wide encoding
    };

    void step(char byte, std::string& out);
    // Whether a cut may come before `byte`: far enough into the section, at a character's
    // first byte, and away from the bytes that end the section.
    bool mayCutBefore(char byte, char endByte) const;
    void beginSection(State state);
    // A byte of a section that `ends` there or else may be cut before it with `cut` (none
    // when empty).
    void sectionByte(char byte, bool ends, char endByte, const std::string& cut, std::string& out);
    // How many of the bytes leave the state as it is, the cut included.
    std::size_t plainRun(const char* bytes, std::size_t size) const;

    State mState = State::Start;
    char previous() const { return char(mRecent & 0xFF); }
    // Whether the bytes before the current one end with `text` (at most four bytes).
    bool recentIs(const char* text) const;

    std::uint32_t mRecent = 0;  // the last four bytes, the latest lowest
    char mQuote = 0;
    std::size_t mMatched = 0;  // bytes of "[CDATA[" matched
    std::size_t mSectionBytes = 0;
    std::string mTarget;  // the current instruction's target
    bool mTargetCuttable = true;
    std::string mInstructionCut;  // what cuts the current instruction, empty when it may not be cut
    // Declarations: inside the internal subset, a quote or a comment.
    bool mInSubset = false;
    bool mInDeclarationComment = false;
};
