/*
 * Checks the tools that registerStandardTools sets up: each name looked up through QLCanvasTool
 * must give a tool whose prototype has the expected type number, fill ability and class.
 * Registration has to come before the lookups, and repeating it must keep the tools already there.
 */
#include "canvas/QLCanvasTool.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "factory/QLElementFactory.h"
#include "factory/QLStandardTools.h"

#include <gtest/gtest.h>

TEST(StandardTools, EveryToolHasItsPrototype)
{
    registerStandardTools();
    struct Case {
        const char* name;
        int elementType;
        bool fillable;
        // Whether the prototype is a QLDrawablePath. The callout and the two angled lines are
        // neither fillable nor of that class.
        bool path;
    };
    const Case cases[] = {
        {"Rect", 15, true, false},       {"Oval", 16, true, false},
        {"Trapezium", 18, true, false},  {"Triangle", 19, true, false},
        {"Pentagon", 20, true, false},   {"Hexagon", 21, true, false},
        {"Octagon", 22, true, false},    {"Cross", 17, true, false},
        {"Line", 1, false, true},        {"ArrowAtStart", 2, false, true},
        {"ArrowAtEnd", 3, false, true},  {"DottedLine", 4, false, true},
        {"DottedLineWithStartArrow", 5, false, true}, {"DottedLineWithEndArrow", 6, false, true},
        {"Star", 23, true, false},       {"Callout", 9, false, false},
        {"Right Angled Line", 7, false, false}, {"Elbow", 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tool = QLCanvasTool::canvasToolWithName(c.name);
        ASSERT_TRUE(tool);
        const QLDrawableElement* prototype = tool->prototype();
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->elementType(), c.elementType);
        EXPECT_EQ(prototype->canFillPath(), c.fillable);
        EXPECT_EQ(dynamic_cast<const QLDrawablePath*>(prototype) != nullptr, c.path);
    }
    const auto* rect = dynamic_cast<const QLDrawableShape*>(QLCanvasTool::canvasToolWithName("Rect")->prototype());
    // The prototype's outline must equal the factory's shared rectangle, not merely have the same
    // type number.
    EXPECT_EQ(rect->canonicalPath(), QLElementFactory::rect());
    EXPECT_NE(dynamic_cast<const QLDrawablePath*>(QLCanvasTool::canvasToolWithName("Freehand")->prototype()), nullptr);
    const QLDrawableElement* text = QLCanvasTool::canvasToolWithName("Text")->prototype();
    // Both text tools report type 25, so only the class and isAutoResizableText tell them apart.
    const QLDrawableElement* growing = QLCanvasTool::canvasToolWithName("TextAutoResize")->prototype();
    ASSERT_NE(dynamic_cast<const QLTextShape*>(text), nullptr);
    EXPECT_EQ(text->elementType(), 25);
    EXPECT_FALSE(text->isAutoResizableText());
    ASSERT_NE(dynamic_cast<const QLAutoResizableTextShape*>(growing), nullptr);
    EXPECT_EQ(growing->elementType(), 25);
    // Kept to compare identity: registering again must return this same tool, not an equal new
    // one.
    const auto first = QLCanvasTool::canvasToolWithName("Rect");
    registerStandardTools();
    EXPECT_EQ(QLCanvasTool::canvasToolWithName("Rect"), first);
}
