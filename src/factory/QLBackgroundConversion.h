#pragma once

#include <QString>

class QLBackgroundImage;

// A background picture of a page or of the whole lesson as pages and settings hold it.
struct QLBackgroundSetting {
    QString path;
    // 0 none, 1 fill, 2 uniform, 3 uniform to fill.
    int stretchOptions = 0;
    // 0-8: row * 3 + column, row 0 at the top.
    int position = 0;
};

// From the model's Path, Style and position words.
QLBackgroundSetting backgroundSettingFromModel(const QLBackgroundImage& image);
// Into the model; an empty path leaves the model's Path as it is.
void setModelBackground(const QLBackgroundSetting& setting, QLBackgroundImage& image);
