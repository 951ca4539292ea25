#pragma once

// The effects that recolour the picture: transparent colour (9), old movie (10), monochrome
// (11), invert (12), brightness and contrast (13).

#include "effects/QLEffectWithColour.h"

// Pixels near the colour, within the tolerance, picked out of the picture.
class QLTransparentColourEffect : public QLEffectWithColour {
public:
    enum Value { Tolerance };
    QLTransparentColourEffect();
    float tolerance() const { return stored(Tolerance); }
    void setTolerance(float tolerance) { setStored(Tolerance, tolerance); }

    QString archiveClassName() const override { return QStringLiteral("QLTransparentColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// The three recolourings without settings of their own.
class QLOldMovieColourEffect : public QLEffect {
public:
    QLOldMovieColourEffect();
    QString archiveClassName() const override { return QStringLiteral("QLOldMovieColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }
};

class QLMonochromeColourEffect : public QLEffect {
public:
    QLMonochromeColourEffect();
    QString archiveClassName() const override { return QStringLiteral("QLMonochromeColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }
};

class QLInvertColourEffect : public QLEffect {
public:
    QLInvertColourEffect();
    QString archiveClassName() const override { return QStringLiteral("QLInvertColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }
};

// Brightness b from 0 to 1 (0.5 unchanged; the filter takes 2b - 1) and contrast. A new
// effect's contrast, 0.5, lies below the range its slider offers.
class QLAdjustBrightnessContrastEffect : public QLEffect {
public:
    enum Value { Brightness, Contrast };
    QLAdjustBrightnessContrastEffect();
    float brightness() const { return stored(Brightness); }
    void setBrightness(float brightness) { setStored(Brightness, brightness); }
    float contrast() const { return stored(Contrast); }
    void setContrast(float contrast) { setStored(Contrast, contrast); }

    QString archiveClassName() const override { return QStringLiteral("QLAdjustBrightnessContrastEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};
