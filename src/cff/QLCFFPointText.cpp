#include "cff/QLCFFPointText.h"

#include "iwb/IWBNumberText.h"
#include "model/QLStringConversion.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kMostExactDigits = 18;
constexpr std::size_t kWordBytes = 8;
constexpr std::size_t kQuadBytes = 16;
constexpr std::size_t kShortDigits = 4;
constexpr std::size_t kChunkNumbers = 256;
// Exact as floats, as is any integer of up to 7 digits; the first is never used.
constexpr float kPowersOfTen[] = {1, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};

struct WordDigits {
    std::size_t count;
    std::uint32_t value;
};

// One to four digits and a comma at the start of the eight bytes at `at`, read as one word: the
// digits' count and value; else none (also on a big-endian machine).
WordDigits shortDigitsAndComma(const char* at)
{
    if constexpr (std::endian::native != std::endian::little)
        return {0, 0};
    std::uint64_t word = 0;
    std::memcpy(&word, at, kWordBytes);
    // A borrow or carry only reaches bytes after the first that is no digit, which do not count.
    const std::uint64_t values = word - 0x3030303030303030;
    const std::uint64_t notDigits = (values | (values + 0x7676767676767676)) & 0x8080808080808080;
    const std::size_t count = std::size_t(std::countr_zero(notDigits)) / 8;
    if (count - 1 >= kShortDigits || ((word >> (8 * count)) & 0xFF) != ',')
        return {0, 0};
    // The digits moved to the top behind zeros, then joined in pairs and the pairs joined.
    std::uint32_t digits = std::uint32_t(values) << (8 * (kShortDigits - count));
    digits = digits * 10 + (digits >> 8);
    digits = ((digits & 0x00FF00FF) * (1 + (100 << 16))) >> 16;
    return {count, digits};
}

// Two parts of `First` and `Second` digits, each with its comma ("123,45,"), at the start of
// `word`: their values into `pair` and the bytes they take; else 0.
template <std::size_t First, std::size_t Second>
std::size_t pairOf(std::uint64_t word, float* pair)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::size_t secondComma = First + 1 + Second;
    constexpr std::uint64_t commaBytes = (std::uint64_t(0xFF) << (8 * First)) | (std::uint64_t(0xFF) << (8 * secondComma));
    constexpr std::uint64_t used = ~std::uint64_t(0) >> (8 * (kWordBytes - 1 - secondComma));
    constexpr auto lowBytes = [](std::size_t count) { return (std::uint64_t(1) << (8 * count)) - 1; };
    if ((word & commaBytes) != (',' * ones & commaBytes))
        return 0;
    // The commas made zeros, so that no borrow runs from them into the digits after.
    const std::uint64_t values = (word | ('0' * ones & commaBytes)) - ('0' * ones + (('<' - '0') * ones & commaBytes));
    if ((values | (values + 0x7676767676767676)) & 0x8080808080808080 & used)
        return 0;
    // Each number moved to the top of its half behind zeros, then both joined as
    // shortDigitsAndComma joins one: the first lands in bits 16 to 31, the second in 48 to 63.
    std::uint64_t digits = ((values & lowBytes(First)) << (8 * (kShortDigits - First)))
                           | (((values >> (8 * (First + 1))) & lowBytes(Second)) << (8 * (kShortDigits - Second) + 32));
    digits = digits * 10 + (digits >> 8);
    digits = (digits & 0x00FF00FF00FF00FF) * (1 + (100 << 16));
    pair[0] = float(std::int32_t((digits >> 16) & 0xFFFF));
    pair[1] = float(std::int32_t(digits >> 48));
    return secondComma + 1;
}

// Two parts of two or three digits with their commas at the start of the eight bytes at `at`,
// the usual pairs of a stroke, read as one word: their values into `pair` and the bytes they
// take; else 0 (also on a big-endian machine).
std::size_t shortPair(const char* at, float* pair)
{
    if constexpr (std::endian::native != std::endian::little)
        return 0;
    std::uint64_t word = 0;
    std::memcpy(&word, at, kWordBytes);
    std::size_t taken = pairOf<3, 3>(word, pair);
    taken = taken ? taken : pairOf<3, 2>(word, pair);
    taken = taken ? taken : pairOf<2, 3>(word, pair);
    return taken ? taken : pairOf<2, 2>(word, pair);
}

