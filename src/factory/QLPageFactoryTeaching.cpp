// Maths widgets, their labels and bank cards, through the registered teaching object maker.

#include "factory/QLPageFactory.h"

#include "drawables/QLDrawableElement.h"
#include "factory/QLTeachingObjectMaker.h"
#include "factory/QLTextFonts.h"
#include "model/QLCard.h"
#include "model/QLChildren.h"
#include "model/QLColor.h"
#include "model/QLData.h"
#include "model/QLElementNameSpace.h"
#include "model/QLFont.h"
#include "model/QLFraction.h"
#include "model/QLGraph.h"
#include "model/QLLabel.h"
#include "model/QLNumberGrid.h"
#include "model/QLNumberLine.h"
#include "model/QLStringConversion.h"
#include "model/QLText.h"
#include "platform/StringConvert.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

namespace names = QLElementNameSpace;

// Flags are compared with this text exactly when read, so "True" or "1" counts as false.
const std::string kTrue = "true";
const std::string kFalse = "false";

// May be null when no maker is registered. Each reader and writer below tests for that first and
// returns null, so teaching objects are then left out.
const QLTeachingObjectMaker* maker()
{
    return QLTeachingObjectMaker::shared();
}

// Parses as double and cuts toward zero: "12.9" gives 12 and "-2.7" gives -2. The range test comes
// first because converting a double that does not fit an int is undefined. Infinite, NaN and too
// large values give 0, and so does 2147483647 itself, as the comparison is strict.
int truncated(const std::string& text)
{
    const double value = fromString<double>(text);
    return std::isfinite(value) && std::abs(value) < 2147483647.0 ? int(value) : 0;
}

// The unsigned counterpart of truncated, for the graph's divisions: "4.9" gives 4. Zero, negative,
// non-finite and too large values all give 0, since a negative double must not be converted to
// unsigned.
unsigned divisions(const std::string& text)
{
    const double value = fromString<double>(text);
    return std::isfinite(value) && value > 0 && value < 4294967295.0 ? unsigned(value) : 0u;
}

// Keeps the fraction and applies no range test, unlike the two functions above.
double decimal(const std::string& text)
{
    return fromString<double>(text);
}

// "%f": six decimals, in the C locale.
std::string sixDecimals(double value)
{
    std::ostringstream stream;
    // A new stream takes the global locale, which may write a decimal comma or group the digits.
    // This must come before the number is written.
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(6) << value;
    return stream.str();
}

// Returns a reference to one of the two constants above, so callers may hold on to it without a
// copy.
const std::string& flagText(bool flag)
{
    return flag ? kTrue : kFalse;
}

// Lets the readers pass an attribute that may be missing: null becomes an empty text instead of
// being dereferenced.
template <class Attribute>
std::string textOf(const Attribute* attribute)
{
    return attribute != nullptr ? attribute->text() : std::string();
}

// Keeps two cases apart: no list gives nullopt, an empty list gives an empty set of IDs. The
// entries themselves are used unchecked and must not be null.
std::optional<QStringList> idsOfChildrenList(QLList<QLChildren*>* children)
{
    if (children == nullptr)
        return std::nullopt;
    QStringList ids;
    for (QLChildren* child : *children)
        ids.append(platform::toQString(child->characters()));
    return ids;
}

// Appends without clearing, so it expects the list of a freshly made element. Nothing is written
// if the IDs are unset; the new entries are handed over to the list.
void writeChildrenList(QLList<QLChildren*>* children, const std::optional<QStringList>& ids)
{
    if (children == nullptr || !ids)
        return;
    for (const QString& id : *ids)
        children->AddElement(new QLChildren(platform::toStdString(id)));
}

// Reading's last step and writing's first: place, size and action.
template <class Object>
std::shared_ptr<QLDrawableElement> placed(std::shared_ptr<Object> object, const QLElement& element, const QRectF& rect)
{
    // The maker may return no object; readers pass its result straight in, so the test is made
    // here for all of them.
    if (!object)
        return nullptr;
    QLPageFactory::setPropertiesFromElement(element, *object, rect);
    QLPageFactory::readAction(element, *object);
    return object;
}

// Start of each writer whose class is known at compile time. bankFromShapeBank picks its class at
// run time and makes the same two calls itself.
template <class Element>
std::unique_ptr<Element> modelElementFor(const QLDrawableElement& object)
{
    auto element = std::make_unique<Element>();
    QLPageFactory::setPropertiesToElement(*element, object, nullptr);
    QLPageFactory::writeBehaviors(object, *element);
    return element;
}

// Compares whole words split at white space, with case: "Bold Italic" has "Italic", but
// "BoldItalic" has neither word. Extra spaces do not matter, which labelFromShapeLabel relies on.
bool styleHasWord(const std::string& style, const char* word)
{
    std::istringstream words(style);
    for (std::string each; words >> each;)
        if (each == word)
            return true;
    return false;
}

}  // namespace

