/*
 * Checks how styles, links and line breaks are attached to ranges of a text, and in what order
 * they are kept. A call with a range appends a property to the text's array, which the tests fetch
 * with IWB_TextGetProperties and read by index; a style set from -1 to -1 goes to the text itself
 * and adds no property. Ranges count characters, and their end is exclusive. The array keeps the
 * order of the calls until IWBP_ArraySort runs with IWBP_PropertyComparer, so a test of the sorted
 * order must sort first.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"

#include <gmock/gmock.h>

namespace {

// A text of five characters, the third one encoded in two bytes.
IWBHandle fiveCharacters(bool area = true)
{
    // The literal is split because a hex escape swallows every hex digit that follows, and c and d
    // are hex digits. The text has six bytes but five characters, so an end of 6 tells the two
    // counts apart.
    IWBHandle string = IWB_StringFromUTF8("ab\xC3\xA9" "cd");
    return area ? IWB_TextAreaCreate(string) : IWB_TextBoxCreate(string);
}

int styleRange(IWBHandle text, int start, int end)
{
    // Hands on the result of IWB_TextSetStyle, 0 on success; some callers ignore it and judge by
    // the resulting array.
    return IWB_TextSetStyle(text, start, end, 0, IWBColourRed, 0, 0, 0, 0, 0);
}

// Pairs the start of a property with its end, since IWB_TextPropertyGetLength answers the end of
// the range: a style from 1 to 3 gives (1, 3).
std::vector<std::pair<int, int>> rangesOf(IWBHandle text)
{
    std::vector<std::pair<int, int>> ranges;
    IWBHandle properties = IWB_TextGetProperties(text);
    for (int index = 0; index < IWB_ArrayGetCount(properties); ++index) {
        IWBHandle property = IWB_ArrayGetAtIndex(properties, index);
        ranges.emplace_back(IWB_TextPropertyGetStart(property), IWB_TextPropertyGetLength(property));
    }
    return ranges;
}

}  // namespace

TEST_F(IWBSessionTest, StyleRangesCountCharacters)
{
    struct Case {
        int start, end, expected;
    };
    // Empty ranges are accepted at both ends of the text, at 0 and at 5. A start of -1 is refused
    // when the end isn't -1 too.
    const Case cases[] = {
        {0, 5, 0}, {0, 0, 0}, {5, 5, 0}, {2, 3, 0}, {0, 6, IWBErrorInvalidIndex},
        {2, 1, IWBErrorInvalidIndex}, {-1, 3, IWBErrorInvalidIndex}, {-1, 0, IWBErrorInvalidIndex},
    };
    IWBHandle text = fiveCharacters();
    for (const Case& check : cases)
        EXPECT_EQ(styleRange(text, check.start, check.end), check.expected) << check.start << "-" << check.end;
    // The four accepted rows left one property each, the refused ones none.
    EXPECT_EQ(IWB_ArrayGetCount(IWB_TextGetProperties(text)), 4);
    EXPECT_EQ(IWB_TextGetStyle(text), 0);
}

TEST_F(IWBSessionTest, TheWholeTextStyleColoursTheElement)
{
    IWBHandle text = fiveCharacters(false);
    IWBHandle font = IWB_FontCreate(IWB_StringFromUTF8("Arial"), 20, 0, 0, 0);
    // After the range come font, foreground, background, highlight, alignment, decoration and list
    // style. The foreground also becomes the element's colour.
    ASSERT_EQ(IWB_TextSetStyle(text, -1, -1, font, IWBColourGreen, IWBColourWhite, 0, 3, 2, 0), 0);
    IWBHandle style = IWB_TextGetStyle(text);
    EXPECT_EQ(IWB_ElementGetColour(text), IWBColourGreen);
    EXPECT_EQ(IWB_TextStyleGetFont(style), font);
    EXPECT_EQ(IWB_TextStyleGetBackgroundColour(style), IWBColourWhite);
    EXPECT_EQ(IWB_TextStyleGetHighlightColour(style), 0);
    EXPECT_EQ(IWB_TextStyleGetAlignment(style), 3);
    EXPECT_EQ(IWB_TextStyleGetDecoration(style), 2);
    EXPECT_EQ(IWB_TextGetTextListStyle(style), 0);
    EXPECT_EQ(IWB_TextGetProperties(text), 0);
}

TEST_F(IWBSessionTest, StyleArgumentsAreCheckedForEveryText)
{
    IWBHandle list = IWB_TextListStyleCreate(2, 2, 0);
    for (bool area : {true, false}) {
        IWBHandle text = fiveCharacters(area);
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, IWBColourRed, 0, 0, 0, 0, 0, 0), IWBErrorInvalidArguments);
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, 0, list, 0, 0, 0, 0, 0), IWBErrorInvalidArguments);
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, 0, 0, 0, 0, 0, 4, 0), IWBErrorInvalidArguments);
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, 0, 0, 0, 0, 5, 0, 0), IWBErrorInvalidArguments);
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, 0, 0, 0, 0, -1, 0, 0), IWBErrorInvalidArguments);
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, 0, 0, 0, 0, 0, 0, IWBColourRed), IWBErrorRefIncorrectType);
        // 4 and 3 are the highest alignment and decoration accepted; 5 and 4 were refused above.
        EXPECT_EQ(IWB_TextSetStyle(text, 0, 1, 0, 0, 0, 0, 4, 3, list), 0);
    }
    EXPECT_EQ(IWB_TextSetStyle(IWB_StringFromUTF8("x"), -1, -1, 0, 0, 0, 0, 0, 0, 0), IWBErrorRefIncorrectType);
}

TEST_F(IWBSessionTest, AutomaticOrderIsThePositionAfterAppending)
{
    IWBHandle text = fiveCharacters();
    styleRange(text, 0, 2);
    // The last argument fixes the order at 40. The property still takes up the second position, so
    // the link behind it gets 3.
    IWBP_TextSetStyle(text, IWB_StringFromUTF8("s1"), 1, 2, 0, 0, 0, 0, 0, 0, 0, 40);
    IWB_TextSetLink(text, 1, 3, IWB_StringFromUTF8("page2"), 1);
    IWB_TextAreaAddLineBreak(text, 4);
    IWBHandle properties = IWB_TextGetProperties(text);
    std::vector<int> orders;
    for (int index = 0; index < IWB_ArrayGetCount(properties); ++index)
        orders.push_back(static_cast<IWBTextPropertyRecord*>(IWBP_GetAddress(IWB_ArrayGetAtIndex(properties, index)))
                             ->order);
    EXPECT_THAT(orders, testing::ElementsAre(1, 40, 3, 3));  // a line break takes its 0-based position
}

TEST_F(IWBSessionTest, PropertiesSortByStartThenLongestFirst)
{
    IWBHandle text = fiveCharacters();
    styleRange(text, 0, 5);
    styleRange(text, 0, 2);
    ASSERT_EQ(IWB_TextAreaAddLineBreak(text, 2), 0);
    styleRange(text, 1, 3);
    styleRange(text, 2, 4);
    // Added as 0-5, 0-2, a break at 2, 1-3 and 2-4. The last two entries after sorting both start
    // at 2; the break also ends there, so it follows the longer style.
    ASSERT_EQ(IWBP_ArraySort(IWB_TextGetProperties(text), IWBP_PropertyComparer), 0);
    EXPECT_THAT(rangesOf(text), testing::ElementsAre(std::pair(0, 5), std::pair(0, 2), std::pair(1, 3),
                                                     std::pair(2, 4), std::pair(2, 2)));
}

TEST_F(IWBSessionTest, EqualRangesSortByOrder)
{
    IWBHandle text = fiveCharacters();
    // Red is added first but has order 7; sorting moves blue, with order 3, ahead of it.
    IWBP_TextSetStyle(text, 0, 1, 2, 0, IWBColourRed, 0, 0, 0, 0, 0, 7);
    IWBP_TextSetStyle(text, 0, 1, 2, 0, IWBColourBlue, 0, 0, 0, 0, 0, 3);
    IWBP_ArraySort(IWB_TextGetProperties(text), IWBP_PropertyComparer);
    IWBHandle first = IWB_ArrayGetAtIndex(IWB_TextGetProperties(text), 0);
    EXPECT_EQ(IWB_TextStyleGetForegroundColour(IWB_TextGetPropertyReference(first)), IWBColourBlue);
}

TEST_F(IWBSessionTest, LinkRanges)
{
    IWBHandle text = fiveCharacters();
    IWBHandle target = IWB_StringFromUTF8("http://example.org");
    // Unlike a style, a link can't cover the whole text by way of -1 and -1.
    EXPECT_EQ(IWB_TextSetLink(text, -1, -1, target, 2), IWBErrorInvalidIndex);
    EXPECT_EQ(IWB_TextSetLink(text, 0, 6, target, 2), IWBErrorInvalidIndex);
    EXPECT_EQ(IWB_TextSetLink(text, 0, 1, target, 3), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_TextSetLink(text, 0, 1, IWBColourRed, 1), IWBErrorInvalidArguments);
    ASSERT_EQ(IWB_TextSetLink(text, 3, 5, target, 2), 0);
    IWBHandle property = IWB_ArrayGetAtIndex(IWB_TextGetProperties(text), 0);
    EXPECT_EQ(IWB_TextGetPropertyType(property), IWBTextPropertyLink);
    IWBHandle link = IWB_TextGetPropertyReference(property);
    EXPECT_EQ(IWB_TextLinkGetURL(link), target);
    EXPECT_EQ(IWB_TextLinkGetType(link), 2);
    EXPECT_EQ(IWB_TextLinkGetType(property), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, LineBreaksBelongToTextAreas)
{
    IWBHandle area = fiveCharacters();
    EXPECT_EQ(IWB_TextAreaAddLineBreak(fiveCharacters(false), 1), IWBErrorRefIncorrectType);
    EXPECT_EQ(IWB_TextAreaAddLineBreak(area, 6), IWBErrorInvalidIndex);
    EXPECT_EQ(IWB_TextAreaAddLineBreak(area, -1), IWBErrorInvalidIndex);
    // Position 5 lies behind the last character and is still accepted. Start and end are both 5,
    // and a break has no object to refer to, so its reference is 0.
    ASSERT_EQ(IWB_TextAreaAddLineBreak(area, 5), 0);
    IWBHandle property = IWB_ArrayGetAtIndex(IWB_TextGetProperties(area), 0);
    EXPECT_EQ(IWB_TextGetPropertyType(property), IWBTextPropertyLineBreak);
    EXPECT_EQ(IWB_TextPropertyGetStart(property), 5);
    EXPECT_EQ(IWB_TextPropertyGetLength(property), 5);
    EXPECT_EQ(IWB_TextGetPropertyReference(property), 0);
}

TEST_F(IWBSessionTest, APropertyReportsItsEndAsLength)
{
    IWBHandle text = IWB_TextAreaCreate(IWB_StringFromUTF8("0123456789"));
    ASSERT_EQ(styleRange(text, 3, 7), 0);
    IWBHandle property = IWB_ArrayGetAtIndex(IWB_TextGetProperties(text), 0);
    EXPECT_EQ(IWB_TextPropertyGetStart(property), 3);
    // A range from 3 to 7 answers 7, not 4; subtract the start to get the number of characters.
    EXPECT_EQ(IWB_TextPropertyGetLength(property), 7);
    EXPECT_EQ(IWB_TextGetPropertyType(property), IWBTextPropertyStyle);
}
