/*
 * Checks the panel's measurements, chiefly how it widens when the name of a recent lesson does not
 * fit. The names are built with the font metrics of the system font at size 12, so the tests do
 * not depend on which font is installed. A lesson is stored, updateHubMenu() applies it, and the
 * widths are compared with those taken before.
 */
#include "HubMenuTestSupport.h"

#include "hubmenu/QLHubMenuBackgrounds.h"
#include "hubmenu/QLHubMenuPrimaryListView.h"
#include "hubmenu/QLHubMenuResourceManager.h"

#include <QFontMetricsF>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace hubmenutest;

namespace {

// A file name exactly `width` wide in the system font of size 12, or just over it.
QString nameOfWidth(qreal width)
{
    // Adds one letter at a time while the longer name still fits, so one more letter is too wide.
    // A width below a single letter still returns that letter, which is why the caller checks the
    // result.
    const QFontMetricsF metrics(QLHubMenuResourceManager::systemFontOfSize(12));
    QString name = QStringLiteral("l");
    while (metrics.horizontalAdvance(name + QLatin1Char('l')) <= width)
        name += QLatin1Char('l');
    return name;
}

// The order is fixed so that the same index means the same part before and after.
std::vector<int> partWidths(const QLHubMenuViewController& c)
{
    return {c.primaryScrollView()->parentWidget()->width(), c.tabView()->width(), c.header()->width(),
            c.recentDocumentsScrollView()->width(), c.viewModesScrollView()->width(), c.thirdScrollView()->width()};
}

}  // namespace

TEST(PanelWidths, ANameThatFitsWidensNothingOnePointMoreWidensSixPartsBy35)
{
    for (const QString language : {QString(), QStringLiteral("ar")}) {
        ScopedLanguage scoped(language);
        Panel panel;
        QLHubMenuViewController& c = panel.controller;
        const std::vector<int> before = partWidths(c);
        const int primaryX = c.primaryScrollView()->x();
        // A name may take the list's width less 12; a list 200 wide would hold a name of up to
        // 188.
        const qreal available = c.recentDocumentsScrollView()->width() - 12;
        const QString fitting = nameOfWidth(available);
        const QFontMetricsF metrics(QLHubMenuResourceManager::systemFontOfSize(12));
        ASSERT_LE(metrics.horizontalAdvance(fitting), available);
        {
            // The folder is stored too but must not count: with it the path would be too wide,
            // although the file name alone fits.
            ScopedRecentDocuments stored(QStringList{QStringLiteral("/lessons/") + fitting});
            c.updateHubMenu();
            EXPECT_EQ(partWidths(c), before) << language.toStdString();
        }
        QString wider = fitting + QLatin1Char('l');
        ASSERT_GT(metrics.horizontalAdvance(wider), available);
        ScopedRecentDocuments stored(QStringList{QStringLiteral("/lessons/") + wider});
        c.updateHubMenu();
        const std::vector<int> after = partWidths(c);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i] + 35) << i;
        // The primary list keeps its place from left to right, but in Arabic it shifts by the same
        // 35 that the parts gain.
        EXPECT_EQ(c.primaryScrollView()->x(), language.isEmpty() ? primaryX : primaryX + 35);
        // An empty list is stored because a missing key would leave the old rows in place. The
        // widths must then return fully, not stay widened.
        ScopedRecentDocuments none(QStringList{});
        c.updateHubMenu();
        EXPECT_EQ(partWidths(c), before);
        EXPECT_EQ(c.primaryScrollView()->x(), primaryX);
    }
}

TEST(PanelWidths, ThePanelIs505High)
{
    QLHubMenuViewController controller;
    EXPECT_EQ(controller.view()->height(), 505);
}

TEST(PanelWidths, RightToLeftPutsTheArrowInTheNarrowFirstColumn)
{
    ScopedLanguage scoped(QStringLiteral("ar"));
    QLHubMenuViewController controller;
    controller.view();
    const QLHubMenuItem& viewModes = controller.primaryItems()[6];
    // In Arabic icon() holds the arrow, whose width of 10 fits the 20 wide column. Item 0 opens no
    // further list and has no picture there.
    EXPECT_EQ(viewModes.icon().size(), QSize(10, 17));
    EXPECT_FALSE(viewModes.secIcon().isNull());
    EXPECT_TRUE(controller.primaryItems()[0].icon().isNull());
    EXPECT_EQ(controller.primaryListView()->columnWidth(QStringLiteral("PrimaryImage")), 20);
    EXPECT_EQ(controller.primaryListView()->columnWidth(QStringLiteral("secImage")), 60);
}
