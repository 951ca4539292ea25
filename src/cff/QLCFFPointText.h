#pragma once

// Point lists ("x1,y1,x2,y2,...") and numbers read and written without a string stream per number:
// the same texts as the model's fromString<float> and toString<float> give.

#include <string>
#include <string_view>
#include <vector>

namespace QLCFFPointText {

// The numbers between the commas, in order; a part that does not start with a number
// counts 0. An empty text holds one empty part.
std::vector<float> numbers(std::string_view text);

// Appends the number as printf's "%g" writes it.
void append(std::string& text, float value);
// The number as printf's "%g" writes it (toString<double> and, widened, toString<float>).
std::string text(double value);

}  // namespace QLCFFPointText
