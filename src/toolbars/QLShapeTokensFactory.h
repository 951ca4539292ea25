#pragma once

#include "toolbars/QLToken.h"

#include <memory>

// Makes the tokens of the tool tags.
class QLShapeTokensFactory {
public:
    // A new token with the tag and its canvas tool's name; "" for a tag that names no
    // canvas tool. Never null, never cached.
    std::unique_ptr<QLToken> tokenForIdentifier(int tag) const;

    // The canvas tool name of the tag; "" when the tag names none.
    static QString tokenNameForIdentifier(int tag);
};
