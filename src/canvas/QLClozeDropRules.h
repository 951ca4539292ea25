#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLTextRange.h"

#include <optional>

class QLTextShape;

// Where dragged text may land on the text boxes of a layer: words on the gaps of cloze
// boxes, punctuation on spaces. The drag feedback and the drop follow the same rules.
namespace QLClozeDropRules {

// The first available text box, bottom to top, whose body (not a knob) is under the point.
QLTextShape* textShapeAtPoint(const QList<QLDrawableRef>& available, QPointF point);
// The text begins with punctuation; "_" is none.
bool beginsWithPunctuation(const QString& text);
// The character under the point is a space.
bool isSpaceAtPoint(const QLTextShape& shape, QPointF point);
// The word under the point without its punctuation; {0, 0} when none.
QLTextRange wordAtPoint(const QLTextShape& shape, QPointF point);
// A gap: a range of underscores only.
bool isGap(const QLTextShape& shape, QLTextRange range);
// What a drag of the text over the box offers: 1 copy, 0 none; nothing when the general
// rule decides.
std::optional<int> dragOperation(const QLTextShape& shape, const QString& text, QPointF point);

}  // namespace QLClozeDropRules
