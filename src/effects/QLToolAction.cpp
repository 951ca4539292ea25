#include "effects/QLToolAction.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <array>

namespace {

// The tool names by code, from 1.
constexpr std::array<const char*, 16> kToolNames = {
    "Select",      "BlackPen",        "RedPen",        "BluePen",
    "GreenPen",    "YellowHighlighter", "GreenHighlighter", "CreateText",
    "HandwritingMode", "StraightLine", "SquareShape",  "TriangleShape",
    "CircleShape", "ClozeMode",       "TextToSpeechMode", "ReadWithMe"};

}  // namespace

QString QLToolAction::getToolModeActionTypeStringForType(int type)
{
    if (type < 1 || type > int(kToolNames.size()))
        return QString(QLatin1String(""));
    return QString::fromLatin1(kToolNames[type - 1]);
}

int QLToolAction::getToolModeActionTypeForString(const QString& name)
{
    for (std::size_t index = 0; index < kToolNames.size(); ++index) {
        if (name.compare(QLatin1String(kToolNames[index]), Qt::CaseInsensitive) == 0)
            return int(index) + 1;
    }
    return 0;
}

bool QLToolAction::isEqualBehavior(const QLBehavior& other) const
{
    const auto* tool = dynamic_cast<const QLToolAction*>(&other);
    return tool != nullptr && tool->mToolModeActionType == mToolModeActionType;
}

void QLToolAction::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLBehavior::encodeWithCoder(coder);
    coder.encodeString("selectedTool", getToolModeActionTypeStringForType(mToolModeActionType));
}

void QLToolAction::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLBehavior::initWithCoder(coder);
    setToolModeActionType(getToolModeActionTypeForString(coder.decodeString("selectedTool")));
}