// Four parts of three digits, each with its comma ("123,456,789,012,"), in the sixteen bytes at
// `at`, a run of a stroke in one vector: their values into `numbers`; else false (also without
// SSE2).
bool fourThreeDigitParts(const char* at, float* numbers)
{
#if defined(__SSE2__)
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i commas = _mm_cmpeq_epi8(text, _mm_set1_epi8(','));
    const __m128i values = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i digits = _mm_cmpeq_epi8(_mm_max_epu8(values, nine), nine);
    // Commas at bytes 3, 7, 11 and 15, digits at the others.
    if (_mm_movemask_epi8(commas) != 0x8888 || _mm_movemask_epi8(digits) != 0x7777)
        return false;
    // Digits widened to 16 bits, commas as 0; each number's hundreds and tens summed in one
    // 32-bit lane and its ones in the next, then the lanes of each number added.
    const __m128i cleared = _mm_andnot_si128(commas, values);
    const __m128i weights = _mm_setr_epi16(100, 10, 1, 0, 100, 10, 1, 0);
    __m128i first = _mm_madd_epi16(_mm_unpacklo_epi8(cleared, _mm_setzero_si128()), weights);
    __m128i second = _mm_madd_epi16(_mm_unpackhi_epi8(cleared, _mm_setzero_si128()), weights);
    first = _mm_add_epi32(first, _mm_srli_epi64(first, 32));
    second = _mm_add_epi32(second, _mm_srli_epi64(second, 32));
    const __m128 joined =
        _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(2, 0, 2, 0));
    _mm_storeu_ps(numbers, _mm_cvtepi32_ps(_mm_castps_si128(joined)));
    return true;
#else
    (void)at;
    (void)numbers;
    return false;
#endif
}

// Digits from `scan` on, added to `number`: where they end.
const char* addDigits(const char* scan, const char* end, std::uint64_t& number)
{
    for (unsigned digit; scan != end && (digit = unsigned(*scan - '0')) < 10; ++scan)
        number = number * 10 + digit;
    return scan;
}

// A part that is an optional "-", digits and maybe a point and more digits, ended by a comma or
// the text's end: where it ends, and in `value` the float that from_chars reads, found exactly
// (an integer of up to 18 digits converted once, or a decimal of up to 7 digits divided once by a
// power of ten, both exact as floats); null for any other part.
const char* plainNumber(const char* part, const char* end, float& value)
{
    const bool negative = part != end && *part == '-';
    const char* digits = part + (negative ? 1 : 0);
    std::uint64_t number = 0;
    const char* scan = addDigits(digits, end, number);
    const std::size_t count = std::size_t(scan - digits);
    if (count == 0 || count > kMostExactDigits)
        return nullptr;
    float magnitude = 0;
    if (scan != end && *scan == '.') {
        const char* fraction = scan + 1;
        scan = addDigits(fraction, end, number);
        const std::size_t places = std::size_t(scan - fraction);
        if (places == 0 || count + places > std::size(kPowersOfTen))
            return nullptr;
        magnitude = float(std::int32_t(number)) / kPowersOfTen[places];
    } else {
        // Below 10^18, so signed: the cheaper conversion.
        magnitude = float(std::int64_t(number));
    }
    if (scan != end && *scan != ',')
        return nullptr;
    value = negative ? -magnitude : magnitude;
    return scan;
}

float numberAtStart(std::string_view part)
{
    std::size_t start = part.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string_view::npos)
        return 0;
    if (part[start] == '+')
        ++start;
    const char* const end = part.data() + part.size();
    float value = 0;
    if (!plainNumber(part.data() + start, end, value))
        std::from_chars(part.data() + start, end, value);
    return value;
}

