#pragma once

// The effect type codes, shared with the lesson file; 0 is no effect.
enum QLEffectType {
    kQLEffectNone = 0,
    kQLEffectSwirl = 1,
    kQLEffectWave = 2,
    kQLEffectRipple = 3,
    kQLEffectMosaic = 4,
    kQLEffectDropShadow = 5,
    kQLEffectStandardBlur = 6,
    kQLEffectZoomBlur = 7,
    kQLEffectDirectionalBlur = 8,
    kQLEffectTransparentColour = 9,
    kQLEffectOldMovieColour = 10,
    kQLEffectMonochromeColour = 11,
    kQLEffectInvertColour = 12,
    kQLEffectAdjustBrightnessContrast = 13,
};
