/*
 * Compares the name constants of the lesson XML with the exact texts they must hold. The element
 * names sit in a table at namespace scope that one test walks, checking each text and that no two
 * are alike. Value names for font weights, positions, line types and fills go through a local
 * table of the same row type. The remaining tests cover exact comparison and the default schema
 * names and encoding. A changed constant fails here, and such a change would also alter the names
 * that code using it writes or looks for.
 */
#include "model/QLElementNameSpace.h"
#include "model/QLEncoding.h"
#include "model/QLSchemaNameSpace.h"
#include "model/QLValueNameSpaces.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Holds the address of the constant, not a copy. The element table is built during static
// initialisation, when a string defined in another source file may not be constructed yet; its
// address is already valid, and the text is read once the test runs.
struct Name {
    const std::string* constant;
    const char* text;
};

// Every element name of the lesson XML, in declaration order.
const Name kElementNames[] = {
    {&QLElementNameSpace::quillora, "Quillora"},
    {&QLElementNameSpace::quilloraContent, "QuilloraContent"},
    {&QLElementNameSpace::elements, "Elements"},
    {&QLElementNameSpace::pageset, "Pageset"},
    {&QLElementNameSpace::page, "Page"},
    {&QLElementNameSpace::version, "Version"},
    {&QLElementNameSpace::wordwallet, "WordWallet"},
    {&QLElementNameSpace::word, "Word"},
    {&QLElementNameSpace::isSymbol, "IsSymbol"},
    {&QLElementNameSpace::group, "Group"},
    {&QLElementNameSpace::cross, "Cross"},
    {&QLElementNameSpace::star, "Star"},
    {&QLElementNameSpace::parallelogram, "Parallelogram"},
    {&QLElementNameSpace::circle, "Circle"},
    {&QLElementNameSpace::cyclicPolygon, "CyclicPolygon"},
    {&QLElementNameSpace::drawing, "Drawing"},
    {&QLElementNameSpace::line, "Line"},
    {&QLElementNameSpace::image, "Image"},
    {&QLElementNameSpace::document, "Document"},
    {&QLElementNameSpace::audio, "Audio"},
    {&QLElementNameSpace::video, "Video"},
    {&QLElementNameSpace::widget, "Widget"},
    {&QLElementNameSpace::state, "State"},
    {&QLElementNameSpace::flash, "Flash"},
    {&QLElementNameSpace::text, "Text"},
    {&QLElementNameSpace::readonly, "ReadOnly"},
    {&QLElementNameSpace::content, "Content"},
    {&QLElementNameSpace::flowdocument, "FlowDocument"},
    {&QLElementNameSpace::paragraph, "Paragraph"},
    {&QLElementNameSpace::run, "Run"},
    {&QLElementNameSpace::runtextdecorations, "Run.TextDecorations"},
    {&QLElementNameSpace::textdecoration, "TextDecoration"},
    {&QLElementNameSpace::textList, "List"},
    {&QLElementNameSpace::listItem, "ListItem"},
    {&QLElementNameSpace::begincard, "BeginCard"},
    {&QLElementNameSpace::middlecard, "MiddleCard"},
    {&QLElementNameSpace::endcard, "EndCard"},
    {&QLElementNameSpace::alphabetcard, "AlphabetCard"},
    {&QLElementNameSpace::placevaluecard, "PlaceValueCard"},
    {&QLElementNameSpace::behaviors, "Behaviors"},
    {&QLElementNameSpace::stroke, "Stroke"},
    {&QLElementNameSpace::source, "Source"},
    {&QLElementNameSpace::graph, "Graph"},
    {&QLElementNameSpace::children, "Children"},
    {&QLElementNameSpace::guid, "guid"},
    {&QLElementNameSpace::dataElementName, "Data"},
    {&QLElementNameSpace::label, "Label"},
    {&QLElementNameSpace::font, "Font"},
    {&QLElementNameSpace::numberline, "NumberLine"},
    {&QLElementNameSpace::numbergrid, "NumberGrid"},
    {&QLElementNameSpace::fraction, "Fraction"},
    {&QLElementNameSpace::size, "Size"},
    {&QLElementNameSpace::width, "Width"},
    {&QLElementNameSpace::height, "Height"},
    {&QLElementNameSpace::backgroundImage, "BackgroundImage"},
    {&QLElementNameSpace::lock, "Lock"},
    {&QLElementNameSpace::swirlEffect, "SwirlEffect"},
    {&QLElementNameSpace::zoomBlurEffect, "ZoomBlurEffect"},
    {&QLElementNameSpace::waveEffect, "WaveWarpEffect"},
    {&QLElementNameSpace::rippleEffect, "RippleEffect"},
    {&QLElementNameSpace::mosaicEffect, "PixelateEffect"},
    {&QLElementNameSpace::oldMovieEffect, "OldMovieEffect"},
    {&QLElementNameSpace::monochromeEffect, "MonochromeEffect"},
    {&QLElementNameSpace::invertColorEffect, "InvertColourEffect"},
    {&QLElementNameSpace::dropShadowEffect, "DropShadowEffect"},
    {&QLElementNameSpace::transparentColorEffect, "ColourKeyEffect"},
    {&QLElementNameSpace::adjustBrightnessContrastEffect, "BrightnessContrastEffect"},
    {&QLElementNameSpace::standardBlurEffect, "BlurEffect"},
    {&QLElementNameSpace::directionalBlurEffect, "DirectionalBlurEffect"},
    {&QLElementNameSpace::link, "Link"},
    {&QLElementNameSpace::showHide, "ShowHide"},
    {&QLElementNameSpace::objectOrder, "ObjectOrder"},
    {&QLElementNameSpace::tool, "Tool"},
    {&QLElementNameSpace::enableDisable, "EnableDisableEffect"},
};

}  // namespace

