#include <QTransform>

#include <gtest/gtest.h>

namespace {

// Appending b to a applies a first, then b: a * b; prepending applies b first: b * a.
// Qt's translate, scale and rotate act first, before what the transform already does.
struct OrderCase {
    const char* name;
    QTransform a;
    QTransform b;
    QPointF point;
    QPointF appended;
    QPointF prepended;
};

class TransformOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(TransformOrderTest, AppendIsAThenB)
{
    const OrderCase& c = GetParam();
    const QPointF appended = (c.a * c.b).map(c.point);
    const QPointF prepended = (c.b * c.a).map(c.point);
    EXPECT_NEAR(appended.x(), c.appended.x(), 1e-9) << c.name;
    EXPECT_NEAR(appended.y(), c.appended.y(), 1e-9) << c.name;
    EXPECT_NEAR(prepended.x(), c.prepended.x(), 1e-9) << c.name;
    EXPECT_NEAR(prepended.y(), c.prepended.y(), 1e-9) << c.name;
    EXPECT_EQ(c.b.map(c.a.map(c.point)), appended) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformOrderTest,
    testing::Values(OrderCase{"translate then scale", QTransform::fromTranslate(10, 0), QTransform::fromScale(2, 3),
                              {1, 1}, {22, 3}, {12, 3}},
                    OrderCase{"scale then rotate a quarter", QTransform::fromScale(2, 1), QTransform().rotate(90),
                              {1, 0}, {0, 2}, {0, 1}},
                    OrderCase{"rotate then translate", QTransform().rotate(90), QTransform::fromTranslate(5, 0),
                              {1, 0}, {5, 1}, {0, 6}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::to_string(info.index); });

TEST(TransformOrder, QtStepsActBeforeTheTransform)
{
    QTransform t = QTransform::fromTranslate(100, 0);
    t.scale(2, 2);
    EXPECT_EQ(t, QTransform::fromScale(2, 2) * QTransform::fromTranslate(100, 0));
    EXPECT_EQ(t.map(QPointF(1, 1)), QPointF(102, 2));
    QTransform r;
    r.rotate(90);
    // (1, 0) turns towards +y: clockwise on a page whose y grows downwards.
    EXPECT_NEAR(r.map(QPointF(1, 0)).y(), 1.0, 1e-12);
}

}  // namespace
