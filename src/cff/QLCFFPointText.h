#pragma once

// Point lists ("x1,y1,x2,y2,...") and numbers read and written without a string stream per number:
// the same texts as the model's fromString<float> and toString<float> give.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QLCFFPointText {

// The numbers between the commas, in order; a part that does not start with a number
// counts 0. An empty text holds one empty part.
std::vector<float> numbers(std::string_view text);
// A number below 0 as 0 (a point kept on the page).
inline float notBelowZero(float number)
{
    return number < 0.0f ? 0.0f : number;
}
// The numbers with notBelowZero applied.
std::vector<float> numbersNotBelowZero(std::string_view text);
// Those numbers appended to `numbers`.
void appendNumbersNotBelowZero(std::string_view text, std::vector<float>& numbers);

// A model attribute's number, as fromString<float> reads it.
float number(const std::string& text);

// Appends the number as printf's "%g" writes it.
void append(std::string& text, float value);
// The number as printf's "%g" writes it (toString<double> and, widened, toString<float>).
std::string text(double value);

// The smallest and largest x and y of a point text's pairs.
struct Box {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};

// A point text made pair by pair, "x1,y1,x2,y2,...", each number as append writes it, with
// the box of the numbers as numbers() reads them back from the text: the text need not be
// read again.
class List {
public:
    explicit List(std::size_t pairs);
    void add(float x, float y);
    std::string& text();
    // None before the first pair.
    const std::optional<Box>& box() const { return mBox; }

private:
    // Writes the number at the end and gives it back as numbers() reads it.
    float appendNumber(float value);

    // Written in place: the text's first mLength bytes hold the list.
    std::string mText;
    std::size_t mLength = 0;
    std::optional<Box> mBox;
};

}  // namespace QLCFFPointText
