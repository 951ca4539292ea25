/*
 * Checks that PackedPointList gives back exactly the doubles it was given, whichever way it stores
 * them. Lists makes the same changes to a packed list and to a plain list of doubles, and the
 * table test compares the two bit by bit. Each case also says whether the list should still be
 * packed: here that holds while the points fit in floats and no more than one transform came after
 * them.
 */
#include "platform/gui/PackedPointList.h"

#include <QTransform>

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>

namespace {

using platform::PackedPointList;

// Bit for bit, so that -0 and 0 differ.
void expectSame(QPointF actual, QPointF expected)
{
    EXPECT_EQ(std::bit_cast<quint64>(actual.x()), std::bit_cast<quint64>(expected.x())) << actual.x() << " " << expected.x();
    EXPECT_EQ(std::bit_cast<quint64>(actual.y()), std::bit_cast<quint64>(expected.y())) << actual.y() << " " << expected.y();
}

// The same changes made to the packed list and to plain doubles.
struct Lists {
    PackedPointList packed;
    QList<QPointF> plain;

    void append(QPointF point)
    {
        packed.append(point);
        plain.append(point);
    }
    void set(qsizetype index, QPointF point)
    {
        packed.set(index, point);
        plain[index] = point;
    }
    void transform(const QTransform& transform)
    {
        packed.applyTransform(transform);
        // The plain list maps its points at once, in doubles. The packed list has to arrive at the
        // same bits, whenever it does its own mapping.
        for (QPointF& point : plain)
            point = transform.map(point);
    }
};

// Qt applies the left factor first, so the translation comes before the scale: (512.25, 80.5) goes
// to (0, 0) and (715.25, 231.5) to about (1, 1).
const QTransform kNormalise = QTransform::fromTranslate(-512.25, -80.5) * QTransform::fromScale(1 / 203.0, 1 / 151.0);

struct Case {
    const char* name;
    std::function<void(Lists&)> changes;
    // What isPacked should answer after the changes.
    bool packed;
};

TEST(PackedPointList, ReadsBackExactlyWhatWasGivenWithTheTransformsApplied)
{
    // A float literal widens to double without loss, so it can be stored as a float, while 0.1
    // would change when rounded to one. As floats, the smallest denormal double would become 0 and
    // 1e300 would overflow.
    const Case cases[] = {
        {"floats", [](Lists& l) { l.append({12.5f, 7.25f}); l.append({-0.0, 3e7f}); }, true},
        {"floats, then a transform",
         [](Lists& l) { l.append({512.3f, 80.7f}); l.append({600.1f, 99.9f}); l.transform(kNormalise); }, true},
        {"the identity changes nothing", [](Lists& l) { l.append({1.5f, 2}); l.transform(QTransform()); }, true},
        {"two transforms",
         [](Lists& l) {
             l.append({512.3f, 80.7f});
             l.transform(kNormalise);
             // The second transform ends the packing. One combined matrix could round differently
             // from mapping twice, which is what the plain list does.
             l.transform(QTransform().rotate(30));
         },
         false},
        {"a point after a transform",
         [](Lists& l) { l.append({512.3f, 80.7f}); l.transform(kNormalise); l.append({1, 2}); }, false},
        {"a double that is no float", [](Lists& l) { l.append({1, 2}); l.append({0.1, 2}); l.append({3, 4}); }, false},
        {"no float is that small or large",
         [](Lists& l) { l.append({std::numeric_limits<double>::denorm_min(), 1e300}); l.append({-0.0, 1}); }, false},
        {"a set double", [](Lists& l) { l.append({1, 2}); l.append({3, 4}); l.set(0, {0.1, 0.2}); }, false},
        {"a set float", [](Lists& l) { l.append({1, 2}); l.append({3, 4}); l.set(1, {5.5, 6}); }, true},
        {"a set float after a transform",
         [](Lists& l) { l.append({1, 2}); l.transform(kNormalise); l.set(0, {5.5, 6}); }, false},
        {"doubles then a transform",
         [](Lists& l) { l.append({0.1, 0.2}); l.append({3, 4}); l.transform(kNormalise); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists lists;
        c.changes(lists);
        EXPECT_EQ(lists.packed.isPacked(), c.packed);
        // Stops the test on a mismatch, because the loop reads both lists up to the plain list's
        // size.
        ASSERT_EQ(lists.packed.size(), lists.plain.size());
        for (qsizetype i = 0; i < lists.plain.size(); ++i)
            expectSame(lists.packed.at(i), lists.plain[i]);
    }
}

TEST(PackedPointListJoining, KeepsBothListsPointsAndPacksOnlyWhenBothAre)
{
    PackedPointList floats;
    floats.append({1.5, 2.5});
    PackedPointList moved;
    moved.append({512.3f, 80.7f});
    moved.applyTransform(kNormalise);

    PackedPointList joined = floats;
    joined.append(floats);
    EXPECT_TRUE(joined.isPacked());
    ASSERT_EQ(joined.size(), 2);
    expectSame(joined.at(1), QPointF(1.5, 2.5));

    // The moved list has a transform that the points already joined do not share, so the result
    // cannot stay packed, yet both lists' points must read back unchanged.
    joined.append(moved);
    EXPECT_FALSE(joined.isPacked());
    ASSERT_EQ(joined.size(), 3);
    expectSame(joined.at(0), QPointF(1.5, 2.5));
    expectSame(joined.at(2), kNormalise.map(QPointF(512.3f, 80.7f)));

    // Clearing also forgets that the list was unpacked: floats added afterwards are packed again.
    joined.clear();
    joined.append({1, 2});
    EXPECT_TRUE(joined.isPacked());
    EXPECT_EQ(joined.size(), 1);
}

}  // namespace
