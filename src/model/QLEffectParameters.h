/*
 * Declares one attribute type per QL_ATTRIBUTE line, giving in order the class, the XML name, the
 * default text and the names of its two accessors. The defaults are texts, not numbers.
 */
#pragma once

// The settings of the effect models, each "0.0" by default. The colour settings use QLColor.

#include "model/QLAttribute.h"

// The XML name and the accessor names are separate arguments and need not agree: PixelCounts is
// plural in the XML but singular in getPixelCountValue.
QL_ATTRIBUTE(QLAmount, "Amount", "0.0", getAmountValue, setAmountValue)
QL_ATTRIBUTE(QLAmplitude, "Amplitude", "0.0", getAmplitudeValue, setAmplitudeValue)
QL_ATTRIBUTE(QLAngle, "Angle", "0.0", getAngleValue, setAngleValue)
QL_ATTRIBUTE(QLBrightness, "Brightness", "0.0", getBrightnessValue, setBrightnessValue)
QL_ATTRIBUTE(QLContrast, "Contrast", "0.0", getContrastValue, setContrastValue)
QL_ATTRIBUTE(QLDistance, "Distance", "0.0", getDistanceValue, setDistanceValue)
QL_ATTRIBUTE(QLFrequency, "Frequency", "0.0", getFrequencyValue, setFrequencyValue)
QL_ATTRIBUTE(QLPixelCounts, "PixelCounts", "0.0", getPixelCountValue, setPixelCountValue)
QL_ATTRIBUTE(QLStrength, "Strength", "0.0", getStrengthValue, setStrengthValue)
QL_ATTRIBUTE(QLTolerance, "Tolerance", "0.0", getToleranceValue, setToleranceValue)
QL_ATTRIBUTE(QLWaveSize, "WaveSize", "0.0", getWaveSizeValue, setWaveSizeValue)
