/*
 * Reads action elements from XML text and checks the exact text they produce when written back.
 * The table cases parse one tag into a model, build a node with createNode and compare the
 * serialized result, which pins attribute order, dropped attributes and defaults in one
 * comparison. The remaining tests look at what that comparison can't show: a value held by the
 * model but absent from the output, and which object survives when a setting is replaced.
 */
#include "ModelTestSupport.h"

#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"

#include <gtest/gtest.h>

using modeltest::readFirst;
using modeltest::serialize;

namespace {

// The conversion is a plain function pointer, so rows for different model classes fit in one
// table; each row picks its class through a readAndWrite instantiation.
struct RoundTrip {
    const char* label;
    std::string (*readAndWrite)(const std::string&);
    const char* tag;
    const char* written;
};

template <typename Action>
std::string readAndWrite(const std::string& xml)
{
    // The temporary model from readFirst lives until the whole return expression is done, so it is
    // still there while its node is serialized.
    return serialize(readFirst<Action>(xml)->createNode());
}

class ActionRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(ActionRoundTrip, WritesItsSettingsInFieldOrderAndNoCommonAttribute)
{
    EXPECT_EQ(GetParam().readAndWrite(GetParam().tag), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionRoundTrip,
    testing::Values(
        RoundTrip{"LinkWithoutTypeAsString", readAndWrite<QLLinkBehaviorModel>,
                  R"(<Link TypeAsString="Page" Type="Internal" URL="#p1"/>)",
                  R"(<Link URL="#p1" Type="Internal"/>)"},
        RoundTrip{"ShowHide", readAndWrite<QLShowHide>, R"(<ShowHide Target="a"/>)",
                  R"(<ShowHide Target="a"/>)"},
        RoundTrip{"LowerCaseNameIsNotTheSetting", readAndWrite<QLShowHide>,
                  R"(<ShowHide target="a"/>)", R"(<ShowHide Target=""/>)"},
        RoundTrip{"EnableDisableEffect", readAndWrite<QLEnableDisableEffect>,
                  R"(<EnableDisableEffect Target="b"/>)", R"(<EnableDisableEffect Target="b"/>)"},
        RoundTrip{"ObjectOrderTargetFirst", readAndWrite<QLObjectOrder>,
                  R"(<ObjectOrder Order="Higher" Target="c"/>)",
                  R"(<ObjectOrder Target="c" Order="Higher"/>)"},
        RoundTrip{"ToolLosesCommonAttributes", readAndWrite<QLTool>,
                  R"(<Tool Id="x" Left="5" Type="Pen" LockStateValue="Lock"/>)",
                  R"(<Tool Type="Pen"/>)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ActionModels, DefaultObjectOrderWritesBothSettingsEmpty)
{
    EXPECT_EQ(serialize(QLObjectOrder().createNode()), R"(<ObjectOrder Target="" Order=""/>)");
}

TEST(ActionModels, LinkKeepsTypeAsStringInTheModel)
{
    // The parser resolves the escaped ampersand before the model sees the URL, hence the bare & in
    // the expected text.
    auto link = readFirst<QLLinkBehaviorModel>(
        R"(<Link URL="http://a.b/?x=1&amp;y=2" Type="External" TypeAsString="Web"/>)");
    EXPECT_EQ(link->url()->url(), "http://a.b/?x=1&y=2");
    EXPECT_EQ(link->getLinkType()->getLinkType(), "External");
    EXPECT_EQ(link->typeAsString()->typeAsString(), "Web");
}

TEST(ActionModels, ReplacingASettingKeepsTheNewOneAndIgnoresItsOwnObject)
{
    QLObjectOrder order;
    // The test has no delete for this object: order owns it once setTarget accepts it.
    auto* target = new QLObjectOrderTargetModel;
    target->setObjectOrderTarget("t");
    order.setTarget(target);
    order.setTarget(order.target());  // its own object: kept, not freed
    order.setTarget(nullptr);         // refused: the setting is never absent
    EXPECT_EQ(order.target(), target);
    EXPECT_EQ(serialize(order.createNode()), R"(<ObjectOrder Target="t" Order=""/>)");
}

TEST(ActionModels, BehaviorsWritesItsActionAsItsOnlyChild)
{
    QLBehaviors behaviors;
    auto* tool = new QLTool;
    // The type is changed through the tool's existing setting object rather than by replacing that
    // object.
    tool->getToolType()->setToolType("Highlighter");
    behaviors.setAction(tool);
    EXPECT_EQ(serialize(behaviors.createNode()),
              R"(<Behaviors><Tool Type="Highlighter"/></Behaviors>)");
}

}  // namespace
