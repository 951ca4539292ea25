// Lessons with maths widgets, their labels and cards through the pages, with the teaching
// tools registered.

#include "LessonThroughPages.h"
#include "canvas/QLCanvasClasses.h"
#include "canvas/QLElementOwnerLayer.h"
#include "platform/ArchiveRegistry.h"
#include "teaching/QLTeachingObjects.h"

#include <gtest/gtest.h>

namespace {

class WidgetLessonThroughPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        addCanvasClasses(registry);
        registerTeachingSubsystem(registry);
        QLElementOwnerLayer::setObjectRegistry(&registry);
    }
    void TearDown() override
    {
        QLElementOwnerLayer::setObjectRegistry(nullptr);
        QLTeachingObjectMaker::setShared(nullptr);
    }
    platform::ArchiveRegistry registry;
};

TEST_F(WidgetLessonThroughPages, MathsWidgets)
{
    factorytest::checkLessonThroughPages(
        "maths-widgets.xml",
        {// A number line's values are written with six decimals.
         {R"(Start="0" End="10" Step="1")", R"(Start="0.000000" End="10.000000" Step="1.000000")"},
         // A label's font size is a whole number; a style without bold, italic or underline
         // is "Regular".
         {R"(<Font Size="14.0" Style="Normal")", R"(<Font Size="14" Style="Regular")"},
         // A label's text is written anew: a new Id and the fresh text's numbers.
         {R"(<Text Id="[^"]*" RotateAngle="0" Left="0" Top="0" Width="0" Height="0" Opacity="1")",
          R"(<Text Id="<folder>" RotateAngle="0.0" Left="0.0" Top="0.0" Width="0.0" Height="0.0" Opacity="1.0")"},
         // A missing whole number reads 0.
         {R"(WholeNumber="")", R"(WholeNumber="0")"}});
}

TEST_F(WidgetLessonThroughPages, Cards)
{
    factorytest::checkLessonThroughPages("cards.xml", {});
}

}  // namespace
