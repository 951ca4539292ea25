/*
 * Maps a tool tag to the name its canvas tool is registered under, and wraps the two in a token.
 * The lookup scans a constant table of inclusive tag ranges. The static name lookup can be used
 * alone; building a token goes through it, so the two can't disagree about a name.
 */
#include "toolbars/QLShapeTokensFactory.h"

#include "toolbars/QLToolTags.h"

#include <QLatin1StringView>

namespace {

// Both ends are inclusive. A row for a single tool repeats its tag, while the pens up to the
// eraser share the "Freehand" row, so the tag values between kBlackPenTag and kEraserTag must stay
// contiguous and free of other tools.
struct TokenRow {
    int firstTag;
    int lastTag;
    const char* name;
};

// The names under which the canvas registers its tools; they differ from the toolbar's
// labels for the circle, the square and the parallelogram.
constexpr TokenRow kTokenTable[] = {
    {kSelectToolTag, kSelectToolTag, "SelectTool"},
    {kBlackPenTag, kEraserTag, "Freehand"},
    {kStarTag, kStarTag, "Star"},
    {kHexagonTag, kHexagonTag, "Hexagon"},
    {kOctagonTag, kOctagonTag, "Octagon"},
    {kCircleTag, kCircleTag, "Oval"},
    {kCrossTag, kCrossTag, "Cross"},
    {kPentagonTag, kPentagonTag, "Pentagon"},
    {kSquareTag, kSquareTag, "Rect"},
    {kParallelogramTag, kParallelogramTag, "Trapezium"},
    {kTriangleTag, kTriangleTag, "Triangle"},
    {kLineTag, kLineTag, "Line"},
    {kArrowAtStartTag, kArrowAtStartTag, "ArrowAtStart"},
    {kArrowAtEndTag, kArrowAtEndTag, "ArrowAtEnd"},
    {kDottedLineTag, kDottedLineTag, "DottedLine"},
    {kDottedLineWithStartArrowTag, kDottedLineWithStartArrowTag, "DottedLineWithStartArrow"},
    {kDottedLineWithEndArrowTag, kDottedLineWithEndArrowTag, "DottedLineWithEndArrow"},
    {kElbowConnectorTag, kElbowConnectorTag, "Elbow"},
    {kRightAngleConnectorTag, kRightAngleConnectorTag, "Right Angled Line"},
    {kCalloutLineTag, kCalloutLineTag, "Callout"},
    {kTextBoxTag, kTextBoxTag, "Text"},
    {kAutoResizingTextTag, kAutoResizingTextTag, "TextAutoResize"},
};

}  // namespace

QString QLShapeTokensFactory::tokenNameForIdentifier(int tag)
{
    for (const TokenRow& row : kTokenTable) {
        // The first matching row wins, so ranges must not overlap.
        if (tag >= row.firstTag && tag <= row.lastTag)
            return QLatin1StringView(row.name);
    }
    return QLatin1StringView("");
}

std::unique_ptr<QLToken> QLShapeTokensFactory::tokenForIdentifier(int tag) const
{
    // The caller owns the token, and an unknown tag still yields one that carries the tag.
    auto token = std::make_unique<QLToken>();
    token->setName(tokenNameForIdentifier(tag));
    token->setTag(tag);
    return token;
}