// The pattern of the readers here: check the class, gather plain values from the model's texts,
// let the maker build the object, then have placed() apply position and action.
std::shared_ptr<QLDrawableElement> QLPageFactory::numberGridFromQLNumberGrid(const QLElement& element, const QRectF& rect)
{
    const auto* grid = dynamic_cast<const QLNumberGrid*>(&element);
    if (grid == nullptr || maker() == nullptr)
        return nullptr;
    QLNumberGridValues values;
    // All four numbers are whole, so a text such as "2.5" is cut to 2.
    values.startNumber = truncated(textOf(grid->startNumber()));
    values.stepNumber = truncated(textOf(grid->stepNumber()));
    values.rows = truncated(textOf(grid->rowNumbers()));
    values.columns = truncated(textOf(grid->columnNumbers()));
    values.hideNumbers = textOf(grid->hideNumbers()) == kTrue;
    // The cast only serves to reach the container from a const element; idsOfChildrenList reads
    // the list and does not change it.
    values.labelIds = idsOfChildrenList(const_cast<QLNumberGrid*>(grid)->childrenContainer());
    return placed(maker()->makeNumberGrid(values), element, rect);
}

// Start, end and step stay doubles, so a line may run from 0 to 1 in steps of 0.5.
std::shared_ptr<QLDrawableElement> QLPageFactory::numberLineFromQLNumberLine(const QLElement& element, const QRectF& rect)
{
    const auto* line = dynamic_cast<const QLNumberLine*>(&element);
    if (line == nullptr || maker() == nullptr)
        return nullptr;
    QLNumberLineValues values;
    values.startNumber = decimal(textOf(line->startElement()));
    values.endNumber = decimal(textOf(line->endElement()));
    values.stepCount = decimal(textOf(line->stepElement()));
    values.hideNumbers = textOf(line->hideNumbersElement()) == kTrue;
    values.labelIds = idsOfChildrenList(const_cast<QLNumberLine*>(line)->childrenContainer());
    return placed(maker()->makeNumberLine(values), element, rect);
}

// Also works for a graph without a data element or children: the values concerned then keep the
// defaults of QLGraphValues.
std::shared_ptr<QLDrawableElement> QLPageFactory::graphFromQLGraph(const QLElement& element, const QRectF& rect)
{
    const auto* graph = dynamic_cast<const QLGraph*>(&element);
    if (graph == nullptr || maker() == nullptr)
        return nullptr;
    QLGraphValues values;
    if (const QLData* data = graph->dataElement()) {
        values.startX = decimal(textOf(data->startValueXElement()));
        values.startY = decimal(textOf(data->startValueYElement()));
        values.endX = decimal(textOf(data->endValueXElement()));
        values.endY = decimal(textOf(data->endValueYElement()));
        values.stepX = decimal(textOf(data->stepValueXElement()));
        values.stepY = decimal(textOf(data->stepValueYElement()));
        // Divisions are counts, hence unsigned, while the bounds and steps beside them keep their
        // fractions and signs.
        values.divisionsX = divisions(textOf(data->divisionsXElement()));
        values.divisionsY = divisions(textOf(data->divisionsYElement()));
        values.hideLabels = textOf(data->hideLabelsElement()) == kTrue;
        values.hideNumbers = textOf(data->hideNumbersElement()) == kTrue;
    }
    // A graph keeps its label IDs as QLGuid entries under a children element, so idsOfChildrenList
    // does not fit and the loop is repeated here.
    if (QLChildren* children = graph->childrenElement()) {
        QStringList ids;
        for (QLGuid* guid : *children->elementContainer())
            ids.append(platform::toQString(guid->characters()));
        // Set even if the loop found nothing, so an empty children element differs from a missing
        // one.
        values.labelIds = ids;
    }
    return placed(maker()->makeGraph(values), element, rect);
}

// The three parts are parsed directly as int, without the range test of truncated.
std::shared_ptr<QLDrawableElement> QLPageFactory::fractionFromQLFraction(const QLElement& element, const QRectF& rect)
{
    const auto* fraction = dynamic_cast<const QLFraction*>(&element);
    if (fraction == nullptr || maker() == nullptr)
        return nullptr;
    QLFractionValues values;
    values.wholeNumber = fromString<int>(textOf(fraction->wholeNumberElement()));
    values.numerator = fromString<int>(textOf(fraction->numeratorElement()));
    values.denominator = fromString<int>(textOf(fraction->denominatorElement()));
    return placed(maker()->makeFraction(values), element, rect);
}

