/*
 * Translates a background picture's path, stretch option and position between the lesson model's
 * words and the numbers that pages and settings hold. The two functions mirror each other and
 * leave the word tables to QLUtility.
 */
#include "factory/QLBackgroundConversion.h"

#include "model/QLBackgroundImage.h"
#include "model/QLBackgroundImageOptions.h"
#include "platform/StringConvert.h"

QLBackgroundSetting backgroundSettingFromModel(const QLBackgroundImage& image)
{
    return {platform::toQString(image.pathElement()->path()),
            QLUtility::GetImageStretchOption(image.styleElement()->style()),
            QLUtility::ImagePositionFromString(image.horizontalPositionElement()->horizontalPosition(),
                                               image.verticalPositionElement()->verticalPosition())};
}

void setModelBackground(const QLBackgroundSetting& setting, QLBackgroundImage& image)
{
    if (!setting.path.isEmpty())
        image.pathElement()->setPath(platform::toStdString(setting.path));
    // The casts to the enums check nothing, so the caller must keep both numbers in their ranges;
    // position 5, for example, is row 1, column 2.
    image.styleElement()->setStyle(
        QLUtility::GetImageStretchOptionString(QLPageBackgroundImageStretchOptions(setting.stretchOptions)));
    // Starts from the model's present words, so one that the conversion leaves untouched is
    // written back unchanged.
    std::string horizontal = image.horizontalPositionElement()->horizontalPosition();
    std::string vertical = image.verticalPositionElement()->verticalPosition();
    QLUtility::ImagePositionToString(QLBackgroundImagePosition(setting.position), horizontal, vertical);
    image.horizontalPositionElement()->setHorizontalPosition(horizontal);
    image.verticalPositionElement()->setVerticalPosition(vertical);
}
