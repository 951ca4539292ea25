/*
 * Checks how a ruler places a client view's points along its own length, how it picks units and
 * label spacing, and how a scroll view makes room for its two rulers. The fixture gives the ruler
 * a client and a function that doubles its points, so expected positions come from the client's
 * place in the window plus twice the point. The scroll view test works on real layouts, since
 * showing the rulers must shrink the document.
 */
#include "platform/gui/RulerView.h"
#include "platform/gui/ScrollView.h"

#include <QLayout>

#include <gtest/gtest.h>

namespace {

using platform::RulerView;

TEST(RulerView, UnitsByNameInEitherSpellingAndAnyCase)
{
    struct Case {
        const char* name;
        const char* abbreviation;
        double pointsPerUnit;
    };
    // An unknown name such as Furlongs falls back to points instead of failing.
    const Case cases[] = {
        {"Inches", "in", 72.0},          {"inches", "in", 72.0},         {"Centimetres", "cm", 72.0 / 2.54},
        {"centimeters", "cm", 72.0 / 2.54}, {"Millimetres", "mm", 72.0 / 25.4}, {"Points", "pt", 1.0},
        {"Picas", "pc", 12.0},           {"pixels", "px", 1.0},          {"Furlongs", "pt", 1.0},
    };
    for (const Case& c : cases) {
        const RulerView::Unit unit = RulerView::unitNamed(QString::fromLatin1(c.name));
        EXPECT_EQ(unit.abbreviation, QString::fromLatin1(c.abbreviation)) << c.name;
        EXPECT_DOUBLE_EQ(unit.pointsPerUnit, c.pointsPerUnit) << c.name;
    }
}

// A ruler along the top of a window and a client at (50, 20) that shows its points at twice
// their size.
class RulerOverClient : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        client->setGeometry(50, 20, 300, 200);
        ruler->setGeometry(0, 0, 400, RulerView::kThickness);
        ruler->setClientView(client, [](QPointF point) { return point * 2.0; });
        window.show();
    }
    QWidget window;
    // The window owns both children, so the fixture deletes neither of them.
    QWidget* client = new QWidget(&window);
    RulerView* ruler = new RulerView(Qt::Horizontal, &window);
};

TEST_F(RulerOverClient, AClientPointLiesWhereTheClientShowsItAndFollowsItsMoves)
{
    // The client starts at x 50 and shows 10 points as 20 pixels, giving 70. After the move to 80
    // the same point lies at 100, with no second call to setClientView.
    EXPECT_DOUBLE_EQ(ruler->rulerPosition(10.0), 70.0);
    client->move(80, 20);
    EXPECT_DOUBLE_EQ(ruler->rulerPosition(10.0), 100.0);
}

TEST_F(RulerOverClient, TheLabelledStepIsTheFirstOfOneTwoFiveWideEnoughForALabel)
{
    // At two pixels a point, 2 picas span 48 pixels and are passed over for 5, while 1 centimetre
    // at about 57 pixels is enough. For points, 20 gives 40 pixels, so the step goes on to 50.
    const std::pair<const char*, double> cases[] = {
        {"Points", 50.0}, {"Inches", 1.0}, {"Centimetres", 1.0}, {"Millimetres", 10.0}, {"Picas", 5.0}};
    for (const auto& [units, step] : cases) {
        ruler->setMeasurementUnits(QString::fromLatin1(units));
        EXPECT_DOUBLE_EQ(ruler->labelStep(), step) << units;
    }
    // No units: the locale's.
    ruler->setMeasurementUnits(QString());
    EXPECT_EQ(ruler->measurementUnits(), RulerView::defaultMeasurementUnits());
}

TEST_F(RulerOverClient, AClientThatGoesAwayLeavesABlankRuler)
{
    // Deleting a child also takes it out of the window's child list, so the window does not delete
    // it again.
    delete client;
    EXPECT_EQ(ruler->clientView(), nullptr);
    EXPECT_DOUBLE_EQ(ruler->rulerPosition(10.0), 0.0);
    // Grabbing renders the widget, so the paint code runs without a client.
    EXPECT_FALSE(ruler->grab().isNull());
}

TEST(ScrollView, RulersHiddenAtFirstShownAndHiddenTogether)
{
    platform::ScrollView scroll;
    auto* document = new QWidget;
    scroll.setDocumentView(document);
    auto* inner = new QWidget(document);
    scroll.resize(300, 200);
    scroll.show();
    EXPECT_EQ(platform::ScrollView::enclosingScrollView(inner), &scroll);
    EXPECT_EQ(platform::ScrollView::enclosingScrollView(&scroll), nullptr);
    EXPECT_FALSE(scroll.rulersVisible());
    EXPECT_FALSE(scroll.horizontalRulerView()->isVisible());
    EXPECT_EQ(document->geometry(), scroll.rect());
    scroll.setRulersVisible(true);
    EXPECT_TRUE(scroll.horizontalRulerView()->isVisible());
    EXPECT_TRUE(scroll.verticalRulerView()->isVisible());
    // A layout change otherwise waits for the event loop, which this test does not run.
    scroll.layout()->activate();
    // The rulers take their thickness from the left and the top; the right and bottom edges stay
    // put.
    EXPECT_EQ(document->geometry(),
              scroll.rect().adjusted(RulerView::kThickness, RulerView::kThickness, 0, 0));
    scroll.setRulersVisible(false);
    EXPECT_FALSE(scroll.verticalRulerView()->isVisible());
}

}  // namespace
