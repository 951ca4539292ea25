/*
 * Decides on each edit whether a number field may take the new text. The base class turns a
 * subclass's yes or no into a validator state. Whole-number fields compare the text with the
 * rewritten form of its own value, while graph fields match a pattern and then test the bounds. An
 * accepted graph text also sets the style in which later values are shown.
 */
#include "teaching/QLWizardNumberFormatters.h"

#include "platform/RegexMatch.h"
#include "platform/gui/Beep.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

const QString kNumberPattern = QStringLiteral("^[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?$");
constexpr double kScientificBelow = -999999999999999.0;

// The locale's decimal separator read as ".".
QString withPoint(const QString& text)
{
    QString point = text;
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        point.replace(separator, QStringLiteral("."));
    return point;
}

}  // namespace

QValidator::State QLComponentNumberFormatter::validate(QString& input, int&) const
{
    if (isPartialStringValid(input))
        return Acceptable;
    platform::beep();
    return Invalid;
}

qint64 QLComponentNumberFormatter::integerValue(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
        negative = text[at++] == QLatin1Char('-');
    // Leaves room for one more digit: even at this cap, value * 10 + 9 still fits in 64 bits, so
    // long input saturates instead of overflowing.
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max() / 10 - 10;
    qint64 value = 0;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at)
        value = std::min(kLargest, value * 10 + (text[at].unicode() - '0'));
    return negative ? -value : value;
}

bool QLFractionComponentNumberFormatter::isPartialStringValid(const QString& text) const
{
    qint64 value = integerValue(text);
    if (dropsSign())
        value = std::abs(value);
    if (minimum() && double(value) < *minimum())
        value = qint64(*minimum());
    if (maximum() && double(value) > *maximum())
        value = qint64(*maximum());
    // With a minimum of 1 and a maximum of 20, "25" becomes 20 and is refused, as is "05", whose
    // value is written "5".
    return text == QString::number(value);
}

QLGraphComponentNumberFormatter::QLGraphComponentNumberFormatter(QObject* parent) : QLComponentNumberFormatter(parent)
{
    setNumberStyle(Style::Decimal);
}

void QLGraphComponentNumberFormatter::setNumberStyle(Style style)
{
    applyStyle(style);
}

// Const because validation, itself const, changes the style; the two members are mutable for this.
void QLGraphComponentNumberFormatter::applyStyle(Style style) const
{
    mStyle = style;
    mFormat = style == Style::Decimal ? QStringLiteral("#0.###") : QStringLiteral("#E0");
}

bool QLGraphComponentNumberFormatter::isPartialStringValid(const QString& text) const
{
    const QString point = withPoint(text);
    // A number may end in a point while it is typed; a point alone is no number.
    const bool endsNumber = point.size() > 1 && point.endsWith(QLatin1Char('.')) && point[point.size() - 2].isDigit();
    const QString tested = endsNumber ? point + QLatin1Char('0') : point;
    // The match must cover the whole text; its length is compared in UTF-8 bytes, not in QString
    // units.
    const std::optional<platform::RegexMatch> match = platform::rangeOfStringWithPattern(tested, kNumberPattern);
    if (!match || match->location != 0 || match->length != tested.toUtf8().size())
        return false;
    const double value = valueOfString(text);
    if ((minimum() && *minimum() > value) || (maximum() && *maximum() < value))
        return false;
    // Reached only by accepted text, so a refused edit leaves the style as it was.
    applyStyle(value > kScientificBelow ? Style::Decimal : Style::Scientific);
    return true;
}

double QLGraphComponentNumberFormatter::valueOfString(const QString& text) const
{
    // Text that does not parse reads as 0.
    return QLocale::c().toDouble(withPoint(text).trimmed());
}

QString QLGraphComponentNumberFormatter::stringForValue(double value) const
{
    QString text;
    if (mStyle == Style::Scientific) {
        text = QString::number(value, 'E', 0);
    } else {
        // Up to three decimals, without trailing zeros.
        text = QString::number(std::round(value * 1000.0) / 1000.0, 'f', 3);
        // 2.5 goes from "2.500" to "2.5", and 100 from "100.000" to "100", since the loop stops at
        // the point.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        // -0.0001 rounds to negative zero and arrives here as "-0".
        if (text == QLatin1String("-0"))
            text = QStringLiteral("0");
    }
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
