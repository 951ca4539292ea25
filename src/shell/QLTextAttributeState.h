#pragma once

#include <QString>

// The text state of a lesson that the text toolbar and the text editing keep in step with
// the selected text; plain values, no notifications.
struct QLTextAttributeState {
    bool isBold = false;
    bool isItalic = false;
    bool isUnderline = false;
    bool isBoldEnabled = false;
    bool isItalicEnabled = false;
    bool isNumericBullet = false;
    bool isDottedBullet = false;
    bool isRoundBullet = false;
    bool isSquareBullet = false;
    bool isNoBullet = false;
    bool isNoBulletEnabled = false;
    bool isSuperscriptActive = false;
    bool isSubscriptActive = false;
    // The list marker format of new bullets ("{disc}", "{circle}", "{box}", "{decimal}").
    QString selectedBulletFormat;
};