TEST(NameTables, ElementNamesAreTheFileTexts)
{
    // Collects the texts to find two constants that share one. Comparing row by row would miss
    // this, as two rows with the same wrong text would both pass.
    std::set<std::string> distinct;
    for (const Name& name : kElementNames) {
        // The text can't be derived from the constant's name: mosaicEffect is "PixelateEffect",
        // waveEffect is "WaveWarpEffect", transparentColorEffect is "ColourKeyEffect" and textList
        // is just "List". Renaming a constant is harmless to the XML, while changing its text is
        // not.
        EXPECT_EQ(*name.constant, name.text);
        distinct.insert(*name.constant);
    }
    // A set drops repeats, so its size falls below the number of rows as soon as two texts are
    // equal. With three rows holding "Line", "Line" and "Star" the set would have 2 entries
    // against 3 rows.
    EXPECT_EQ(distinct.size(), std::size(kElementNames));
}

TEST(NameTables, ComparisonIsExact)
{
    // The element is "Group", so neither the lower-case nor the upper-case form may match.
    EXPECT_NE(std::string("group"), QLElementNameSpace::group);
    EXPECT_NE(std::string("GROUP"), QLElementNameSpace::group);
    // TextList resembles the constant's name, but the text to match is "List".
    EXPECT_NE(std::string("TextList"), QLElementNameSpace::textList);
    // The dot is part of the element name, so the text must be compared whole and not split at the
    // dot.
    EXPECT_EQ(std::string("Run.TextDecorations"), QLElementNameSpace::runtextdecorations);
}

TEST(NameTables, ValueNames)
{
    // The rows come from four separate classes and are matched one by one. Unlike the element
    // names, they are not checked for repeats, so a new row whose text already occurs in another
    // class would pass.
    const Name values[] = {
        {&QLFontWeightNameSpace::fontweight_Thin, "Thin"},
        {&QLFontWeightNameSpace::fontweight_ExtraLight, "ExtraLight"},
        {&QLFontWeightNameSpace::fontweight_Light, "Light"},
        {&QLFontWeightNameSpace::fontweight_Normal, "Normal"},
        {&QLFontWeightNameSpace::fontweight_Medium, "Medium"},
        {&QLFontWeightNameSpace::fontweight_DemiBold, "DemiBold"},
        {&QLFontWeightNameSpace::fontweight_Bold, "Bold"},
        {&QLFontWeightNameSpace::fontweight_ExtraBold, "ExtraBold"},
        {&QLFontWeightNameSpace::fontweight_Heavy, "Heavy"},
        {&QLPositionNameSpace::bottomPosition, "Bottom"},
        {&QLPositionNameSpace::topPosition, "Top"},
        {&QLPositionNameSpace::rightPosition, "Right"},
        {&QLPositionNameSpace::leftPosition, "Left"},
        {&QLPositionNameSpace::centerPosition, "Center"},
        {&QLLineTypeNameSpace::unbroken, "Unbroken"},
        {&QLLineTypeNameSpace::unbrokenStartArrow, "UnbrokenStartArrow"},
        {&QLLineTypeNameSpace::unbrokenEndArrow, "UnbrokenEndArrow"},
        {&QLLineTypeNameSpace::dotted, "Dotted"},
        {&QLLineTypeNameSpace::dottedStartArrow, "DottedStartArrow"},
        {&QLLineTypeNameSpace::dottedEndArrow, "DottedEndArrow"},
        {&QLLineTypeNameSpace::elbow, "Elbow"},
        {&QLLineTypeNameSpace::rightAngle, "RightAngle"},
        {&QLLineTypeNameSpace::callout, "Callout"},
        {&QLFillNameSpace::none, "None"},
        {&QLFillNameSpace::uniformtofill, "UniformToFill"},
        {&QLFillNameSpace::fillColor, "Fill"},
        {&QLFillNameSpace::uniform, "Uniform"},
    };
    // Both sides are strings here: the pointer is followed to the constant, and a difference in
    // case or a missing letter fails the row.
    for (const Name& name : values)
        EXPECT_EQ(*name.constant, name.text);
}

TEST(NameTables, DefaultSchemaNamespacesAndEncoding)
{
    QLSchemaNameSpace schema;
    // The schema object gives the prefix and the local name separately, and the caller joins them
    // with a colon to get the full attribute name, here xmlns:xsi.
    EXPECT_EQ(schema.xmlNamespace() + ":" + schema.xsi(), "xmlns:xsi");
    EXPECT_EQ(schema.xmlNamespace() + ":" + schema.xsd(), "xmlns:xsd");
    // Namespace names are identifiers compared character by character, so a different scheme, an
    // added slash or a change of case would name another namespace to an XML parser.
    EXPECT_EQ(schema.xsiValue(), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(schema.xsdValue(), "http://www.w3.org/2001/XMLSchema");
    // XML treats encoding names without regard to case, but this comparison does not: "UTF-8"
    // would fail.
    EXPECT_EQ(QLEncoding().encoding(), "utf-8");
}
