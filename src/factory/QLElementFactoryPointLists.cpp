// The point-list codec of lesson files.

#include "factory/QLElementFactory.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using platform::BezierPath;

namespace {

// A plain decimal of at most seven digits ("-12", "0.5", "100.000") at the start of the text:
// read as an exact float integer over an exact power of ten, so that the one float division
// rounds it as from_chars does. Returns where it ends; null for anything else (an exponent,
// more digits, no digits), left to from_chars.
const char* readShortDecimal(const char* begin, const char* end, float& value)
{
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    constexpr int kMostDigits = 7;
    const char* at = begin;
    const bool negative = at != end && *at == '-';
    if (negative)
        ++at;
    std::uint32_t digits = 0;
    const char* const first = at;
    for (; at != end && unsigned(*at - '0') < 10; ++at)
        digits = digits * 10 + std::uint32_t(*at - '0');
    int count = int(at - first);
    int decimals = 0;
    if (at != end && *at == '.') {
        const char* const fraction = ++at;
        for (; at != end && unsigned(*at - '0') < 10; ++at)
            digits = digits * 10 + std::uint32_t(*at - '0');
        decimals = int(at - fraction);
        count += decimals;
    }
    if (count == 0 || count > kMostDigits || (at != end && (*at == 'e' || *at == 'E')))
        return nullptr;
    const float magnitude = float(digits) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return at;
}

// The leading number of the field at begin as the platform reads a float: spaces skipped,
// the number read up to the first character that cannot continue it; 0 when there is none or
// it is not finite. Returns where the field ends, at the next comma or the end.
const char* readField(const char* begin, const char* end, float& value)
{
    while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r'))
        ++begin;
    if (begin != end && *begin == '+')
        ++begin;
    if (const char* read = readShortDecimal(begin, end, value)) {
        if (read == end || *read == ',')
            return read;
        return std::find(read, end, ',');
    }
    const char* const fieldEnd = std::find(begin, end, ',');
    const auto result = std::from_chars(begin, fieldEnd, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        value = 0.0f;
    return fieldEnd;
}

// The fields of the text split at every comma.
std::vector<float> fieldValues(std::string_view text)
{
    std::vector<float> values;
    values.reserve(text.size() / 4 + 1);
    const char* at = text.data();
    const char* const end = at + text.size();
    for (;;) {
        float value = 0.0f;
        at = readField(at, end, value);
        values.push_back(value);
        if (at == end)
            break;
        ++at;
    }
    return values;
}

// Points texts are ASCII; any other character reads as no digit either way.
std::string_view latin1(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// Stored through a float: the optimiser may not keep the extra precision of a double.
QPointF singlePrecision(QPointF point)
{
    volatile float x = float(point.x());
    volatile float y = float(point.y());
    return QPointF(x, y);
}

// Room for one number: a float's text with three decimals has at most 44 characters.
constexpr std::size_t kMostNumberChars = 64;

// "000" to "999".
constexpr auto kThreeDigits = [] {
    std::array<std::array<char, 3>, 1000> digits{};
    for (unsigned n = 0; n < 1000; ++n)
        digits[n] = {char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)};
    return digits;
}();

// A whole number's digits; below 1000 from the table.
char* writeWhole(char* at, std::uint64_t whole)
{
    if (whole >= 1000)
        return std::to_chars(at, at + kMostNumberChars, whole).ptr;
    const std::array<char, 3>& digits = kThreeDigits[whole];
    if (whole >= 100)
        *at++ = digits[0];
    if (whole >= 10)
        *at++ = digits[1];
    *at++ = digits[2];
    return at;
}

char* writeNumber(char* at, double value)
{
    return std::to_chars(at, at + kMostNumberChars, value, std::chars_format::fixed, 3).ptr;
}

// The same text of a float, without the general conversion: a float times 1000 is exact in a
// double (24 and 7 significant bits), so rounding that to a whole number, ties to even, rounds
// as to_chars rounds the exact value. Values too large for that, and NaN, take the general way.
char* writeNumber(char* at, float value)
{
    const double thousandths = double(value) * 1000.0;
    if (!(std::fabs(thousandths) < 1e15))
        return writeNumber(at, double(value));
    const auto whole = std::uint64_t(std::fabs(std::nearbyint(thousandths)));
    if (std::signbit(value))
        *at++ = '-';
    at = writeWhole(at, whole / 1000);
    *at = '.';
    std::memcpy(at + 1, kThreeDigits[whole % 1000].data(), 3);
    return at + 4;
}

}  // namespace

QString QLElementFactory::pointText(QPointF point, bool first)
{
    char text[2 * kMostNumberChars + 2];
    char* at = text;
    if (!first)
        *at++ = ',';
    at = writeNumber(at, point.x());
    *at++ = ',';
    at = writeNumber(at, point.y());
    return QString::fromLatin1(text, qsizetype(at - text));
}

QString QLElementFactory::pointsAsStringForShapePath(const BezierPath& path, const QRectF& rect, int count,
                                                     QLPointPlacement placement) const
{
    const std::string text = pointTextForShapePath(path, rect, count, placement);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string QLElementFactory::pointTextForShapePath(const BezierPath& path, const QRectF& rect, int count,
                                                   QLPointPlacement placement) const
{
    const bool onPage = placement == QLPointPlacement::onPage;
    const float originX = onPage ? 0.0f : float(rect.x());
    const float originY = onPage ? 0.0f : float(rect.y());
    const int written = std::min(count, path.elementCount());
    const std::size_t room = std::size_t(std::max(written, 0)) * (2 * kMostNumberChars + 2) + 1;
    const auto text = std::make_unique_for_overwrite<char[]>(room);
    char* at = text.get();
    for (int i = 0; i < written; ++i) {
        const QPointF point = path.elementAt(i).points[0];
        if (i > 0)
            *at++ = ',';
        at = writeNumber(at, float(point.x()) - originX);
        *at++ = ',';
        at = writeNumber(at, float(point.y()) - originY);
    }
    return std::string(text.get(), std::size_t(at - text.get()));
}

QString QLElementFactory::pointsAsStringForRectPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 4);
}

