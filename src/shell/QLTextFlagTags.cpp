/*
 * Maps a toolbar tag to a pointer to member, so that a caller can read or write the matching flag
 * on whichever text state it holds.
 */
#include "shell/QLTextFlagTags.h"

#include "toolbars/QLToolTags.h"

#include <algorithm>
#include <iterator>

namespace {

struct FlagRow {
    int tag;
    bool QLTextAttributeState::*flag;
};

// A new toggle needs only a row here. The enabled flags of the state have no row and cannot be
// reached by tag.
const FlagRow kTextFlags[] = {
    {kBoldTag, &QLTextAttributeState::isBold},
    {kItalicTag, &QLTextAttributeState::isItalic},
    {kUnderlineTag, &QLTextAttributeState::isUnderline},
    {kNumberedBulletsTag, &QLTextAttributeState::isNumericBullet},
    {kDottedBulletsTag, &QLTextAttributeState::isDottedBullet},
    {kRoundBulletsTag, &QLTextAttributeState::isRoundBullet},
    {kSquareBulletsTag, &QLTextAttributeState::isSquareBullet},
    {kNoBulletsTag, &QLTextAttributeState::isNoBullet},
    {kSubscriptTag, &QLTextAttributeState::isSubscriptActive},
    {kSuperscriptTag, &QLTextAttributeState::isSuperscriptActive},
};

}  // namespace

bool QLTextAttributeState::* textFlagOfTag(int tag)
{
    const auto row = std::find_if(std::cbegin(kTextFlags), std::cend(kTextFlags),
                                  [tag](const FlagRow& candidate) { return candidate.tag == tag; });
    // Callers must test for null before applying the result to a state.
    return row != std::cend(kTextFlags) ? row->flag : nullptr;
}
