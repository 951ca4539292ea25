/*
 * Copies an XML byte stream to the output through a state machine that tracks which kind of
 * section each byte lies in. feed() lets plainRun() pass stretches that cannot change the state
 * and gives the byte that stops them to step(), which switches state and inserts cuts. The state,
 * the last four input bytes and the section's count live in the object, so input may be split
 * between calls at any byte, even inside "]]>". One object serves one document, as nothing here
 * returns it to State::Start.
 */
#include "iwb/IWBSectionSplitter.h"

#include <cstring>

namespace {

constexpr char kCDataOpening[] = "[CDATA[";
// Longer instruction targets are rare; their instructions are passed whole.
constexpr std::size_t kLongestCutTarget = 64;

bool isXmlSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// ORing 0x20 folds ASCII capitals, so 'X' (0x58) compares as 'x' (0x78). An XML declaration may
// stand only at the document's start, so cutting it in two would make the document malformed.
bool isXmlDeclaration(const std::string& target)
{
    return target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l';
}

}  // namespace

// Compares backwards: index 0 sets the last character of `text` against the low byte of mRecent.
// step() shifts the current byte in after its switch, so inside the switch this looks at the bytes
// before it.
bool IWBSectionSplitter::recentIs(const char* text) const
{
    std::size_t length = std::strlen(text);
    for (std::size_t index = 0; index < length; ++index)
        if (char((mRecent >> (8 * index)) & 0xFF) != text[length - 1 - index])
            return false;
    return true;
}

// A byte of the form 10xxxxxx continues a UTF-8 character, and a cut there would tear it. A cut
// beside an end byte could break the section: a comment cut after "a-" would end in "--->", which
// XML forbids.
bool IWBSectionSplitter::mayCutBefore(char byte, char endByte) const
{
    return mSectionBytes >= kSectionBytes && (static_cast<unsigned char>(byte) & 0xC0) != 0x80 && byte != endByte
           && previous() != endByte;
}

void IWBSectionSplitter::beginSection(State state)
{
    mState = state;
    // step() still counts the opening's last byte after this, so the section's first own byte
    // finds a count of 1.
    mSectionBytes = 0;
}

void IWBSectionSplitter::sectionByte(char byte, bool ends, char endByte, const std::string& cut, std::string& out)
{
    if (ends) {
        mState = State::Text;
    } else if (!cut.empty() && mayCutBefore(byte, endByte)) {
        // The cut goes out before step() appends the byte, which then counts as 1 in the new
        // section. mRecent does not hold the cut, and the end tests still work because
        // mayCutBefore() lets neither neighbour be an end byte.
        out += cut;
        mSectionBytes = 0;
    }
}

