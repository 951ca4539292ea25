/*
 * Checks that numeric tool tags become tokens which carry a name and keep their tag, and that
 * those names lead on to canvas tools. One table of expected rows feeds both the naming test and
 * the canvas lookup, so changing a row affects both. The last test installs the factory as the
 * canvas's name service, resolves names through that shared pointer and clears it again.
 */
#include "canvas/QLCanvasTool.h"
#include "factory/QLStandardTools.h"
#include "toolbars/QLTokenFactory.h"
#include "toolbars/QLToolTags.h"

#include <gtest/gtest.h>

namespace {

struct TokenRow {
    int tag;
    const char* name;
};

// Names are not unique: the nine tags from 2002 to 2010 all give Freehand. Comparison is exact,
// down to the spaces in "Right Angled Line".
const TokenRow kRows[] = {
    {50, "SelectTool"},      {2002, "Freehand"},    {2003, "Freehand"},     {2004, "Freehand"},
    {2005, "Freehand"},      {2006, "Freehand"},    {2007, "Freehand"},     {2008, "Freehand"},
    {2009, "Freehand"},      {2010, "Freehand"},    {2041, "Star"},         {2042, "Hexagon"},
    {2043, "Octagon"},       {2044, "Oval"},        {2045, "Cross"},        {2046, "Pentagon"},
    {2047, "Rect"},          {2048, "Trapezium"},   {2049, "Triangle"},     {2061, "Line"},
    {2062, "ArrowAtStart"},  {2063, "ArrowAtEnd"},  {2064, "DottedLine"},   {2065, "DottedLineWithStartArrow"},
    {2066, "DottedLineWithEndArrow"}, {2067, "Elbow"}, {2068, "Right Angled Line"}, {2069, "Callout"},
    {3002, "Text"},          {3003, "TextAutoResize"},
};

const QLShapeTokensFactory& factory()
{
    return QLTokenFactory::sharedInstance().shapeTokenFactory();
}

TEST(Tokens, EveryRowGivesItsNameAndKeepsItsTag)
{
    for (const TokenRow& row : kRows) {
        const auto token = factory().tokenForIdentifier(row.tag);
        EXPECT_EQ(token->name(), QString::fromLatin1(row.name)) << row.tag;
        EXPECT_EQ(token->tag(), row.tag);
        EXPECT_TRUE(token->properties().isEmpty());
    }
}

TEST(Tokens, BlackPenAndEraserShareTheNameTheirTagsTellApart)
{
    const auto pen = factory().tokenForIdentifier(kBlackPenTag);
    const auto eraser = factory().tokenForIdentifier(kEraserTag);
    EXPECT_EQ(pen->name(), QStringLiteral("Freehand"));
    EXPECT_EQ(eraser->name(), QStringLiteral("Freehand"));
    // Literal numbers are used here so that renumbering the constants would fail the test.
    EXPECT_EQ(pen->tag(), 2002);
    EXPECT_EQ(eraser->tag(), 2010);
}

TEST(Tokens, TagsOutsideTheTableGiveTheEmptyNameNeverNull)
{
    // Several of these sit right at the edges of the table's runs: 2001 and 2011 around the pens,
    // 2050 after the shapes, 2070 after the lines. An unknown tag still gets a token that keeps
    // the tag.
    for (const int tag : {3001, 0, -1, 2001, 2011, 2050, 2070, 3004, 1001}) {
        const auto token = factory().tokenForIdentifier(tag);
        ASSERT_NE(token, nullptr);
        EXPECT_TRUE(token->name().isEmpty()) << tag;
        EXPECT_EQ(token->tag(), tag);
    }
}

TEST(Tokens, EachCallMakesADistinctToken)
{
    const auto first = factory().tokenForIdentifier(2044);
    const auto second = factory().tokenForIdentifier(2044);
    // Both tokens are still held at this point, so the second cannot have reused the first one's
    // address.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->name(), second->name());
    EXPECT_EQ(first->tag(), second->tag());
}

TEST(Tokens, EveryShapeLineAndPenNameNamesAStandardCanvasTool)
{
    // Lookup by name finds registered tools, so registration has to come first.
    registerStandardTools();
    for (const TokenRow& row : kRows) {
        // The text tools are registered by the text objects' own subsystem.
        if (row.tag == kTextBoxTag || row.tag == kAutoResizingTextTag)
            continue;
        const QString name = QString::fromLatin1(row.name);
        // The select tool has a token name but no canvas tool behind it, so null is the expected
        // answer.
        if (name == QLatin1String("SelectTool"))
            EXPECT_EQ(QLCanvasTool::canvasToolWithName(name), nullptr);
        else
            EXPECT_NE(QLCanvasTool::canvasToolWithName(name), nullptr) << row.tag;
    }
    EXPECT_EQ(QLCanvasTool::canvasToolWithName(factory().tokenForIdentifier(3001)->name()), nullptr);
}

TEST(Tokens, TheSharedFactoryIsTheCanvasToolNameService)
{
    QLTokenFactory::registerWithCanvas();
    ASSERT_EQ(QLShapeTokenNames::shared(), &QLTokenFactory::sharedInstance());
    EXPECT_EQ(QLShapeTokenNames::shared()->toolNameForIdentifier(2047), QStringLiteral("Rect"));
    // The largest unsigned 32-bit value has the same bits as -1 and, like other unknown tags,
    // gives an empty name.
    EXPECT_TRUE(QLShapeTokenNames::shared()->toolNameForIdentifier(0xFFFFFFFFu).isEmpty());
    // The service pointer is global to the process; clearing it keeps this factory from showing up
    // in later tests.
    QLShapeTokenNames::setShared(nullptr);
}

}  // namespace
