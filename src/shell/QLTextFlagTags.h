#pragma once

#include "shell/QLTextAttributeState.h"

// The text-toolbar tags that turn one flag of the text state on and off (bold, italic,
// underline, the bullet kinds, sub- and superscript); null for any other tag.
bool QLTextAttributeState::* textFlagOfTag(int tag);
