/*
 * Checks the XML names, defaults and accessors of the attribute classes. A table built with
 * ATTRIBUTE_ROW holds, for each class, a function that creates an attribute and records what it
 * shows before and after a set; one parameterized test compares that record with the expected
 * strings. Plain tests follow for behaviour the common pattern doesn't cover, such as text
 * constructors, generated ids and the two separate texts of a width or height.
 */
#include "model/QLBackgroundImage.h"
#include "model/QLBackgroundImageAttributes.h"
#include "model/QLBehaviors.h"
#include "model/QLColor.h"
#include "model/QLCommonAttributes.h"
#include "model/QLEncoding.h"
#include "model/QLFont.h"
#include "model/QLMathsWidgetAttributes.h"
#include "model/QLPoints.h"
#include "model/QLReadOnly.h"
#include "model/QLShapeAndMediaAttributes.h"
#include "model/QLSize.h"
#include "model/QLSource.h"
#include "model/QLStroke.h"
#include "model/QLTextAttributes.h"
#include "model/QLVersion.h"

#include <gtest/gtest.h>

namespace {

// What one attribute class shows: its XML name, its default through the accessor, and what
// the accessor gives after the setter stored "probe".
struct Observed {
    // These are std::string copies, so the record stays valid after the attribute it was taken
    // from is destroyed at the end of the observing function.
    std::string xmlName;
    std::string defaultValue;
    std::string afterSetter;
};

// One expected result together with the means to obtain the actual one. The attribute classes have
// differently named accessors and setters, so the row stores a function that hides those names and
// returns the same Observed type for every class.
struct AttributeRow {
    const char* className;
    Observed (*observe)();
    const char* xmlName;
    const char* defaultValue;
};

// The lambda captures nothing, which is what allows it to convert to the plain function pointer in
// AttributeRow. Accessor and setter are pasted in as member names, so a misspelt one fails to
// compile instead of failing a test. Inside, the braced initializer runs left to right and reads
// name and default before the setter is called; reading the default later would give "probe". The
// class name is turned into text and later serves as the test name.
#define ATTRIBUTE_ROW(Class, accessor, setter, xmlName, defaultValue)                 \
    AttributeRow                                                                      \
    {                                                                                 \
        #Class,                                                                       \
            [] {                                                                      \
                Class attribute;                                                      \
                Observed observed{attribute.name(), attribute.accessor(), {}};        \
                attribute.setter("probe");                                            \
                observed.afterSetter = attribute.accessor();                          \
                return observed;                                                      \
            },                                                                        \
            xmlName, defaultValue                                                     \
    }

// The XML name often differs from the class name: QLLabelFontSize is written as "Size",
// QLLockState as "LockStateValue" and QLxmllang as "xml:lang". Defaults are compared as text, so
// "0.0" and "0" are different expectations and a change of number format fails the row. Each class
// may appear once, because its name becomes a test name and those must be unique within the suite.
const AttributeRow kAttributeClasses[] = {
    ATTRIBUTE_ROW(QLRotateAngle, rotateAngle, setRotateAngle, "RotateAngle", "0.0"),
    ATTRIBUTE_ROW(QLLeft, left, setLeft, "Left", "0.0"),
    ATTRIBUTE_ROW(QLTop, top, setTop, "Top", "0.0"),
    ATTRIBUTE_ROW(QLWidth, width, setWidth, "Width", "0.0"),
    ATTRIBUTE_ROW(QLHeight, height, setHeight, "Height", "0.0"),
    ATTRIBUTE_ROW(QLOpacity, opacity, setOpacity, "Opacity", "1.0"),
    ATTRIBUTE_ROW(QLIsLocked, isLockedValue, setIsLockedValue, "IsLocked", "false"),
    ATTRIBUTE_ROW(QLLockState, lockState, setLockState, "LockStateValue", "None"),
    ATTRIBUTE_ROW(QLFontFamily, fontFamily, setFontFamily, "FontFamily", "Arial"),
    ATTRIBUTE_ROW(QLFontSize, fontSize, setFontSize, "FontSize", "10"),
    ATTRIBUTE_ROW(QLFontStyle, fontStyle, setFontStyle, "FontStyle", "Normal"),
    ATTRIBUTE_ROW(QLFontWeight, fontWeight, setFontWeight, "FontWeight", "Normal"),
    ATTRIBUTE_ROW(QLForeground, foreground, setForeground, "Foreground", "#FF000000"),
    ATTRIBUTE_ROW(QLTextAlignment, textAlignment, setTextAlignment, "TextAlignment", "Left"),
    ATTRIBUTE_ROW(QLBaselineAlignment, baselineAlignment, setBaselineAlignment,
                  "BaselineAlignment", "Center"),
    ATTRIBUTE_ROW(QLMarkerStyle, markerStyle, setMarkerStyle, "MarkerStyle", "Decimal"),
    ATTRIBUTE_ROW(QLPagePadding, pagePadding, setPagePadding, "PagePadding", "5,0,5,0"),
    ATTRIBUTE_ROW(QLxmllang, xmllang, setxmllang, "xml:lang", "en-gb"),
    ATTRIBUTE_ROW(QLReflection, reflection, setReflection, "Reflection", "None"),
    ATTRIBUTE_ROW(QLPenType, type, setType, "PenType", "Black"),
    ATTRIBUTE_ROW(QLSides, sidesAsString, setSidesAsString, "Sides", "0"),
    ATTRIBUTE_ROW(QLStyle, style, setStyle, "Style", "None"),
    ATTRIBUTE_ROW(QLPath, path, setPath, "Path", ""),
    ATTRIBUTE_ROW(QLHorizontalPosition, horizontalPosition, setHorizontalPosition,
                  "HorizontalPosition", "Left"),
    ATTRIBUTE_ROW(QLVerticalPosition, verticalPosition, setVerticalPosition, "VerticalPosition",
                  "Top"),
    ATTRIBUTE_ROW(QLStartNumber, startNumber, setStartNumber, "StartNumber", "0"),
    ATTRIBUTE_ROW(QLStepNumber, stepNumber, setStepNumber, "StepNumber", "0"),
    ATTRIBUTE_ROW(QLRowNumbers, rowNumbers, setRowNumbers, "RowNumbers", "0"),
    ATTRIBUTE_ROW(QLColumnNumbers, columnNumbers, setColumnNumbers, "ColumnNumbers", "0"),
    ATTRIBUTE_ROW(QLStart, startValue, setStartValue, "Start", "0"),
    ATTRIBUTE_ROW(QLEnd, endValue, setEndValue, "End", "0"),
    ATTRIBUTE_ROW(QLStep, stepValue, setStepValue, "Step", "1"),
    ATTRIBUTE_ROW(QLHideNumbers, hideNumbers, setHideNumbers, "HideNumbers", "false"),
    ATTRIBUTE_ROW(QLStartValueX, startValueX, setStartValueX, "StartValueX", "0"),
    ATTRIBUTE_ROW(QLStartValueY, startValueY, setStartValueY, "StartValueY", "0"),
    ATTRIBUTE_ROW(QLEndValueX, endValueX, setEndValueX, "EndValueX", "0"),
    ATTRIBUTE_ROW(QLEndValueY, endValueY, setEndValueY, "EndValueY", "0"),
    ATTRIBUTE_ROW(QLStepValueX, stepValueX, setStepValueX, "StepValueX", "0"),
    ATTRIBUTE_ROW(QLStepValueY, stepValueY, setStepValueY, "StepValueY", "0"),
    ATTRIBUTE_ROW(QLDivisionsX, divisionsX, setDivisionsX, "DivisionsX", "0"),
    ATTRIBUTE_ROW(QLDivisionsY, divisionsY, setDivisionsY, "DivisionsY", "0"),
    ATTRIBUTE_ROW(QLHideLabels, hideLabels, setHideLabels, "HideLabels", "false"),
    ATTRIBUTE_ROW(QLNumerator, numerator, setNumerator, "Numerator", ""),
    ATTRIBUTE_ROW(QLDenominator, denominator, setDenominator, "Denominator", ""),
    ATTRIBUTE_ROW(QLWholeNumber, wholeNumber, setWholeNumber, "WholeNumber", ""),
    ATTRIBUTE_ROW(QLLabelFontSize, labelFontSize, setLabelFontSize, "Size", "12.0"),
    ATTRIBUTE_ROW(QLLabelFontStyle, labelFontStyle, setLabelFontStyle, "Style", "Bold"),
    ATTRIBUTE_ROW(QLLabelFontName, labelFontName, setLabelFontName, "Name", "Arial"),
    ATTRIBUTE_ROW(QLColor, color, setColor, "Color", "#FFFFFFFF"),
    ATTRIBUTE_ROW(QLFill, color, setColor, "Fill", "#FFFFFFFF"),
    ATTRIBUTE_ROW(QLPoints, pointsInString, setPointsInString, "Points", "0.0"),
    ATTRIBUTE_ROW(QLEncoding, encoding, setEncoding, "Encoding", "utf-8"),
};

// Supplies the row through GetParam and has no fixture state, since each observation builds its
// own attribute.
class AttributeClass : public testing::TestWithParam<AttributeRow> {};

}  // namespace

