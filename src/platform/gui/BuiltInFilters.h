#pragma once

#include <memory>

namespace platform {

class ImageFilter;

// The filters every process has, registered under their names by ImageFilterRegistry.
namespace builtinfilters {

std::unique_ptr<ImageFilter> colorControls();      // "CIColorControls"
std::unique_ptr<ImageFilter> colorInvert();        // "CIColorInvert"
std::unique_ptr<ImageFilter> colorMonochrome();    // "CIColorMonochrome"
std::unique_ptr<ImageFilter> falseColor();         // "CIFalseColor"
std::unique_ptr<ImageFilter> colorMatrix();        // "CIColorMatrix"
std::unique_ptr<ImageFilter> pixellate();          // "CIPixellate"
std::unique_ptr<ImageFilter> twirlDistortion();    // "CITwirlDistortion"
std::unique_ptr<ImageFilter> rippleTransition();   // "CIRippleTransition"
std::unique_ptr<ImageFilter> boxBlur();            // "CIBoxBlur"
std::unique_ptr<ImageFilter> additionCompositing();  // "CIAdditionCompositing"
std::unique_ptr<ImageFilter> crop();               // "CICrop"

}  // namespace builtinfilters

}  // namespace platform