void readNumbers(std::string_view text, bool notBelowZero, std::vector<float>& values)
{
    // Parts of one character or more with their commas.
    if (const std::size_t most = values.size() + text.size() / 2 + 1; most > values.capacity())
        values.reserve(std::max(most, 2 * values.capacity()));
    // Gathered apart from the vector, whose fields its stores would otherwise reload.
    float chunk[kChunkNumbers];
    std::size_t filled = 0;
    // Kept with room for four numbers.
    auto flushWhenFull = [&] {
        if (filled > kChunkNumbers - 4) {
            values.insert(values.end(), chunk, chunk + filled);
            filled = 0;
        }
    };
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    for (;;) {
        const char* part = cursor;
        if (std::size_t(end - part) >= kQuadBytes && fourThreeDigitParts(part, chunk + filled)) {
            cursor = part + kQuadBytes;
            filled += 4;
            flushWhenFull();
            continue;
        }
        const bool wordLeft = std::size_t(end - part) >= kWordBytes;
        if (std::size_t taken = wordLeft ? shortPair(part, chunk + filled) : 0) {
            // Past the second comma: another part, maybe empty, follows.
            cursor = part + taken;
            filled += 2;
            flushWhenFull();
            continue;
        }
        // Most other parts are short integers, read here without a call.
        const WordDigits word = wordLeft ? shortDigitsAndComma(part) : WordDigits{0, 0};
        if (word.count) {
            chunk[filled] = float(std::int32_t(word.value));
            cursor = part + word.count;
        } else {
            if (!(cursor = plainNumber(part, end, chunk[filled]))) {
                cursor = std::find(part, end, ',');
                chunk[filled] = numberAtStart(std::string_view(part, std::size_t(cursor - part)));
            }
            // Short integers are never below 0.
            if (notBelowZero)
                chunk[filled] = QLCFFPointText::notBelowZero(chunk[filled]);
        }
        ++filled;
        flushWhenFull();
        if (cursor == end)
            break;
        ++cursor;
    }
    values.insert(values.end(), chunk, chunk + filled);
}

}  // namespace

std::vector<float> QLCFFPointText::numbers(std::string_view text)
{
    std::vector<float> values;
    readNumbers(text, false, values);
    return values;
}

std::vector<float> QLCFFPointText::numbersNotBelowZero(std::string_view text)
{
    std::vector<float> values;
    readNumbers(text, true, values);
    return values;
}

void QLCFFPointText::appendNumbersNotBelowZero(std::string_view text, std::vector<float>& numbers)
{
    readNumbers(text, true, numbers);
}

float QLCFFPointText::number(const std::string& text)
{
    const char* const end = text.data() + text.size();
    // Most are whole numbers of a few digits.
    if (std::uint64_t whole = 0; text.size() - 1 < kMostExactDigits && addDigits(text.data(), end, whole) == end)
        return float(std::int64_t(whole));
    float value = 0;
    return plainNumber(text.data(), end, value) == end ? value : fromString<float>(text);
}

void QLCFFPointText::append(std::string& text, float value)
{
    IWBP_AppendNumber(text, double(value));
}

std::string QLCFFPointText::text(double value)
{
    std::string text;
    IWBP_AppendNumber(text, value);
    return text;
}

namespace {

// "x,y," of a short point.
constexpr std::size_t kPairBytes = 12;
// The most a pair adds: two numbers and two commas.
constexpr std::size_t kMostPairBytes = 2 * kIWBMostNumberBytes + 2;

}  // namespace

QLCFFPointText::List::List(std::size_t pairs)
{
    mText.resize(pairs * kPairBytes + kMostPairBytes);
}

std::string& QLCFFPointText::List::text()
{
    mText.resize(mLength);
    return mText;
}

float QLCFFPointText::List::appendNumber(float value)
{
    char* start = mText.data() + mLength;
    // Whole numbers below a million are written as their digits, which read back as the value.
    if (long whole = 0; IWBP_ShortWhole(double(value), whole)) {
        mLength = std::size_t(IWBP_WriteInteger(start, whole) - mText.data());
        return value;
    }
    mLength = std::size_t(IWBP_WriteNumber(start, double(value)) - mText.data());
    return numberAtStart(std::string_view(start, std::size_t(mText.data() + mLength - start)));
}

void QLCFFPointText::List::add(float x, float y)
{
    if (mText.size() - mLength < kMostPairBytes)
        mText.resize(2 * mText.size() + kMostPairBytes);
    if (mBox)
        mText[mLength++] = ',';
    const float readX = appendNumber(x);
    mText[mLength++] = ',';
    const float readY = appendNumber(y);
    if (!mBox)
        mBox = Box{readX, readY, readX, readY};
    mBox->minX = std::min(mBox->minX, readX);
    mBox->maxX = std::max(mBox->maxX, readX);
    mBox->minY = std::min(mBox->minY, readY);
    mBox->maxY = std::max(mBox->maxY, readY);
}
