#pragma once

// Model values are texts; these convert them to and from numbers, always in the C locale.

#include <string>

// The number as printf's "%g" writes it (six significant digits): 0.0 gives "0", 2.0 / 3
// gives "0.666667", 2.5e6 gives "2.5e+06". Instances: double, float, int, unsigned int.
template <typename T>
std::string toString(const T& value);

// The longest number at the start of the text after white space ("12.5px" gives 12.5; for
// int "12.7" gives 12); 0 when the text does not start with a number. Instances: double,
// float, int.
template <typename T>
T fromString(const std::string& text);
