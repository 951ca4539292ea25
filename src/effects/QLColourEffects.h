#pragma once

// The effects that recolour the picture: transparent colour (9), old movie (10), monochrome
// (11), invert (12), brightness and contrast (13).

#include "effects/QLEffectWithColour.h"

// Pixels near the colour, within the tolerance, picked out of the picture through the
// colour-mask filter of the installed image units.
class QLTransparentColourEffect : public QLEffectWithColour {
public:
    enum Value { Tolerance };
    QLTransparentColourEffect();
    float tolerance() const { return stored(Tolerance); }
    void setTolerance(float tolerance) { setStored(Tolerance, tolerance); }

    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{Tolerance, 0.1, Step::Zero}}); }

    QString archiveClassName() const override { return QStringLiteral("QLTransparentColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// The three recolourings without settings of their own: one filter with fixed inputs,
// switched on or off in one frame.
class QLFixedColourEffect : public QLEffect {
public:
    void initializeEffect() override { setFilter(nullptr); }
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return instantToggle(); }

protected:
    QLFixedColourEffect(int type, QString filterName);
    // The filter's inputs besides the picture.
    virtual QVariantMap filterInputs(const QVariantMap&) const { return {}; }

private:
    QString mFilterName;
};

class QLOldMovieColourEffect : public QLFixedColourEffect {
public:
    QLOldMovieColourEffect();
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QString archiveClassName() const override { return QStringLiteral("QLOldMovieColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    QVariantMap filterInputs(const QVariantMap& attributes) const override;
};

class QLMonochromeColourEffect : public QLFixedColourEffect {
public:
    QLMonochromeColourEffect();
    QString archiveClassName() const override { return QStringLiteral("QLMonochromeColourEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    QVariantMap filterInputs(const QVariantMap& attributes) const override;
};

class QLInvertColourEffect : public QLFixedColourEffect {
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

    void initializeEffect() override;
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override
    {
        return steppedToggle({{Brightness, 0.1, Step::Minimum, true}, {Contrast, 0.3, Step::Minimum, true}});
    }

    QString archiveClassName() const override { return QStringLiteral("QLAdjustBrightnessContrastEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};
