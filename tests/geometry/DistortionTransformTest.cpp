/*
 * Tests a transform that maps points of a rectangle into an envelope of four corners, blending
 * bilinearly between them. The corners go round in order: (0, 0), (width, 0), (width, height), (0,
 * height). Single points come first, then bounds and whole paths, and last what a copy and a keyed
 * archive keep.
 */
#include "geometry/QLDistortionTransform.h"
#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/BezierPath.h"

#include <QCborArray>
#include <QCborMap>

#include <gtest/gtest.h>

namespace {

// Writing and reading go through the same registry, so both sides use one name for the class.
platform::ArchiveRegistry registry()
{
    platform::ArchiveRegistry r;
    r.addClass<QLDistortionTransform>(QStringLiteral("QLDistortionTransform"));
    return r;
}

TEST(DistortionTransform, TheInitialRectMapsOntoItself)
{
    const QLDistortionTransform t(QRectF(0, 0, 100, 50));
    EXPECT_EQ(t.transformPoint(QPointF(25, 10), QRectF(0, 0, 100, 50)), QPointF(25, 10));
}

TEST(DistortionTransform, AMovedCornerBlendsBilinearly)
{
    QLDistortionTransform t(QRectF(0, 0, 100, 50));
    auto corners = t.envelopePoints();
    corners[2] = QPointF(150, 100);
    t.setEnvelopePoints(corners);
    const QRectF r(0, 0, 100, 50);
    EXPECT_EQ(t.transformPoint(QPointF(100, 50), r), QPointF(150, 100));
    // In the middle each corner weighs 1/4: x = (0 + 100 + 150 + 0) / 4 = 62.5 and y = (0 + 0 +
    // 100 + 50) / 4 = 37.5.
    const QPointF centre = t.transformPoint(QPointF(50, 25), r);
    EXPECT_FLOAT_EQ(float(centre.x()), 62.5f);
    EXPECT_FLOAT_EQ(float(centre.y()), 37.5f);
}

TEST(DistortionTransform, ADegenerateRectMapsAlongItsOtherSide)
{
    const QLDistortionTransform t(QRectF(0, 0, 100, 50));
    // With a width of 0 the horizontal share would be 0 / 0. The vertical one is still 20 / 50 =
    // 0.4, which gives y = 20.
    const QPointF p = t.transformPoint(QPointF(0, 20), QRectF(0, 0, 0, 50));
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    EXPECT_EQ(p, QPointF(0, 20));
}

TEST(DistortionTransform, BoundsGrowTheCornersByOne)
{
    const QLDistortionTransform t({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});
    EXPECT_EQ(t.bounds(), QRectF(-1, -1, 12, 12));
}

TEST(DistortionTransform, PathsMapFromTheirControlPointBounds)
{
    QLDistortionTransform t(QRectF(0, 0, 1, 1));
    t.setEnvelopePoints({QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100)});
    platform::BezierPath path = platform::BezierPath::rect(QRectF(10, 10, 20, 20));
    path.setLineWidth(3);
    // The square's own bounds are the source rectangle, so its corners land on those of the
    // envelope.
    const platform::BezierPath mapped = t.transformBezierPath(path);
    EXPECT_EQ(mapped.bounds(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(mapped.lineWidth(), 3);
    // A move and three lines come before it, so the close is at index 4.
    EXPECT_EQ(mapped.elementAt(4).type, platform::BezierPath::ElementType::Close);
}

TEST(DistortionTransform, CopiesClearTheFlagArchivesKeepIt)
{
    QLDistortionTransform t(QRectF(0, 0, 10, 10));
    t.invert();
    EXPECT_FALSE(t.copy()->inverted());
    const platform::ArchiveRegistry classes = registry();
    const QByteArray data = platform::KeyedArchiver::archivedData(classes, t);
    const auto back = platform::KeyedUnarchiver::unarchiveObject<QLDistortionTransform>(classes, data);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->inverted());
    EXPECT_EQ(back->envelopePoints(), t.envelopePoints());

    namespace format = platform::archive_format;
    // Looks into the raw CBOR for the first archived object. Without the class key, what remains
    // are the keys the transform writes itself, so renaming one fails here even if writing and
    // reading still agree.
    const QCborMap object =
        QCborValue::fromCbor(data).toMap().value(format::objectsKey()).toArray().at(0).toMap();
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().toString() != format::classKey())
            keys.append(it.key().toString());
    // Sorting makes the comparison independent of the order in the map.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"inverted", "q0", "q1", "q2", "q3"}));
}

}  // namespace
