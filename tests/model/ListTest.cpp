/*
 * Checks QLList on strings, ints and element pointers, mostly at its edges: indices outside the
 * list, null or self arguments, and a missing compare function. A test fills a list in order with
 * fill, calls one or more list methods and compares a copy made by items, so both contents and
 * order count. The two case-insensitive functions are handed to the list as its compare function,
 * one as an order and one as an equality.
 */
#include "ModelTestSupport.h"

#include "model/QLList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> items(const QLList<std::string>& list)
{
    return {list.begin(), list.end()};
}

void fill(QLList<std::string>& list, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        list.AddElement(text);
}

bool caseInsensitiveBefore(const std::string& a, const std::string& b)
{
    auto lower = [](std::string s) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold.
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(a) < lower(b);
}

// Two texts are equal when neither comes before the other, so "a" equals "A" and this can't
// disagree with the order used for sorting.
bool caseInsensitiveEqual(const std::string& a, const std::string& b)
{
    return !caseInsensitiveBefore(a, b) && !caseInsensitiveBefore(b, a);
}

struct IndexCase {
    int index;
    std::vector<std::string> after;
};

}  // namespace

TEST(List, ElementAtIndexOutsideGivesTheEmptyValue)
{
    QLList<std::string> texts;
    fill(texts, {"a", "b"});
    EXPECT_EQ(texts.ElementAtIndex(1), "b");
    EXPECT_EQ(texts.ElementAtIndex(2), "");
    EXPECT_EQ(texts.ElementAtIndex(-1), "");
    QLList<int> numbers;
    EXPECT_EQ(numbers.ElementAtIndex(0), 0);
    QLList<QLElement*> elements;
    EXPECT_EQ(elements.ElementAtIndex(0), nullptr);
}

TEST(List, InsertElementAtIndex)
{
    // With two elements, index 2 equals the count and appends; 3, 4 and -1 leave the list as it
    // was.
    const IndexCase cases[] = {
        {0, {"x", "a", "b"}}, {1, {"a", "x", "b"}}, {2, {"a", "b", "x"}},
        {3, {"a", "b"}},      {4, {"a", "b"}},      {-1, {"a", "b"}},
    };
    for (const IndexCase& c : cases) {
        QLList<std::string> list;
        fill(list, {"a", "b"});
        list.InsertElementAtIndex("x", c.index);
        EXPECT_EQ(items(list), c.after) << "index " << c.index;
    }
}

TEST(List, SwapElementsWithIndices)
{
    QLList<std::string> list;
    fill(list, {"a", "b", "c"});
    list.SwapElementsWithIndices(0, 2);
    EXPECT_EQ(items(list), (std::vector<std::string>{"c", "b", "a"}));
    // One index outside the list is enough to make the swap do nothing, even when the other is
    // valid.
    list.SwapElementsWithIndices(1, 3);
    list.SwapElementsWithIndices(-1, 0);
    EXPECT_EQ(items(list), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(List, DeleteElementRemovesTheFirstEqualOnly)
{
    QLList<std::string> list;
    fill(list, {"a", "b", "a"});
    list.DeleteElement("a");
    EXPECT_EQ(items(list), (std::vector<std::string>{"b", "a"}));
    list.DeleteElement("z");
    EXPECT_EQ(list.Count(), 2);
}

TEST(List, AddElementsAppendsTheOtherListUnchanged)
{
    QLList<std::string> list;
    fill(list, {"a"});
    QLList<std::string> other;
    fill(other, {"b", "c"});
    list.AddElements(&other);
    list.AddElements(nullptr);
    EXPECT_EQ(items(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(items(other), (std::vector<std::string>{"b", "c"}));
    // Adding a list to itself must stop at the count it had at the start: 3 + 3 = 6. A loop that
    // followed the growing end would not finish.
    list.AddElements(&list);
    EXPECT_EQ(list.Count(), 6);
}

TEST(List, InserAtProperLocation)
{
    QLList<std::string> list;
    EXPECT_EQ(list.InserAtProperLocation("q"), 0);  // no function: appends
    // The result is 0 again although "a" lands at index 1, so without a compare function the
    // result is not the position.
    EXPECT_EQ(list.InserAtProperLocation("a"), 0);
    EXPECT_EQ(items(list), (std::vector<std::string>{"q", "a"}));

    QLList<std::string> sorted;
    sorted.setCompareFunction(caseInsensitiveBefore);
    EXPECT_EQ(sorted.InserAtProperLocation("m"), 0);
    EXPECT_EQ(sorted.InserAtProperLocation("z"), 1);
    EXPECT_EQ(sorted.InserAtProperLocation("a"), 0);
    EXPECT_EQ(sorted.InserAtProperLocation("M"), 2);  // after the equal one
    EXPECT_EQ(items(sorted), (std::vector<std::string>{"a", "m", "M", "z"}));
}

TEST(List, SortAndRemoveDuplicates)
{
    QLList<std::string> list;
    fill(list, {"a", "b", "A"});
    list.Sort();
    list.RemoveDuplicates();
    EXPECT_EQ(items(list), (std::vector<std::string>{"a", "b", "A"}));  // no function

    // One function slot serves both methods: RemoveDuplicates reads it as equality and Sort as
    // "comes before", so it has to be switched between the calls.
    list.setCompareFunction(caseInsensitiveEqual);
    list.RemoveDuplicates();
    EXPECT_EQ(list.Count(), 3);  // not adjacent
    list.setCompareFunction(caseInsensitiveBefore);
    list.Sort();
    list.setCompareFunction(caseInsensitiveEqual);
    list.RemoveDuplicates();
    ASSERT_EQ(list.Count(), 2);
    // Either "a" or "A" may be the one that stays, hence the comparison without case.
    EXPECT_TRUE(caseInsensitiveEqual(list.ElementAtIndex(0), "a"));
    EXPECT_EQ(list.ElementAtIndex(1), "b");
}

TEST(List, SortSurvivesACompareFunctionThatIsNoOrder)
{
    QLList<int> list;
    for (int n = 0; n < 100; ++n)
        list.AddElement(n % 7);
    // A function that is true for equal values breaks the strict weak ordering std::sort relies
    // on, so only the count is checked, not the order.
    list.setCompareFunction([](const int&, const int&) { return true; });
    list.Sort();
    EXPECT_EQ(list.Count(), 100);
}

TEST(List, DestroyingAListLeavesItsElements)
{
    // The element is on the stack and outlives the list, so a list that deleted its pointers would
    // break here.
    modeltest::ProbeElement element;
    {
        QLList<QLElement*> list;
        list.AddElement(&element);
        list.DeleteElement(&element);
        list.AddElement(&element);
    }
    EXPECT_EQ(element.name(), "Circle");
}
