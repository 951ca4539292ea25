// Widget values are outside input: values the widgets cannot draw open a widget without
// picture or labels, at once.

#include "factory/QLPageFactory.h"
#include "model/QLData.h"
#include "model/QLGraph.h"
#include "model/QLNumberGrid.h"
#include "model/QLNumberLine.h"
#include "platform/ArchiveRegistry.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/QLTextLabel.h"

#include <gtest/gtest.h>

namespace {

// Reads elements through the page factory, as registered by the teaching subsystem, so the tests
// cover the path from element to widget and not just the widget's own checks.
class BadWidgetValues : public ::testing::Test {
protected:
    void SetUp() override { registerTeachingSubsystem(registry); }
    // The shared maker is process-wide, so it is cleared lest it carry over into the next test.
    void TearDown() override { QLTeachingObjectMaker::setShared(nullptr); }

    // The widget read at 0, 0 with 100 x 100, and its labels on a page.
    std::shared_ptr<QLDrawableMathsWidget> read(const QLElement& element)
    {
        // The cast gives null when the factory returns nothing or another kind of object;
        // expectBlank turns that into a failure.
        auto widget = std::dynamic_pointer_cast<QLDrawableMathsWidget>(
            QLPageFactory::parseElement(element, nullptr, QRectF()));
        if (widget) {
            widget->setOriginalSize(widget->defaultSizeForPageSize(QSizeF(1024, 768)));
            widget->setSize(QSizeF(100, 100));
        }
        return widget;
    }
    platform::ArchiveRegistry registry;
};

// Takes text instead of numbers so that input such as "nan" or "1e9" reaches the conversion behind
// the elements.
std::unique_ptr<QLNumberLine> numberLineFromText(const char* start, const char* end, const char* step)
{
    auto line = std::make_unique<QLNumberLine>();
    line->setStartElement(new QLStart(start));
    line->setEndElement(new QLEnd(end));
    line->setStepElement(new QLStep(step));
    return line;
}

void expectBlank(const std::shared_ptr<QLDrawableMathsWidget>& widget)
{
    // A bad value must still give a widget, only an empty one. The assertion leaves just this
    // helper, so it guards the lines below while the calling test goes on to its next case.
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->hasDrawableValues());
    EXPECT_TRUE(widget->image().isNull());
    EXPECT_TRUE(widget->labelsAtPoint(QPointF(), QSizeF(1024, 768)).isEmpty());
}

TEST_F(BadWidgetValues, NumberLinesThatCannotBeDrawn)
{
    // In turn: a zero step, a negative step, an empty range, a reversed range, a billion steps and
    // an end that is not a number.
    expectBlank(read(*numberLineFromText("0", "10", "0")));
    expectBlank(read(*numberLineFromText("0", "10", "-1")));
    expectBlank(read(*numberLineFromText("10", "10", "1")));
    expectBlank(read(*numberLineFromText("10", "0", "1")));
    expectBlank(read(*numberLineFromText("0", "1e9", "1")));
    expectBlank(read(*numberLineFromText("0", "nan", "1")));
}

TEST_F(BadWidgetValues, GraphsWithoutDivisionsOrWithAHugeRange)
{
    // Each graph keeps its initial values but for one, so a failure points at that value: no
    // divisions, a Y range up to a billion, or a zero step.
    QLGraph noDivisions;
    noDivisions.dataElement()->divisionsXElement()->setText("0");
    expectBlank(read(noDivisions));
    QLGraph huge;
    huge.dataElement()->endValueYElement()->setText("1000000000");
    expectBlank(read(huge));
    QLGraph noStep;
    noStep.dataElement()->stepValueXElement()->setText("0");
    expectBlank(read(noStep));
}

TEST_F(BadWidgetValues, GridsOfTooManyOrNoCells)
{
    // 100000 rows of 8 columns would make 800000 cells. The second grid stays as constructed, with
    // no rows or columns set.
    QLNumberGrid huge;
    huge.rowNumbers()->setText("100000");
    huge.columnNumbers()->setText("8");
    huge.stepNumber()->setText("0");
    expectBlank(read(huge));
    QLNumberGrid empty;
    expectBlank(read(empty));
}

TEST_F(BadWidgetValues, LabelsAreCappedAtTenThousand)
{
    // With the start left at its default, an end of 9999 in steps of 1 gives exactly 10000 labels,
    // the most allowed. One number more gives no labels at all instead of the first 10000.
    QLNumberLineValues values;
    values.endNumber = 9999;
    values.stepCount = 1;
    QLDrawableNumberLine line;
    line.setValues(values);
    EXPECT_EQ(line.labelsAtPoint(QPointF(), QSizeF()).size(), 10000);
    values.endNumber = 10000;
    // The same object is reused, so the new values must also replace labels worked out for the old
    // ones.
    line.setValues(values);
    EXPECT_TRUE(line.labelsAtPoint(QPointF(), QSizeF()).isEmpty());
}

TEST_F(BadWidgetValues, APrimeGridOnlyLooksForTheCellsItShows)
{
    QLNumberGridValues values;
    values.startNumber = 1;
    values.rows = 100;
    values.columns = 8;
    QLDrawableNumberGrid grid;
    grid.setValues(values);
    const auto labels = grid.labelsAtPoint(QPointF(), QSizeF(1024, 768));
    // The grid has 800 cells, but 152 labels are expected: 19 full rows of 8. The assertion also
    // guards the indexing below.
    ASSERT_EQ(labels.size(), 8 * 19);
    EXPECT_EQ(labels.first()->text(), "2");
    // Index 7 ends the first row: 2, 3, 5, 7, 11, 13, 17, 19.
    EXPECT_EQ(labels.at(7)->text(), "19");
}

}  // namespace