void IWBSectionSplitter::step(char byte, std::string& out)
{
    switch (mState) {
    case State::Start:
        // 0xFE or 0xFF starts a UTF-16 byte order mark; a leading NUL, or one right after "<" in
        // State::Open, shows wide characters without a mark. Single-byte insertions would break
        // such text.
        if (byte == 0 || static_cast<unsigned char>(byte) >= 0xFE) {
            mState = State::Unchanged;
            break;
        }
        mState = State::Text;
        [[fallthrough]];
    case State::Text:
        if (byte == '<')
            mState = State::Open;
        break;
    case State::Open:
        if (byte == 0) {
            mState = State::Unchanged;
        } else if (byte == '!') {
            mState = State::Bang;
        } else if (byte == '?') {
            mState = State::Instruction;
            mTarget.clear();
            mTargetCuttable = true;
        } else {
            mState = byte == '>' ? State::Text : State::Tag;
        }
        break;
    case State::Bang:
        if (byte == '-') {
            mState = State::BangDash;
        } else if (byte == '[') {
            mState = State::CDataOpening;
            mMatched = 1;
        } else {
            mState = State::Declaration;
            mInSubset = false;
            mInDeclarationComment = false;
            mQuote = 0;
            if (byte == '>')
                mState = State::Text;
        }
        break;
    case State::BangDash:
        if (byte == '-')
            beginSection(State::Comment);
        else
            mState = byte == '>' ? State::Text : State::Tag;  // not well formed: the parser refuses it
        break;
    case State::CDataOpening:
        if (byte != kCDataOpening[mMatched])
            mState = byte == '>' ? State::Text : State::Tag;  // not well formed in content
        else if (++mMatched == sizeof kCDataOpening - 1)
            beginSection(State::CData);
        break;
    case State::CData:
        sectionByte(byte, byte == '>' && recentIs("]]"), ']', "]]><![CDATA[", out);
        break;
    case State::Comment:
        // The count holds the opening's last "-": "<!-->" opens a comment, "<!---->" is one.
        sectionByte(byte, byte == '>' && recentIs("--") && mSectionBytes >= 3, '-', "--><!--", out);
        break;
    case State::Instruction:
        if (byte == '>' && previous() == '?') {
            mState = State::Text;
        } else if (isXmlSpace(byte)) {
            bool cuttable = mTargetCuttable && !mTarget.empty() && !isXmlDeclaration(mTarget);
            // For the target "note" the cut is "?><?note ", which ends the instruction and opens
            // another. An empty string turns cutting off for this instruction.
            mInstructionCut = cuttable ? "?><?" + mTarget + " " : std::string();
            beginSection(State::InstructionData);
        } else if (mTarget.size() < kLongestCutTarget) {
            mTarget += byte;
        } else {
            // A 65th byte gets here; the stored target is then incomplete and could not be
            // repeated in a cut.
            mTargetCuttable = false;
        }
        break;
    case State::InstructionData:
        sectionByte(byte, byte == '>' && previous() == '?', '?', mInstructionCut, out);
        break;
    case State::Tag:
        if (byte == '"' || byte == '\'') {
            mQuote = byte;
            mState = State::AttributeValue;
        } else if (byte == '>') {
            mState = State::Text;
        }
        break;
    case State::AttributeValue:
        if (byte == mQuote) {
            mState = State::Tag;
        } else if (byte == '>') {
            out += "&gt;";
            // The early return keeps the raw ">" out of the output, so mRecent has to be updated
            // here.
            mRecent = (mRecent << 8) | static_cast<unsigned char>(byte);
            return;
        }
        break;
    case State::Declaration:
        // Quotes are tested first, then comments, so that a ">" or "]" in a literal and an
        // apostrophe in a comment are not taken for markup.
        if (mQuote) {
            if (byte == mQuote)
                mQuote = 0;
        } else if (mInDeclarationComment) {
            mInDeclarationComment = !(byte == '>' && recentIs("--"));
        } else if (byte == '-' && recentIs("<!-")) {
            mInDeclarationComment = true;
        } else if (byte == '"' || byte == '\'') {
            mQuote = byte;
        } else if (byte == '[' || byte == ']') {
            mInSubset = byte == '[';
        } else if (byte == '>' && !mInSubset) {
            mState = State::Text;
        }
        break;
    case State::Unchanged:
        break;
    }
    out += byte;
    mRecent = (mRecent << 8) | static_cast<unsigned char>(byte);
    ++mSectionBytes;
}

std::size_t IWBSectionSplitter::plainRun(const char* bytes, std::size_t size) const
{
    // The bytes that may change the state; a repeated one stands for none.
    char first, second, third;
    std::size_t most = size;
    switch (mState) {
    case State::Text: {
        const void* open = std::memchr(bytes, '<', size);
        return open ? std::size_t(static_cast<const char*>(open) - bytes) : size;
    }
    case State::Tag:
        first = '"', second = '\'', third = '>';
        break;
    case State::AttributeValue:
        first = mQuote, second = third = '>';
        break;
    // A section ends only at a ">" right after its closing bytes.
    case State::CData:
        first = second = third = ']';
        break;
    case State::Comment:
        first = second = third = '-';
        break;
    case State::InstructionData:
        first = second = third = '?';
        break;
    default:
        return 0;
    }
    if (mState == State::CData || mState == State::Comment || mState == State::InstructionData) {
        // The next byte could be the ">" that ends the section, so step() must see it.
        if (previous() == first)
            return 0;
        // Stops where a cut falls due: with 4000 bytes counted, at most 96 pass. From 4096 on,
        // step() gets the bytes one by one until a cut is possible.
        most = mSectionBytes >= kSectionBytes ? 0 : std::min(size, kSectionBytes - mSectionBytes);
    }
    std::size_t run = 0;
    for (; run < most; ++run) {
        char byte = bytes[run];
        if (byte == first || byte == second || byte == third)
            break;
    }
    return run;
}

void IWBSectionSplitter::feed(const char* bytes, std::size_t size, std::string& out)
{
    if (mState == State::Unchanged) {
        out.append(bytes, size);
        return;
    }
    out.reserve(out.size() + size + size / 64);
    for (std::size_t index = 0; index < size;) {
        // Bytes that change nothing but the count pass in one piece.
        if (std::size_t run = plainRun(bytes + index, size - index)) {
            out.append(bytes + index, run);
            // mRecent holds four bytes, so a run of 10 needs just those from index 6 on.
            for (std::size_t at = run > 4 ? run - 4 : 0; at < run; ++at)
                mRecent = (mRecent << 8) | static_cast<unsigned char>(bytes[index + at]);
            mSectionBytes += run;
            index += run;
            continue;
        }
        step(bytes[index++], out);
    }
}