// Text, font and fill are each optional; a missing one leaves the defaults of QLLabelValues in
// place.
std::shared_ptr<QLDrawableElement> QLPageFactory::labelFromQLLabel(const QLElement& element, const QRectF& rect)
{
    const auto* label = dynamic_cast<const QLLabel*>(&element);
    if (label == nullptr || maker() == nullptr)
        return nullptr;
    QLLabelValues values;
    if (const QLText* text = label->textElement())
        values.text = platform::toQString(text->characters());
    if (const QLFont* font = label->fontElement()) {
        // Read before the family, because faceForName takes the size as well.
        values.fontSize = fromString<int>(textOf(font->labelFontSize()));
        // The family drawn: an installed family or that of one of its faces, else Arial.
        values.fontName = QLTextFonts::faceForName(platform::toQString(textOf(font->labelFontName())), values.fontSize)
                              .font.family();
        // One text carries all three flags as separate words, in any order; "Italic Underline"
        // sets two and leaves bold off.
        const std::string style = textOf(font->labelFontStyle());
        values.bold = styleHasWord(style, "Bold");
        values.italic = styleHasWord(style, "Italic");
        values.underline = styleHasWord(style, "Underline");
    }
    if (const QLFill* fill = label->fillElement())
        values.color = colorFromModelText(fill->color());
    return placed(maker()->makeLabel(values), element, rect);
}

// The various cards share the base class QLCard, so the cast accepts them all and the element's
// name decides the kind.
std::shared_ptr<QLDrawableElement> QLPageFactory::bankFromQLBank(const QLElement& element, const QRectF& rect, int)
{
    const auto* card = dynamic_cast<const QLCard*>(&element);
    if (card == nullptr || maker() == nullptr)
        return nullptr;
    QLBankCardValues values;
    values.text = platform::toQString(textOf(card->cardTextElement()));
    const std::string name = card->name();
    if (name == names::placevaluecard) {
        // Place value cards have no subtype, so that field keeps its default.
        values.bankType = 2;
    } else {
        values.bankType = 1;
        // Must match the switch in bankFromShapeBank. An unlisted name is still read, with subtype
        // 0, but such a card is not written back.
        values.subType = name == names::begincard      ? 1
                         : name == names::middlecard   ? 2
                         : name == names::endcard      ? 3
                         : name == names::alphabetcard ? 4
                                                       : 0;
    }
    return placed(maker()->makeBankCard(values), element, rect);
}

// The pattern of the writers here: ask the maker for the object's values, give up with null if
// there are none, then fill a new model element that already has the common properties.
std::unique_ptr<QLElement> QLPageFactory::numberGridFromShapeNumberGrid(const QLDrawableElement& object, int)
{
    // A missing maker and an object without number grid values end up as the same nullopt, so one
    // test covers both.
    const std::optional<QLNumberGridValues> values = maker() != nullptr ? maker()->numberGridValues(object) : std::nullopt;
    if (!values)
        return nullptr;
    auto grid = modelElementFor<QLNumberGrid>(object);
    grid->startNumber()->setText(toString<int>(values->startNumber));
    grid->stepNumber()->setText(toString<int>(values->stepNumber));
    grid->rowNumbers()->setText(toString<int>(values->rows));
    grid->columnNumbers()->setText(toString<int>(values->columns));
    grid->hideNumbers()->setText(flagText(values->hideNumbers));
    writeChildrenList(grid->childrenContainer(), values->labelIds);
    return grid;
}

// Mirrors numberLineFromQLNumberLine, with the numbers written at a fixed precision.
std::unique_ptr<QLElement> QLPageFactory::numberLineFromShapeNumberLine(const QLDrawableElement& object, int)
{
    const std::optional<QLNumberLineValues> values = maker() != nullptr ? maker()->numberLineValues(object) : std::nullopt;
    if (!values)
        return nullptr;
    auto line = modelElementFor<QLNumberLine>(object);
    // Rounds at the sixth decimal: 0.1 becomes "0.100000" and a third becomes "0.333333", so finer
    // differences are lost on saving.
    line->startElement()->setText(sixDecimals(values->startNumber));
    line->endElement()->setText(sixDecimals(values->endNumber));
    line->stepElement()->setText(sixDecimals(values->stepCount));
    line->hideNumbersElement()->setText(flagText(values->hideNumbers));
    writeChildrenList(line->childrenContainer(), values->labelIds);
    return line;
}

