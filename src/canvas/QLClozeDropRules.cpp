/*
 * Works out the drop rules from a shape's hit tests, text and ranges, without keeping state or
 * changing the shape. dragOperation builds on the smaller tests, which can also be called alone.
 */
#include "canvas/QLClozeDropRules.h"

#include "drawables/QLTextShape.h"

#include <algorithm>

namespace QLClozeDropRules {

QLTextShape* textShapeAtPoint(const QList<QLDrawableRef>& available, QPointF point)
{
    for (const QLDrawableRef& object : available) {
        auto* shape = dynamic_cast<QLTextShape*>(object.get());
        if (shape != nullptr && shape->hitPart(point) < 0)
            return shape;
    }
    return nullptr;
}

bool beginsWithPunctuation(const QString& text)
{
    return !text.isEmpty() && QLTextShape::isClozePunctuation(text.front());
}

bool isSpaceAtPoint(const QLTextShape& shape, QPointF point)
{
    const QString text = shape.string();
    const int index = shape.characterAtPoint(point);
    return index >= 0 && index < text.size() && text.at(index) == QLatin1Char(' ');
}

QLTextRange wordAtPoint(const QLTextShape& shape, QPointF point)
{
    return shape.getPunctuationSeparatedRange(shape.rangeAtPoint(point));
}

bool isGap(const QLTextShape& shape, QLTextRange range)
{
    const QString word = shape.string().mid(range.location, range.length);
    // all_of is true for an empty range, so without the first test an empty word would pass as a
    // gap.
    return !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c == QLatin1Char('_'); });
}

// Over a box valid for cloze drops, "cat" gives 1 on the gap "___" and 0 on the word "sat". A text
// beginning with a comma gives 1 on a space or a gap, and nothing on "sat", which leaves it to the
// general rule.
std::optional<int> dragOperation(const QLTextShape& shape, const QString& text, QPointF point)
{
    const bool punctuation = beginsWithPunctuation(text);
    if (!shape.isValidToClozeDrop()) {
        if (punctuation && isSpaceAtPoint(shape, point))
            return 1;
        return std::nullopt;
    }
    if (punctuation && isSpaceAtPoint(shape, point))
        return 1;
    const QLTextRange word = wordAtPoint(shape, point);
    if (word == QLTextRange{0, 0})
        return 0;
    if (isGap(shape, word))
        return 1;
    if (punctuation)
        return std::nullopt;
    return 0;
}

}  // namespace QLClozeDropRules
