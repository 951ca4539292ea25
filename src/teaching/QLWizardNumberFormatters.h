#pragma once

#include <QValidator>

#include <optional>

// The checks of the wizards' number fields, key by key: each edit is Acceptable or
// Invalid, never Intermediate; a refusal beeps once and the field keeps its text. The
// bounds are optional.
class QLComponentNumberFormatter : public QValidator {
public:
    void setMinimum(std::optional<double> minimum) { mMinimum = minimum; }
    void setMaximum(std::optional<double> maximum) { mMaximum = maximum; }
    std::optional<double> minimum() const { return mMinimum; }
    std::optional<double> maximum() const { return mMaximum; }

    State validate(QString& input, int& position) const final;
    // The value a committed text reads as.
    virtual double valueOfString(const QString& text) const = 0;
    // The text the field shows for a value.
    virtual QString stringForValue(double value) const = 0;

protected:
    explicit QLComponentNumberFormatter(QObject* parent) : QValidator(parent) {}
    virtual bool isPartialStringValid(const QString& text) const = 0;

    // Leading white space, an optional sign, digits; 0 when no number starts the text.
    static qint64 integerValue(const QString& text);

private:
    std::optional<double> mMinimum;
    std::optional<double> mMaximum;
};

// Fraction components: the text must be the decimal text of its absolute value, raised to
// the minimum and lowered to the maximum.
class QLFractionComponentNumberFormatter : public QLComponentNumberFormatter {
public:
    explicit QLFractionComponentNumberFormatter(QObject* parent = nullptr) : QLComponentNumberFormatter(parent) {}
    double valueOfString(const QString& text) const override { return double(integerValue(text)); }
    QString stringForValue(double value) const override { return QString::number(qint64(value)); }

protected:
    bool isPartialStringValid(const QString& text) const override;
    // The absolute value is taken.
    virtual bool dropsSign() const { return true; }
};

// Number grid components: as fraction components, but the sign stays unless the minimum is
// set and at least 0.
class QLGridComponentNumberFormatter : public QLFractionComponentNumberFormatter {
public:
    explicit QLGridComponentNumberFormatter(QObject* parent = nullptr) : QLFractionComponentNumberFormatter(parent) {}

protected:
    bool dropsSign() const override { return minimum().has_value() && *minimum() >= 0; }
};

// Graph components: a decimal number with an optional exponent (a trailing point is taken
// as ".0"; the locale's decimal separator counts as "."), within the bounds; values at
// -999999999999999 and below switch the style to scientific.
class QLGraphComponentNumberFormatter : public QLComponentNumberFormatter {
public:
    enum class Style { Decimal = 1, Scientific = 4 };

    explicit QLGraphComponentNumberFormatter(QObject* parent = nullptr);

    Style numberStyle() const { return mStyle; }
    void setNumberStyle(Style style);
    // "#0.###" in the decimal style, "#E0" in the scientific one.
    QString positiveFormat() const { return mFormat; }
    QString negativeFormat() const { return mFormat; }

    double valueOfString(const QString& text) const override;
    QString stringForValue(double value) const override;

protected:
    bool isPartialStringValid(const QString& text) const override;

private:
    void applyStyle(Style style) const;

    mutable Style mStyle = Style::Decimal;
    mutable QString mFormat;
};