// Unlike the number line, the doubles go through toString and not sixDecimals.
std::unique_ptr<QLElement> QLPageFactory::graphFromShapeGraph(const QLDrawableElement& object, int)
{
    const std::optional<QLGraphValues> values = maker() != nullptr ? maker()->graphValues(object) : std::nullopt;
    if (!values)
        return nullptr;
    auto graph = modelElementFor<QLGraph>(object);
    // Used unchecked, whereas the reader tests for null: this relies on a new QLGraph already
    // having its data element and the attributes in it.
    QLData* data = graph->dataElement();
    data->startValueXElement()->setText(toString<double>(values->startX));
    data->startValueYElement()->setText(toString<double>(values->startY));
    data->endValueXElement()->setText(toString<double>(values->endX));
    data->endValueYElement()->setText(toString<double>(values->endY));
    data->stepValueXElement()->setText(toString<double>(values->stepX));
    data->stepValueYElement()->setText(toString<double>(values->stepY));
    data->divisionsXElement()->setText(toString<unsigned>(values->divisionsX));
    data->divisionsYElement()->setText(toString<unsigned>(values->divisionsY));
    data->hideLabelsElement()->setText(flagText(values->hideLabels));
    data->hideNumbersElement()->setText(flagText(values->hideNumbers));
    // Unset and empty IDs both add no entry. Each ID becomes a new QLGuid handed to the container.
    if (values->labelIds)
        for (const QString& id : *values->labelIds)
            graph->childrenElement()->elementContainer()->AddElement(new QLGuid(platform::toStdString(id)));
    return graph;
}

// Writes the three parts as whole numbers, in the form fractionFromQLFraction parses.
std::unique_ptr<QLElement> QLPageFactory::fractionFromShapeFraction(const QLDrawableElement& object, int)
{
    const std::optional<QLFractionValues> values = maker() != nullptr ? maker()->fractionValues(object) : std::nullopt;
    if (!values)
        return nullptr;
    auto fraction = modelElementFor<QLFraction>(object);
    fraction->wholeNumberElement()->setText(toString<int>(values->wholeNumber));
    fraction->numeratorElement()->setText(toString<int>(values->numerator));
    fraction->denominatorElement()->setText(toString<int>(values->denominator));
    return fraction;
}

// Fills the parts a new QLLabel comes with; a part that is null is skipped rather than created.
std::unique_ptr<QLElement> QLPageFactory::labelFromShapeLabel(const QLDrawableElement& object, int)
{
    const std::optional<QLLabelValues> values = maker() != nullptr ? maker()->labelValues(object) : std::nullopt;
    if (!values)
        return nullptr;
    auto label = modelElementFor<QLLabel>(object);
    if (QLText* text = label->textElement()) {
        text->setIsInsideLabelState(true);
        text->setCharacters(platform::toStdString(values->text));
    }
    if (QLFont* font = label->fontElement()) {
        // Builds the words styleHasWord looks for. Bold and underline give "Bold Underline";
        // italic alone gives " Italic", whose leading space is harmless because reading splits at
        // white space.
        std::string style = values->bold ? "Bold" : "";
        if (values->italic)
            style += " Italic";
        if (values->underline)
            style += " Underline";
        font->setLabelFontName(new QLLabelFontName(platform::toStdString(values->fontName)));
        // With no flag set the style is "Regular", which matches none of the three words and so
        // reads back as plain.
        font->setLabelFontStyle(new QLLabelFontStyle(style.empty() ? std::string("Regular") : style));
        font->setLabelFontSize(new QLLabelFontSize(toString<int>(values->fontSize)));
    }
    // Without a colour in the values, the fill keeps what the new label started with.
    if (QLFill* fill = label->fillElement(); fill != nullptr && values->color)
        fill->setColor(modelTextForColor(values->color));
    return label;
}

// Chooses the card class from bank type and subtype, the reverse of the name test in
// bankFromQLBank.
std::unique_ptr<QLElement> QLPageFactory::bankFromShapeBank(const QLDrawableElement& object, int)
{
    const std::optional<QLBankCardValues> values = maker() != nullptr ? maker()->bankCardValues(object) : std::nullopt;
    if (!values)
        return nullptr;
    // Held by the base class, as the concrete one is known only after the tests below.
    std::unique_ptr<QLCard> card;
    if (values->bankType == 2) {
        card = std::make_unique<QLPlaceValueCard>();
    } else if (values->bankType == 1) {
        switch (values->subType) {
        case 1: card = std::make_unique<QLBeginCard>(); break;
        case 2: card = std::make_unique<QLMiddleCard>(); break;
        case 3: card = std::make_unique<QLEndCard>(); break;
        case 4: card = std::make_unique<QLAlphabetCard>(); break;
        // Covers subtype 0, which bankFromQLBank gives to names it does not list.
        default: return nullptr;
        }
    } else {
        return nullptr;
    }
    // The calls modelElementFor would make, placed after the choice so that an unknown kind
    // returns before anything is written.
    setPropertiesToElement(*card, object, nullptr);
    writeBehaviors(object, *card);
    card->setText(platform::toStdString(values->text));
    return card;
}