QString QLElementFactory::pointsAsStringForTrianglePath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 3);
}

QString QLElementFactory::pointsAsStringForPentagonPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 5);
}

QString QLElementFactory::pointsAsStringForHexagonPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 6);
}

QString QLElementFactory::pointsAsStringForOctagonPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 8);
}

QString QLElementFactory::pointsAsStringForTrapeziumPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 4);
}

QString QLElementFactory::pointsAsStringForStarPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 10);
}

QString QLElementFactory::pointsAsStringForCrossPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 12);
}

QString QLElementFactory::pointsAsStringForLineWithPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 2);
}

QString QLElementFactory::pointsAsStringForElbowPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 4);
}

QString QLElementFactory::pointsAsStringForRightAngleLinePath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 3);
}

QString QLElementFactory::pointsAsStringForCalloutPath(const BezierPath& path, const QRectF& rect) const
{
    return pointsAsStringForShapePath(path, rect, 3);
}

QString QLElementFactory::pointsAsStringForFreeHandPath(const BezierPath& path, const QRectF& rect, int) const
{
    return pointsAsStringForShapePath(path, rect, path.elementCount());
}

BezierPath QLElementFactory::pathForPointsinString(const QString& points, const QRectF& rect) const
{
    return pathForPointText(latin1(points.toLatin1()), rect);
}

BezierPath QLElementFactory::pathForPointText(std::string_view points, const QRectF& rect) const
{
    const std::vector<float> values = fieldValues(points);
    const float originX = float(rect.x());
    const float originY = float(rect.y());
    BezierPath path;
    path.reserve(int(values.size() / 2));
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const QPointF point = singlePrecision(QPointF(double(values[i]) + originX, double(values[i + 1]) + originY));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

BezierPath QLElementFactory::freehandPathForPointsinString(const QString& points, const QRectF& rect,
                                                           int strokeWidth) const
{
    return freehandPathForPointText(latin1(points.toLatin1()), rect, strokeWidth);
}

BezierPath QLElementFactory::freehandPathForPointText(std::string_view points, const QRectF& rect,
                                                      int strokeWidth) const
{
    const std::vector<float> values = fieldValues(points);
    const double shift = (1 - strokeWidth) * 0.5;
    const float originX = float(rect.x());
    const float originY = float(rect.y());
    const float epsilon = FLT_EPSILON;
    BezierPath path;
    // A turn back past a run's start adds a jog: rarely more than one element a point.
    path.reserve(int(values.size() / 2));
    QPointF runStart;
    bool horizontal = false;
    bool vertical = false;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const QPointF shifted = singlePrecision(QPointF(values[i] + shift, values[i + 1] + shift));
        const QPointF q = singlePrecision(shifted + QPointF(originX, originY));
        if (i == 0) {
            path.moveTo(q);
            runStart = q;
            continue;
        }
        if (path.elementCount() <= 1) {
            path.lineTo(q);
            continue;
        }
        const QPointF p1 = path.elementAt(path.elementCount() - 1).points[0];
        const QPointF p2 = path.elementAt(path.elementCount() - 2).points[0];
        const QPointF jog = singlePrecision(p1 + QPointF(0.05, 0.05));
        // Appends q when it continues the run, the jog and q when it turns back past the
        // run's start, nothing when it retraces the run.
        const auto continueRun = [&](double along, double last, double before, double start) {
            const bool onward = last >= before ? along > last : along < last;
            const bool pastStart = last >= before ? start > along : along > start;
            if (onward) {
                path.lineTo(q);
            } else if (pastStart) {
                path.lineTo(jog);
                path.lineTo(q);
            }
        };
        if (std::fabs(q.y() - p1.y()) < epsilon) {
            if (!horizontal) {
                runStart = p1;
                horizontal = true;
            }
            continueRun(q.x(), p1.x(), p2.x(), runStart.x());
            vertical = false;
        } else if (std::fabs(q.x() - p1.x()) < epsilon) {
            if (!vertical) {
                runStart = p1;
                vertical = true;
            }
            continueRun(q.y(), p1.y(), p2.y(), runStart.y());
            horizontal = false;
        } else {
            path.lineTo(q);
            runStart = q;
            horizontal = false;
            vertical = false;
        }
    }
    return path;
}
