/*
 * Checks that the list of font families has no duplicates or foundry suffixes and still covers
 * each family Qt reports.
 */
#include "platform/gui/FontFamilies.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSet>

TEST(FontFamilies, EveryInstalledFamilyOnceWithoutItsFoundry)
{
    const QStringList families = platform::fontFamilies();
    EXPECT_EQ(QSet<QString>(families.begin(), families.end()).size(), families.size());
    for (const QString& family : families)
        EXPECT_FALSE(family.endsWith(QLatin1Char(']'))) << family.toStdString();
    for (QString installed : QFontDatabase::families()) {
        // Cuts "Name [Foundry]" down to "Name"; a name without " [" stays whole.
        installed = installed.section(QStringLiteral(" ["), 0, 0);
        EXPECT_TRUE(families.contains(installed)) << installed.toStdString();
    }
}
