/*
 * Checks the number formatters that serve as validators for the wizard fields: which texts they
 * take, how often they beep, and how graph values are written. Most tests call a formatter
 * directly through takes(), and the last one types into a real QLineEdit. The beep hook and the
 * default locale are shared by the whole process, so small helper objects set them and undo them
 * when they go out of scope.
 */
#include "platform/gui/Beep.h"
#include "teaching/QLWizardNumberFormatters.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Counts the beeps while it lives.
struct BeepCounter {
    int beeps = 0;
    // The hook keeps a pointer to this object, so the destructor must remove it; a later beep
    // would otherwise write to a counter that no longer exists.
    BeepCounter() { platform::setBeepHook([this] { ++beeps; }); }
    ~BeepCounter() { platform::setBeepHook(nullptr); }
};

// Makes a locale the default while it lives; the German-locale run starts with a comma.
struct DefaultLocale {
    // Members are initialised before the constructor body runs, so this picks up the old default
    // locale before setDefault replaces it.
    QLocale before;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
};

// The text is taken by value because validate() wants a string it may change. Intermediate counts
// as a failure, since these formatters must settle each text as taken or refused.
bool takes(const QValidator& formatter, QString text)
{
    int position = int(text.size());
    const QValidator::State state = formatter.validate(text, position);
    EXPECT_NE(state, QValidator::Intermediate);
    return state == QValidator::Acceptable;
}

TEST(WizardFormatters, EachFieldTakesOnlyItsNumbersAndBeepsOncePerRefusal)
{
    enum Kind { Fraction, Grid, Graph };
    // Empty braces mean no limit. Limits are inclusive: with a maximum of 10, "10" is taken and
    // "12" refused. With a maximum of -10, "-5" is refused because it is the larger number. Graph
    // fields take "1." but not "1e", although "1e5" is fine.
    const struct {
        Kind kind;
        std::optional<double> minimum, maximum;
        const char* text;
        bool taken;
    } cases[] = {
        {Fraction, {}, {}, "-3", false},
        {Fraction, {}, 10, "12", false},
        {Fraction, {}, 10, "10", true},
        {Fraction, {}, {}, "", false},
        {Fraction, {}, {}, "03", false},
        {Fraction, {}, {}, "+3", false},
        {Fraction, {}, {}, " 3", false},
        {Fraction, {}, {}, "3 ", false},
        {Fraction, 2, {}, "1", false},
        {Grid, -20, {}, "-5", true},
        {Grid, 1, {}, "-5", false},
        {Grid, {}, {}, "-5", true},
        {Grid, {}, -10, "-5", false},
        {Graph, {}, {}, "1.", true},
        {Graph, {}, {}, ".", false},
        {Graph, {}, {}, "-", false},
        {Graph, {}, {}, "1e", false},
        {Graph, {}, {}, "1e5", true},
        {Graph, {}, {}, "1.5e-3", true},
        {Graph, 10, {}, "1", false},
        {Graph, {}, 5, "6", false},
    };
    for (const auto& each : cases) {
        std::unique_ptr<QLComponentNumberFormatter> formatter;
        if (each.kind == Fraction)
            formatter = std::make_unique<QLFractionComponentNumberFormatter>();
        else if (each.kind == Grid)
            formatter = std::make_unique<QLGridComponentNumberFormatter>();
        else
            formatter = std::make_unique<QLGraphComponentNumberFormatter>();
        formatter->setMinimum(each.minimum);
        formatter->setMaximum(each.maximum);
        // The counter covers just the one validation that follows, so a refusal must give exactly
        // one beep and an accepted text none.
        BeepCounter counter;
        EXPECT_EQ(takes(*formatter, QString::fromLatin1(each.text)), each.taken) << each.kind << " " << each.text;
        EXPECT_EQ(counter.beeps, each.taken ? 0 : 1) << each.text;
    }
}

TEST(WizardFormatters, AGraphValueFarBelowZeroSwitchesToTheScientificStyle)
{
    // Fixes the decimal point, so the expected texts also hold when the run started under a comma
    // locale.
    const DefaultLocale point(QLocale::c());
    QLGraphComponentNumberFormatter formatter;
    EXPECT_EQ(formatter.positiveFormat(), QStringLiteral("#0.###"));
    // Validating has a side effect: the style follows the last text taken. The value -1e16 turns
    // it scientific, and -5 below turns it back to decimal.
    EXPECT_TRUE(takes(formatter, QStringLiteral("-1e16")));
    EXPECT_EQ(formatter.numberStyle(), QLGraphComponentNumberFormatter::Style::Scientific);
    EXPECT_EQ(formatter.positiveFormat(), QStringLiteral("#E0"));
    EXPECT_EQ(formatter.negativeFormat(), QStringLiteral("#E0"));
    EXPECT_TRUE(takes(formatter, QStringLiteral("-5")));
    EXPECT_EQ(formatter.numberStyle(), QLGraphComponentNumberFormatter::Style::Decimal);
    EXPECT_EQ(formatter.positiveFormat(), QStringLiteral("#0.###"));
    EXPECT_EQ(formatter.stringForValue(2.5), QStringLiteral("2.5"));
    // At most three decimals are written, so a third becomes 0.333, while 2.5 above gets no zeros
    // added.
    EXPECT_EQ(formatter.stringForValue(1.0 / 3), QStringLiteral("0.333"));
}

TEST(WizardFormatters, AGraphFieldUnderACommaLocaleTakesTheComma)
{
    const DefaultLocale comma(QLocale(QLocale::German, QLocale::Germany));
    QLGraphComponentNumberFormatter formatter;
    EXPECT_TRUE(takes(formatter, QStringLiteral("0,5")));
    // The comma has to work both ways: read as 0.5 here, and written back as a comma on the next
    // line.
    EXPECT_EQ(formatter.valueOfString(QStringLiteral("0,5")), 0.5);
    EXPECT_EQ(formatter.stringForValue(0.5), QStringLiteral("0,5"));
}

}  // namespace

namespace {

TEST(WizardFormatters, AFieldRefusesAKeyWithOneBeepAndKeepsItsText)
{
    QLineEdit field;
    // The field is the formatter's parent and deletes it; setValidator() alone does not take
    // ownership.
    auto* formatter = new QLFractionComponentNumberFormatter(&field);
    formatter->setMaximum(10);
    field.setValidator(formatter);
    BeepCounter counter;
    QTest::keyClicks(&field, QStringLiteral("1"));
    // The validator sees the whole text the key would produce: 15 is above 10, so the 5 is dropped
    // with one beep. The 0 typed later gives 10, which is allowed and adds no beep.
    QTest::keyClicks(&field, QStringLiteral("5"));
    EXPECT_EQ(field.text(), QStringLiteral("1"));
    EXPECT_EQ(counter.beeps, 1);
    QTest::keyClicks(&field, QStringLiteral("0"));
    EXPECT_EQ(field.text(), QStringLiteral("10"));
    EXPECT_EQ(counter.beeps, 1);
}

}  // namespace
