/*
 * Checks how colours, strokes, fonts and list styles are made from plain values and read back
 * through their getters. Three of the tests walk a table: a row names the arguments and whether a
 * handle must come back, and an accepted row is then read back field by field. A result above zero
 * is a handle, which is how the tests tell success from an error code. Strokes and list styles
 * refer to colours by handle, so the kind of object behind a handle is checked as well.
 */
#include "IWBTestSession.h"

#include "iwb/IWBColour.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBTextStyle.h"

#include <cmath>

TEST_F(IWBSessionTest, ColourCreation)
{
    struct Case {
        int red, green, blue;
        float alpha;
        bool created;
    };
    // Channels run from 0 to 255. -100 or 300 passes when red, green and blue all hold it: -100,
    // -100, -100 is created while -100, 0, 0 is refused. Alpha runs from 0 to 1, with -100
    // accepted as well. NaN compares false with every number, so a check written as alpha < 0 ||
    // alpha > 1 would let the last row through.
    const Case cases[] = {
        {0, 128, 255, -100, true},   {-100, -100, -100, 0.5f, true}, {300, 300, 300, -100, true},
        {0, 0, 0, 0, true},          {0, 0, 0, 1, true},              {-100, 0, 0, -100, false},
        {300, 300, 0, -100, false},  {0, -100, 0, -100, false},       {256, 0, 0, -100, false},
        {0, 0, -1, -100, false},     {0, 0, 0, 1.5f, false},          {0, 0, 0, -0.1f, false},
        {0, 0, 0, NAN, false},
    };
    for (const Case& check : cases) {
        IWBHandle colour = IWB_ColourCreate(check.red, check.green, check.blue, check.alpha);
        EXPECT_EQ(colour > 0, check.created) << check.red << "," << check.green << "," << check.blue << " "
                                            << check.alpha;
        if (colour > 0) {
            EXPECT_EQ(IWB_ColourGetRed(colour), check.red);
            EXPECT_EQ(IWB_ColourGetGreen(colour), check.green);
            EXPECT_EQ(IWB_ColourGetBlue(colour), check.blue);
            EXPECT_FLOAT_EQ(IWB_ColourGetAlpha(colour), check.alpha);
        } else {
            EXPECT_EQ(colour, IWBErrorInvalidArguments);
        }
    }
}

TEST_F(IWBSessionTest, TheNoneColourIsNamed)
{
    // 300 in all three channels puts a string handle into the record's name, while 1, 2, 3 leaves
    // it 0.
    auto* none = static_cast<IWBColourRecord*>(IWBP_GetAddress(IWB_ColourCreate(300, 300, 300, -100)));
    EXPECT_EQ(textOf(none->name), "none");
    auto* plain = static_cast<IWBColourRecord*>(IWBP_GetAddress(IWB_ColourCreate(1, 2, 3, -100)));
    EXPECT_EQ(plain->name, 0);
    EXPECT_EQ(IWB_ColourGetRed(IWB_StringFromUTF8("red")), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, StrokeCreation)
{
    IWBHandle dashes = IWB_FloatArrayCreate();
    struct Case {
        IWBHandle colour;
        float width;
        int cap, join;
        IWBHandle dashes;
        bool created;
    };
    // Width may be 0 or -100 but not -1, and cap and join end at 4. A refused row breaks one
    // argument at a time, so a failure points at one check.
    const Case cases[] = {
        {IWBColourRed, 2, 1, 2, dashes, true}, {0, -100, 0, 0, 0, true},  {0, 0, 4, 4, 0, true},
        {0, 2, 5, 0, 0, false},                {0, 2, 0, 5, 0, false},    {0, -1, 0, 0, 0, false},
        {dashes, 2, 0, 0, 0, false},           {0, 2, 0, 0, IWBColourRed, false}, {0, NAN, 0, 0, 0, false},
    };
    for (const Case& check : cases) {
        IWBHandle stroke = IWB_StrokeCreate(check.colour, check.width, check.cap, check.join, check.dashes);
        EXPECT_EQ(stroke > 0, check.created) << check.width << " " << check.cap << " " << check.join;
        if (stroke > 0) {
            EXPECT_EQ(IWB_StrokeGetColour(stroke), check.colour);
            EXPECT_FLOAT_EQ(IWB_StrokeGetWidth(stroke), check.width);
            EXPECT_EQ(IWB_StrokeGetLineCap(stroke), check.cap);
            EXPECT_EQ(IWB_StrokeGetLineJoin(stroke), check.join);
            EXPECT_EQ(IWB_StrokeGetDashes(stroke), check.dashes);
        }
    }
    // The getter returns a float, so its error code arrives as one too.
    EXPECT_FLOAT_EQ(IWB_StrokeGetWidth(dashes), -21.0f);
}

TEST_F(IWBSessionTest, FontCreation)
{
    IWBHandle family = IWB_StringFromUTF8("Arial");
    struct Case {
        IWBHandle family;
        float size;
        int style, weight, stretch;
        bool created;
    };
    // Weight stops at 14 and stretch at 12, so 15 and 13 are the first values refused.
    const Case cases[] = {
        {family, 12, 2, 14, 12, true}, {0, -100, 0, 0, 0, true},  {0, -5, 0, 0, 0, false},
        {0, 12, 5, 0, 0, false},       {0, 12, 0, 15, 0, false},  {0, 12, 0, 0, 13, false},
        {IWBColourRed, 12, 0, 0, 0, false},
    };
    for (const Case& check : cases) {
        IWBHandle font = IWB_FontCreate(check.family, check.size, check.style, check.weight, check.stretch);
        EXPECT_EQ(font > 0, check.created) << check.size << " " << check.style << " " << check.weight;
        if (font > 0) {
            EXPECT_EQ(IWB_FontGetName(font), check.family);
            EXPECT_FLOAT_EQ(IWB_FontGetSize(font), check.size);
            EXPECT_EQ(IWB_FontGetStyle(font), check.style);
            EXPECT_EQ(IWB_FontGetWeight(font), check.weight);
            EXPECT_EQ(IWB_FontGetStretch(font), check.stretch);
        }
    }
}

TEST_F(IWBSessionTest, ListStyleCreation)
{
    IWBHandle list = IWB_TextListStyleCreate(2, 21, IWBColourBlue);
    ASSERT_GT(list, 0);
    EXPECT_EQ(IWB_TextListStyleGetType(list), 2);
    EXPECT_EQ(IWB_TextListStyleGetStyleType(list), 21);
    EXPECT_EQ(IWB_TextListStyleGetColour(list), IWBColourBlue);
    // One past the accepted 2 and 21, then a list style where a colour handle belongs.
    EXPECT_EQ(IWB_TextListStyleCreate(3, 0, 0), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_TextListStyleCreate(0, 22, 0), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_TextListStyleCreate(0, 0, list), IWBErrorInvalidArguments);
}
