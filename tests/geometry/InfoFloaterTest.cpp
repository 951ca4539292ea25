/*
 * Checks the number text a floater shows and where it lands beside a point. Expected numbers are
 * written the English way and passed through a helper that swaps in the separators of the default
 * locale, so the tests hold under different regional settings. Positions are compared by the
 * bottom-left corner, which stays fixed while the text changes width.
 */
#include "geometry/QLInfoFloater.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// An English-written number as the user's locale writes it (German: "1.234,5").
QString inUserLocale(QString english)
{
    const QLocale locale;
    for (QChar& character : english) {
        if (character == QLatin1Char(','))
            character = locale.groupSeparator().front();
        else if (character == QLatin1Char('.'))
            character = locale.decimalPoint().front();
    }
    return english;
}

}  // namespace

TEST(InfoFloaterTest, ShowsZeroBesideThePoint)
{
    QWidget view;
    view.setGeometry(100, 200, 300, 300);
    QLInfoFloater floater;
    floater.positionNearPoint({10, 20}, &view);
    EXPECT_EQ(floater.text(), inUserLocale(QStringLiteral("0.000")));
    const QPoint point = view.mapToGlobal(QPoint(10, 20));
    EXPECT_EQ(floater.bottomLeft(), point + QPoint(1, -4));
    EXPECT_EQ(floater.geometry().bottomLeft(), point + QPoint(1, -4));
    EXPECT_FALSE(floater.isVisible());
}

TEST(InfoFloaterTest, AWiderNumberGrowsItInPlace)
{
    QLInfoFloater floater;
    floater.positionNearPoint({50, 50}, nullptr);
    const QRect before = floater.geometry();
    // A float holds 1234567.5 exactly, so the three decimals come out as .500.
    floater.setFloatValue(1234567.5f);
    EXPECT_EQ(floater.text(), inUserLocale(QStringLiteral("1,234,567.500")));
    EXPECT_GT(floater.geometry().width(), before.width());
    EXPECT_EQ(floater.geometry().bottomLeft(), before.bottomLeft());
}

TEST(InfoFloaterTest, FormatsApplyToNumbersOnly)
{
    QLInfoFloater floater;
    floater.setFormat(QStringLiteral("0.0"));
    floater.setFloatValue(1234.56f);
    EXPECT_EQ(floater.text(), inUserLocale(QStringLiteral("1234.6")));
    floater.setStringValue(QStringLiteral("12.34567 cm"));
    EXPECT_EQ(floater.text(), QStringLiteral("12.34567 cm"));
    // A positive vertical offset moves up the screen: (5, 5) from the origin puts the corner at y
    // = -5.
    floater.setWindowOffset({5, 5});
    floater.positionNearPoint({0, 0}, nullptr);
    EXPECT_EQ(floater.bottomLeft(), QPoint(5, -5));
}