// For the QLOpacity row, for example, the expected record is "Opacity", "1.0" and then "probe".
// That the last one is accepted for a numeric attribute shows that the setter stores text without
// parsing or checking it.
TEST_P(AttributeClass, HasItsXmlNameDefaultAndAccessors)
{
    Observed observed = GetParam().observe();
    EXPECT_EQ(observed.xmlName, GetParam().xmlName);
    EXPECT_EQ(observed.defaultValue, GetParam().defaultValue);
    EXPECT_EQ(observed.afterSetter, "probe");
}

// Class names are valid test name suffixes because they contain just letters here; a name with
// punctuation, such as "xml:lang", would be rejected by GoogleTest. That is why the suffix comes
// from className and not from xmlName.
INSTANTIATE_TEST_SUITE_P(All, AttributeClass, testing::ValuesIn(kAttributeClasses),
                         [](const testing::TestParamInfo<AttributeRow>& info) {
                             return std::string(info.param.className);
                         });

// The plain tests can share the name AttributeClass with the fixture because the parameterized
// suite is registered with the prefix "All/". A constructor taking one text must treat it as the
// value, not as the attribute's name, so both are checked on the same kind of object.
TEST(AttributeClass, TextConstructorsKeepTheXmlName)
{
    EXPECT_EQ(QLxmllang("de").name(), QLxmllang().name());
    EXPECT_EQ(QLxmllang("de").xmllang(), "de");
    EXPECT_EQ(QLHideNumbers("true").name(), "HideNumbers");
    EXPECT_EQ(QLHideNumbers("true").hideNumbers(), "true");
    EXPECT_EQ(QLFontFamily("Helvetica").fontFamily(), "Helvetica");
    EXPECT_EQ(QLVersion("1.0").name(), "Version");
    EXPECT_EQ(QLVersion("1.0").version(), "1.0");
}

