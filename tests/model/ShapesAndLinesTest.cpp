/*
 * Checks what shapes, lines and drawings write, and how they hold their parts. Elements come from
 * small factories, either new or read from a start tag, and their XML is compared after the common
 * attributes are cut out. The remaining tests cover replacing effect, stroke, fill and behaviors,
 * where setters take over the pointer they are given, and the first request for behaviors from
 * several threads.
 */
#include "ModelTestSupport.h"

#include "model/QLBehaviors.h"
#include "model/QLColor.h"
#include "model/QLDrawing.h"
#include "model/QLEffectModels.h"
#include "model/QLLine.h"
#include "model/QLShapes.h"
#include "model/QLStroke.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using modeltest::readFirst;
using modeltest::serialize;

namespace {

// The node without its nine common attributes, which ElementTest covers.
std::string withoutCommonAttributes(QLElement& element)
{
    std::string text = serialize(element.createNode());
    std::size_t from = text.find(" Id=");
    std::size_t to = text.find(" LockStateValue=\"None\"");
    // Cuts from Id through the end of LockStateValue, whose search text is 22 characters long.
    // This relies on Id coming first and the lock state last among the common attributes, and on
    // the lock state being None.
    return text.erase(from, to + 22 - from);
}

struct WrittenCase {
    const char* label;
    // A factory rather than an object, so that the element is created inside the running test and
    // not while the table is being registered.
    std::function<std::unique_ptr<QLElement>()> make;
    const char* written;
};

// Each call of the returned function makes a new T and hands it over as a pointer to the base
// class.
template <typename T>
std::function<std::unique_ptr<QLElement>()> fresh()
{
    return [] { return std::make_unique<T>(); };
}

// Captures the pointer and not the text, so the XML has to outlive the test table; string literals
// do.
template <typename T>
std::function<std::unique_ptr<QLElement>()> read(const char* xml)
{
    return [xml] { return readFirst<T>(xml); };
}

class Written : public testing::TestWithParam<WrittenCase> {};

TEST_P(Written, AttributesThenBehaviorsEffectStroke)
{
    std::unique_ptr<QLElement> element = GetParam().make();
    ASSERT_TRUE(element);
    EXPECT_EQ(withoutCommonAttributes(*element), GetParam().written);
}

// The rows with fresh fix the defaults; those with read show which attributes each class takes. A
// circle has no Points, a line uses PointsAsString and a drawing uses Points. Names are
// case-sensitive, so the lower-case fill leaves the default color. LineType is stored without a
// check, which is why Zigzag comes out again.
INSTANTIATE_TEST_SUITE_P(
    Cases, Written,
    testing::Values(
        WrittenCase{"Cross", fresh<QLCross>(),
                    R"(<Cross Fill="#FFFFFFFF" Points="0.0"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Cross>)"},
        WrittenCase{"Star", fresh<QLStar>(),
                    R"(<Star Fill="#FFFFFFFF" Points="0.0"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Star>)"},
        WrittenCase{"Parallelogram", fresh<QLParallelogram>(),
                    R"(<Parallelogram Fill="#FFFFFFFF" Points="0.0"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Parallelogram>)"},
        WrittenCase{"Circle", fresh<QLCircle>(),
                    R"(<Circle Fill="#FFFFFFFF"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Circle>)"},
        WrittenCase{"CyclicPolygon", fresh<QLCyclicPolygon>(),
                    R"(<CyclicPolygon Fill="#FFFFFFFF" Points="0.0" Sides="0"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></CyclicPolygon>)"},
        WrittenCase{"Line", fresh<QLLine>(),
                    R"(<Line LineType="Unbroken" PointsAsString=""><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Line>)"},
        WrittenCase{"Drawing", fresh<QLDrawing>(),
                    R"(<Drawing PenType="Black" Points="0.0"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Drawing>)"},
        WrittenCase{"CircleIgnoresPoints", read<QLCircle>(R"(<Circle Points="1,2" Fill="#FF000000"/>)"),
                    R"(<Circle Fill="#FF000000"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Circle>)"},
        WrittenCase{"CrossIgnoresSidesAndLowerCaseFill",
                    read<QLCross>(R"(<Cross Sides="5" fill="#FF000000" Points="1,2"/>)"),
                    R"(<Cross Fill="#FFFFFFFF" Points="1,2"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Cross>)"},
        WrittenCase{"PolygonSides", read<QLCyclicPolygon>(R"(<CyclicPolygon Sides="6"/>)"),
                    R"(<CyclicPolygon Fill="#FFFFFFFF" Points="0.0" Sides="6"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></CyclicPolygon>)"},
        WrittenCase{"LineKindIsNotChecked",
                    read<QLLine>(R"(<Line LineType="Zigzag" Points="9,9" PointsAsString="0,0,5,5"/>)"),
                    R"(<Line LineType="Zigzag" PointsAsString="0,0,5,5"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Line>)"},
        WrittenCase{"DrawingIgnoresPointsAsString",
                    read<QLDrawing>(R"(<Drawing PointsAsString="1,1" PenType="Red" Points="2,2"/>)"),
                    R"(<Drawing PenType="Red" Points="2,2"><Behaviors/>)"
                    R"(<Stroke Color="#FFFFFFFF" Width="0.0"/></Drawing>)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ShapesAndLines, ReadingTakesTheCommonAttributes)
{
    // The lock state is given as LockState here, although the written form calls it
    // LockStateValue.
    auto line = readFirst<QLLine>(R"(<Line Id="l1" Left="4" LockState="Clone" LineType="Elbow"/>)");
    EXPECT_EQ(line->idElement()->value(), "l1");
    EXPECT_EQ(line->leftElement()->left(), "4");
    EXPECT_EQ(line->lockStateElement()->lockState(), "Clone");
    EXPECT_EQ(line->dashPattern, "1,0,1");
}

TEST(ShapesAndLines, EffectStandsBetweenBehaviorsAndStroke)
{
    QLStar star;
    star.setEffect(new QLInvertColorEffectModel);
    auto* shadow = new QLDropShadowEffectModel;
    EXPECT_TRUE(star.setEffect(shadow));  // replaces (and frees) the first
    // The star keeps the very object it was given, so shadow stays valid for as long as the star
    // holds it.
    EXPECT_EQ(star.getEffect(), shadow);
    EXPECT_NE(withoutCommonAttributes(star).find(
                  "<Behaviors/><DropShadowEffect Color=\"#FFFFFFFF\" Distance=\"0.0\" "
                  "Angle=\"0.0\"/><Stroke"),
              std::string::npos);

    QLLine line;
    line.setEffect(new QLMonochromeColorEffectModel);
    EXPECT_NE(withoutCommonAttributes(line).find("<Behaviors/><MonochromeEffect/><Stroke"),
              std::string::npos);
}

TEST(ShapesAndLines, DrawingRefusesAnEffect)
{
    QLDrawing drawing;
    QLSwirlEffectModel swirl;
    // A refused effect remains the caller's. This one is on the stack, so the drawing must neither
    // keep nor free it.
    EXPECT_FALSE(drawing.setEffect(&swirl));
    EXPECT_EQ(drawing.getEffect(), nullptr);
    EXPECT_EQ(withoutCommonAttributes(drawing).find("SwirlEffect"), std::string::npos);
}

TEST(ShapesAndLines, ReplacingSettersKeepTheirOwnObjectAndRefuseNull)
{
    QLCross cross;
    QLStroke* stroke = cross.stroke();
    // Setting the stroke already held succeeds and must not free it. Null is refused with false
    // and leaves the old stroke in place, so a shape is not left without one. Fill, points and
    // behaviors get the same self-assignment check below.
    EXPECT_TRUE(cross.setStroke(stroke));
    EXPECT_FALSE(cross.setStroke(nullptr));
    EXPECT_EQ(cross.stroke(), stroke);
    cross.setFill(cross.fill());
    cross.setPointsElement(cross.points());
    EXPECT_TRUE(cross.setBehaviors(cross.behaviors()));
    EXPECT_FALSE(cross.setBehaviors(nullptr));

    // The cross takes this stroke over without copying it, as the pointer comparison below shows,
    // so the test does not delete it.
    auto* replacement = new QLStroke;
    replacement->colorElement()->setColor("#FF112233");
    EXPECT_TRUE(cross.setStroke(replacement));
    EXPECT_EQ(cross.stroke(), replacement);
    EXPECT_NE(withoutCommonAttributes(cross).find(R"(<Stroke Color="#FF112233")"),
              std::string::npos);
}

TEST(ShapesAndLines, AnElementWrittenBeforeItsBehaviorsIsAskedForWritesTheSame)
{
    QLStar star;
    // Written before behaviors() is first called. Asking for the object must not change the
    // output, so a plain read access cannot alter a saved document.
    const std::string before = serialize(star.createNode());
    ASSERT_NE(star.behaviors(), nullptr);
    EXPECT_EQ(serialize(star.createNode()), before);
}

TEST(ShapesAndLines, BehaviorsAskedForOnSeveralThreadsAtOnceIsOne)
{
    QLCircle circle;
    // Sized in advance, so each thread writes to its own slot and the vector does not reallocate
    // while they run.
    std::vector<QLBehaviors*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&circle, &seen, index] { seen[index] = circle.behaviors(); });
    for (std::thread& thread : threads)
        thread.join();
    // If two threads had each created an object, at least one slot would differ from the pointer
    // the circle returns now.
    for (QLBehaviors* behaviors : seen)
        EXPECT_EQ(behaviors, circle.behaviors());
}

}  // namespace
