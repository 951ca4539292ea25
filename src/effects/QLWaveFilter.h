#pragma once

#include "platform/gui/ImageFilter.h"

// "QLWaveFilter": the picture waved, each pixel taken from a place moved across by a sine of
// its row and down by a sine of its column; "inputStrength" is how far (pixels), and
// "inputVariance" the wave's length (pixels). Only the part "inputExtent" names is worked
// out (the whole picture when it is empty): the output is that part.
class QLWaveFilter : public platform::ImageFilter {
public:
    QLWaveFilter();
    // Registers the filter under its name (again: the registration is replaced).
    static void registerFilter();

protected:
    QImage render() const override;
};
