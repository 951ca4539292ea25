/*
 * Checks that the picture names used by the toolbars each resolve to an image and to a non-empty
 * text, and that loading a picture twice gives the same cached image. One list of identifiers
 * drives both lookups: images come through the shared resource manager, while texts are parsed
 * straight from the strings file in the source tree.
 */
#include "platform/StringsTable.h"
#include "toolbars/QLUIToolsResourceManager.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The identifiers the toolbars load by name: the main toolbar's mode buttons, the drawer
// toggle, and the palette and list items of the drawing, general-properties and text strips.
const char* const kIdentifiers[] = {
    "HubMenu", "HubMenuOver", "DrawingTool", "DrawingToolOver", "DrawingToolSelected", "TextTool", "TextToolOver",
    "TextToolSelected", "EffectsTool", "EffectsToolOver", "EffectsToolSelected", "WidgetsTool", "WidgetsToolOver",
    "WidgetsToolSelected", "MultimediaTool", "MultimediaToolOver", "MultimediaToolSelected", "ClipboardTool",
    "ClipboardToolOver", "TextPopupHover", "TextPopUpNormal", "adv_text_tool_open", "adv_text_tool_close",
    "Black", "Red", "Blue", "Green", "GreenHighlighter", "PinkHighlighter", "YellowHighlighter", "BlueHighlighter",
    "Eraser", "Star", "Hexagon", "Octagon", "Circle", "Cross", "Pentagon", "Square", "Parallelogram", "Triangle",
    "StarGlass", "HexagonGlass", "OctagonGlass", "CircleGlass", "CrossGlass", "PentagonGlass", "SquareGlass",
    "ParallelogramGlass", "TriangleGlass", "LineTool", "StartArrow", "EndArrow", "DottedLine", "StartArrowDotted",
    "EndArrowDotted", "ElbowConnector", "RightAngleConnector", "CalloutLine", "LockAndClone", "UnlockObjects",
    "LockObjects", "GroupObjects", "UnGroupObjects", "AlignLeft", "AlignCentre", "AlignRight", "AlignTop",
    "AlignMiddle", "AlignBottom", "BringToFront", "BringForward", "SendToBack", "SendBackwards", "VerticalReflect",
    "HorizontalReflect", "CloseToolbar", "RecognizeText", "TextBox", "CreateAutoResizeText", "TextLeftAlignment",
    "TextCenterAlignment", "TextRightAlignment", "TextJustify", "NumericBullet", "DottedBullet", "RoundBullet",
    "SquareBullet", "NoBullet", "ReadSelectedText", "ReadSingleWord", "SwitchOffRead", "PageCountHeader",
};

TEST(ToolPictures, EveryIdentifierHasItsPictureAndItsText)
{
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    // The macro has to be a string literal, since the compiler joins it to the path that follows.
    // The source tree must therefore still be at that place when the test runs.
    QFile file(QStringLiteral(QL_SOURCE_DIR "/resources/strings/QLTools.strings"));
    // Stopping here avoids a failure for every identifier when the file itself cannot be opened.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QHash<QString, QString> texts = platform::parseStringsTable(file.readAll());
    for (const char* identifier : kIdentifiers) {
        const QString key = QString::fromLatin1(identifier);
        // These checks do not stop the loop, so a single run names every identifier that lacks a
        // picture or a text. A missing key yields an empty string and fails just as an empty entry
        // does.
        EXPECT_FALSE(resources.loadImageNamed(key, QStringLiteral("png")).isNull()) << identifier;
        EXPECT_FALSE(texts.value(key).isEmpty()) << identifier;
    }
}

TEST(ToolPictures, APictureIsReadOnce)
{
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    // Copies of an image share a cache key, while two separate reads of the file would get
    // different keys even with equal pixels. Equal keys thus show that the second call returned
    // the stored image.
    EXPECT_EQ(resources.loadImageNamed(QStringLiteral("Star"), QStringLiteral("png")).cacheKey(),
              resources.loadImageNamed(QStringLiteral("Star"), QStringLiteral("png")).cacheKey());
}

}  // namespace
