// The text toolbar in the editing modes.

#include "shell/QLEditingState.h"

#include "shell/QLTextFlagTags.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"

#include <QAbstractButton>
#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {

// Tags that didSelectTextTool makes the active tool only while the lesson's state() is true;
// otherwise the tool stays as it is and the tag just goes on to the layer.
bool isReadingTool(int tag)
{
    return tag == kReadSelectionTag || tag == kReadSingleWordsTag || tag == kClozeTag || tag == kReadWithMeTag;
}

// Asked before any layer is looked at, so these stay enabled with no active layer and nothing
// selected. The ranges include both ends and rest on the numeric order of the tags: a tag added
// between two ends is enabled with them.
bool isAlwaysEnabled(int tag)
{
    return tag == kOnScreenKeyboardTag || (tag >= kTextToolsPaletteTag && tag <= kAutoResizingTextTag)
           || (tag >= kReadToolsPaletteTag && tag <= kSymbolBankTag) || tag == kClozeTag || tag == kWordWalletTag
           || (tag >= kReadWithMeTag && tag <= kPlaceValueCardsTag);
}

// Consulted only from the default case of validateTextToolbarWithTag, so a tag with a case of its
// own there keeps that rule even if it lies inside this range.
bool needsSingleText(int tag)
{
    return (tag >= kAlignmentPaletteTag && tag <= kSquareBulletsTag) || tag == kRemovePunctuationTag
           || tag == kRemoveCapitalsTag || tag == kSubscriptTag || tag == kSuperscriptTag;
}

}  // namespace

// Tool, drawing state and text flag are settled first and the layer gets the tag last, so it acts
// on the new state. Handwriting and the plain text box return early and never reach the layer's
// performedTextActionForTag.
void QLEditingState::didSelectTextTool(QAbstractButton* sender, int tag)
{
    QLUDocument& lesson = document();
    QLEditingLayer* layer = activeLayer();
    switch (tag) {
    case kHandwritingRecognitionTag:
        // Only the tool change depends on state(); the ink view is prepared either way.
        if (lesson.state())
            setActiveToolOnBoth(tag);
        lesson.handwriting().prepareInkView();
        return;
    case kTextBoxTag:
    case kAutoResizingTextTag:
        setActiveToolOnBoth(tag);
        setDrawingStateOnBoth(true);
        if (layer != nullptr)
            layer->endEditingActiveText();
        if (tag == kTextBoxTag)
            return;
        break;
    case kSpellingTag:
    case kStopReadingTag:
    case kWordBuilderTag:
    case kPlaceValueCardsTag:
        setActiveToolOnBoth(kSelectToolTag);
        setDrawingStateOnBoth(false);
        break;
    default:
        // A pointer to member, null for a tag without a flag, lets one branch serve all flags. A
        // checked button sets the flag to true whatever it was; a hot key pressed while it is true
        // makes it false.
        if (bool QLTextAttributeState::*textFlag = textFlagOfTag(tag)) {
            bool& flag = lesson.textState().*textFlag;
            // A hot key has no button: it turns the flag over.
            flag = sender != nullptr ? sender->isChecked() : !flag;
        } else if (isReadingTool(tag) && lesson.state()) {
            setActiveToolOnBoth(tag);
            setDrawingStateOnBoth(false);
            deselectElements();
        }
        break;
    }
    if (layer != nullptr)
        layer->performedTextActionForTag(tag);
}

bool QLEditingState::validateTextToolbarWithTag(int tag)
{
    if (isAlwaysEnabled(tag))
        return true;
    const QLEditingLayer* layer = activeLayer();
    const QLTextAttributeState& flags = document().textState();
    // A text shape selected together with one other object counts 2 and fails, so these tools need
    // the text alone.
    const bool singleText = layer != nullptr && layer->isTextShapeSelected() && layer->countOfFirstLevelSelectedObjects() < 2;
    const bool textOrLabel = layer != nullptr && layer->isTextOrLabelShapeSelected();
    switch (tag) {
    case kBoldTag:
        return textOrLabel && flags.isBoldEnabled;
    case kItalicTag:
        return textOrLabel && flags.isItalicEnabled;
    case kUnderlineTag:
        return textOrLabel;
    case kNoBulletsTag:
        return singleText && (isSplitScreen() || flags.isNoBulletEnabled);
    case kSpellingTag:
        // Text anywhere on the layer is enough, selected or not; a selected text shape counts as a
        // second way in only outside split screen.
        return layer != nullptr && (layer->containsTextShape() || (!isSplitScreen() && layer->isTextShapeSelected()));
    default:
        if (needsSingleText(tag))
            return singleText;
        qWarning("%s: %d", kInvalidTextTagMessage, tag);
        return false;
    }
}

bool QLEditingState::isToolbarWithTagActive(int tag)
{
    QLUDocument& lesson = document();
    const int tool = int(lesson.activeTool());
    const QLTextAttributeState& flags = lesson.textState();
    switch (tag) {
    case kSelectToolTag:
    case kHandToolTag:
    case kPlainToolButtonTag:
    case kHandwritingRecognitionTag:
    case kTextBoxTag:
        return tool == tag;
    case kAutoResizingTextTag:
        // In split screen this button never shows as active, even while its tool is the current
        // one.
        return !isSplitScreen() && tool == tag;
    case kPenPaletteTag:
        return tool >= kBlackPenTag && tool <= kEraserTag;
    case kShapePaletteTag:
        return tool >= kStarTag && tool <= kTriangleTag;
    case kLinePaletteTag:
        return tool >= kLineTag && tool <= kCalloutLineTag;
    case kTextToolsPaletteTag:
        return tool == kHandwritingRecognitionTag || tool == kTextBoxTag;
    case kTextAlignLeftTag:
    case kTextAlignCentreTag:
    case kTextAlignRightTag:
    case kTextAlignJustifiedTag:
        return !isSplitScreen() && lesson.toolbars().currentAlignment() == tag;
    case kReadToolsPaletteTag:
        return (tool == kReadSelectionTag || tool == kReadSingleWordsTag) && lesson.state();
    case kClozeTag:
    case kReadWithMeTag:
        return tool == tag && lesson.state();
    default:
        // Flags answer from the lesson's text state, not from the selection. An unknown tag is
        // simply inactive, without the warning that validation logs.
        if (bool QLTextAttributeState::*textFlag = textFlagOfTag(tag))
            return flags.*textFlag;
        return false;
    }
}
