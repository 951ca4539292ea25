#pragma once

#include "platform/gui/Color.h"

// A colour from 0-255 components and an alpha of 0-1: each component divided by 255.
platform::Color colorWithIntegralRed(int red, int green, int blue, double alpha);
