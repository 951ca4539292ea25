#pragma once

// Numbers as the maths tools show them to the teacher.

#include <string>

namespace QLUtility {

// The number of decimals of the value's six-significant-digit form written out in fixed
// notation: 2.5 gives 1, 1.0 / 3 gives 6, 1234567 gives 0, 0.00001 gives 5.
int PrecisionForValue(float value);

// The value in fixed notation with `precision` decimals (0 when negative) and the user's
// decimal separator. A value that rounds to zero, or is not a finite number, gives the
// zero text without a sign.
std::string StringForValueWithPrecision(float value, int precision);

}  // namespace QLUtility
