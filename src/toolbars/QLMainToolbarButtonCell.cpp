/*
 * Turns a button's tag and state into a picture. imageFor() fetches three pictures through
 * imagesForTag() when the tag differs from the last one asked for, then picks one by the pressed
 * and tracking flags.
 */
#include "toolbars/QLMainToolbarButtonCell.h"

#include "toolbars/QLUIToolsResourceManager.h"

#include <array>

namespace {

struct ImageNames {
    const char* chosen;
    const char* hover;
    const char* normal;
};

// Indexed by tag, so the rows must stay in the order of tags 0 to 6.
constexpr std::array<ImageNames, 7> kImageNames = {{
    {"HubMenu", "HubMenuOver", "HubMenu"},
    {"DrawingToolSelected", "DrawingToolOver", "DrawingTool"},
    {"TextToolSelected", "TextToolOver", "TextTool"},
    {"EffectsToolSelected", "EffectsToolOver", "EffectsTool"},
    {"WidgetsToolSelected", "WidgetsToolOver", "WidgetsTool"},
    {"MultimediaToolSelected", "MultimediaToolOver", "MultimediaTool"},
    {"ClipboardTool", "ClipboardToolOver", "ClipboardTool"},
}};

QImage png(const char* name)
{
    return QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

}  // namespace

QLMainToolbarButtonCell::Images QLMainToolbarButtonCell::imagesForTag(int tag)
{
    // Checked before the cast, since a negative tag would become a huge index.
    if (tag < 0 || tag >= int(kImageNames.size()))
        return {};
    const ImageNames& names = kImageNames[std::size_t(tag)];
    return {png(names.chosen), png(names.hover), png(names.normal)};
}

QImage QLMainToolbarButtonCell::imageFor(int tag, bool pressed) const
{
    if (tag != mImagesTag) {
        mImages = imagesForTag(tag);
        mImagesTag = tag;
    }
    const Images& images = mImages;
    // A pressed HubMenu or clipboard button still shows the pointer over it.
    const bool hoverWhilePressed = tag == 0 || tag == 6;
    // Pressed with the pointer over it, tag 1 gives "DrawingToolSelected" but tag 0 gives
    // "HubMenuOver".
    if (pressed)
        return hoverWhilePressed && mIsInTrackingMode ? images.hover : images.chosen;
    return mIsInTrackingMode ? images.hover : images.normal;
}
