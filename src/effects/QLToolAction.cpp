/*
 * Switches the current document to a tool given by a code from 1 to 16. Two tables indexed by code
 * - 1 drive it: one gives the name used in archives, the other the document call and the toolbar
 * tag that select the tool. Both must keep the same order, or an action read from an archive would
 * select a different tool from the one it names.
 */
#include "effects/QLToolAction.h"

#include "effects/QLActionDocument.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <array>
#include <utility>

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
    // The check keeps type - 1 inside the table: code 8 reads index 7, "CreateText", while 0 and
    // 17 give an empty text.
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
    // A class derived from this one would also match, since only the cast and the code decide.
    const auto* tool = dynamic_cast<const QLToolAction*>(&other);
    return tool != nullptr && tool->mToolModeActionType == mToolModeActionType;
}

void QLToolAction::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLBehavior::encodeWithCoder(coder);
    // The name is stored instead of the code, so changing a name in the table makes archives
    // holding the former one read back as code 0. Code 0 itself is written as an empty text, which
    // matches no name and returns as 0.
    coder.encodeString("selectedTool", getToolModeActionTypeStringForType(mToolModeActionType));
}

void QLToolAction::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLBehavior::initWithCoder(coder);
    setToolModeActionType(getToolModeActionTypeForString(coder.decodeString("selectedTool")));
}

int QLToolAction::executeAction()
{
    // How each tool from code 1 is chosen, with its toolbar tag.
    enum Road { Main, Pen, Text, Drawing, StateTextTool, TextTool };
    // Code 9, "HandwritingMode", reads index 8, {StateTextTool, 3001}, and ends in
    // selectTextToolOfState(3001). The 0 beside Text is unused, because setTextAsActiveTool takes
    // no tag.
    static constexpr std::array<std::pair<Road, int>, 16> kToolRoads = {{
        {Main, 50}, {Pen, 2002}, {Pen, 2003}, {Pen, 2004}, {Pen, 2005}, {Pen, 2008}, {Pen, 2006},
        {Text, 0}, {StateTextTool, 3001}, {Drawing, 2061}, {Drawing, 2047}, {Drawing, 2049},
        {Drawing, 2044}, {TextTool, 3050}, {StateTextTool, 3027}, {TextTool, 3054}}};
    QLActionDocument* document = QLActionDocument::currentDocument();
    if (document == nullptr)
        return 1;
    // The mode is set before the tool is chosen, and for a code outside the table as well: such an
    // action changes the mode and refreshes the cursor but selects no tool.
    document->setCurrentDocumentMode(0);
    if (mToolModeActionType >= 1 && mToolModeActionType <= int(kToolRoads.size())) {
        const auto [road, tag] = kToolRoads[std::size_t(mToolModeActionType - 1)];
        switch (road) {
        case Main: document->performMainToolbarActionForTag(tag); break;
        case Pen: document->sendPenToolActionWithPenType(tag); break;
        case Text: document->setTextAsActiveTool(); break;
        case Drawing: document->performDrawingToolbarActionForTag(tag); break;
        case StateTextTool: document->selectTextToolOfState(tag); break;
        case TextTool: document->sendTextToolButtonAction(tag); break;
        }
    }
    document->updateCanvasCursor();
    return 1;
}
