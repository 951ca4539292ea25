/*
 * Checks a context menu item as a plain holder of values: its defaults, the fixed size of its
 * icon, and a group that keeps its children and their actions.
 */
#include "canvas/QLContextItem.h"

#include <gtest/gtest.h>

namespace {

TEST(ContextItem, AFreshItemIsADisabledTopLevelCommandWithNothingSet)
{
    QLContextItem item;
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(item.isGroup());
    EXPECT_EQ(item.level(), 0);
    EXPECT_EQ(item.tag(), 0);
    EXPECT_TRUE(item.icon().isNull());
    EXPECT_TRUE(item.title().isNull());
    EXPECT_FALSE(item.invocation());
    EXPECT_TRUE(item.elements().empty());
    item.setEnabled(true);
    EXPECT_TRUE(item.enabled());
}

TEST(ContextItem, AnIconIsKeptAsA32By32RenditionAndNilClearsIt)
{
    QImage big(64, 64, QImage::Format_ARGB32);
    big.fill(Qt::red);
    QLContextItem item;
    item.setIcon(big);
    ASSERT_EQ(item.icon().size(), QSize(32, 32));
    // The cache key identifies the image data, so a different key shows that the item holds a
    // rendition of its own.
    EXPECT_NE(item.icon().cacheKey(), big.cacheKey());
    EXPECT_EQ(item.icon().pixelColor(16, 16), QColor(Qt::red));
    const qint64 stored = item.icon().cacheKey();
    // An icon that already has the right size is kept as it is. The same key shows that it wasn't
    // rendered again.
    item.setIcon(item.icon());
    EXPECT_EQ(item.icon().cacheKey(), stored);
    item.setIcon(QImage());
    EXPECT_TRUE(item.icon().isNull());
}

TEST(ContextItem, AGroupHoldsItsChildrenAndAnActionRuns)
{
    auto child = std::make_shared<QLContextItem>();
    child->setLevel(1);
    int runs = 0;
    child->setInvocation([&runs] { ++runs; });
    QLContextItem group;
    group.setIsGroup(true);
    group.setTag(3059);
    group.setElements({child});
    ASSERT_EQ(group.elements().size(), 1u);
    // The first pair of parentheses fetches the stored function and the second runs it.
    group.elements().front()->invocation()();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(group.tag(), 3059);
}

}  // namespace