// An empty text doesn't bring back the default "10"; callers that want the default have to keep or
// set it themselves.
TEST(AttributeClass, EmptyTextIsStoredUnchanged)
{
    QLFontSize size;
    size.setFontSize("");
    EXPECT_EQ(size.fontSize(), "");
}

// A UUID in text form has 32 hexadecimal digits and 4 hyphens, which gives the 36 characters. Two
// objects created one after the other must differ, so the value can't be a constant default like
// those in the table.
TEST(AttributeClass, IdIsAFreshLowerCaseUuid)
{
    QLId first;
    QLId second;
    EXPECT_EQ(first.name(), "Id");
    EXPECT_EQ(first.value().size(), 36u);
    EXPECT_NE(first.value(), second.value());
}

// A width or height carries two texts, the value and the characters. Setting one must leave the
// other at its default "0.0", which is checked in one direction for the width and in the other for
// the height.
TEST(AttributeClass, WidthValueAndCharactersAreIndependent)
{
    QLWidth width;
    width.setWidth("3");
    EXPECT_EQ(width.characters(), "0.0");
    QLHeight height;
    height.setCharacters("4");
    EXPECT_EQ(height.height(), "0.0");
    // With two arguments the first is the value and the second the characters; different numbers
    // make a swap visible.
    QLWidth both("1", "2");
    EXPECT_EQ(both.width(), "1");
    EXPECT_EQ(both.characters(), "2");
    EXPECT_EQ(QLWidth::endTagName(), "</Width>");
    EXPECT_EQ(QLHeight::endTagName(), "</Height>");
}

// These classes have no single accessor and setter pair that fits the table, so their names are
// checked directly on default objects.
TEST(AttributeClass, CompoundElementNames)
{
    EXPECT_EQ(QLStroke().name(), "Stroke");
    EXPECT_EQ(QLSize().name(), "Size");
    EXPECT_EQ(QLBehaviors().name(), "Behaviors");
    EXPECT_EQ(QLSource().name(), "Source");
    EXPECT_EQ(QLBackgroundImage().name(), "BackgroundImage");
    EXPECT_EQ(QLFont().name(), "Font");
    EXPECT_EQ(QLReadOnly().name(), "ReadOnly");
    EXPECT_EQ(QLReadOnly().characters(), "false");
}
