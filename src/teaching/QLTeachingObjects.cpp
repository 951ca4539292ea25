/*
 * Turns plain value structs into teaching objects and reads the same structs back from existing
 * objects. Grids, number lines and graphs share two templates, which also carry the ids of their
 * labels; fractions, labels and bank cards are handled one by one. Makers start from an empty
 * rectangle or, for cards, from the text, and leave placing to the caller. Readers test the
 * object's dynamic type and answer nullopt for another kind. The registration at the end adds the
 * archive classes and installs one maker object for both the page factory and the canvas.
 */
#include "teaching/QLTeachingObjects.h"

#include "platform/ArchiveRegistry.h"
#include "teaching/QLBankPanelRegistry.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLClozeToolController.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLNativeWidgetPlacement.h"
#include "teaching/QLReadWithMeController.h"
#include "teaching/QLTextLabel.h"
#include "teaching/QLWordWalletController.h"

#include <QtGlobal>

namespace {

// The ids of the label elements go to the widget's child list in a call of their own, besides
// setValues; valuesOf reads them back from there. Values therefore needs a labelIds member, which
// is why fractions are not made here.
template <class Widget, class Values>
std::shared_ptr<QLDrawableElement> widgetWith(const Values& values)
{
    auto widget = std::make_shared<Widget>();
    widget->initWithRect(QRectF());
    widget->setValues(values);
    widget->setChilderenIDArray(values.labelIds);
    return widget;
}

// The return type is the decayed result of Widget::values(), so the caller gets a copy of its own
// even if values() returns a reference. The cast works on the address: a wrong kind gives null and
// then nullopt, not an exception.
template <class Widget>
auto valuesOf(const QLDrawableElement& object) -> std::optional<std::decay_t<decltype(std::declval<Widget>().values())>>
{
    const auto* widget = dynamic_cast<const Widget*>(&object);
    if (widget == nullptr)
        return std::nullopt;
    auto values = widget->values();
    // The child list is what counts: it overwrites whatever labelIds came with values().
    values.labelIds = widget->childerenIDArray();
    return values;
}

}  // namespace

std::shared_ptr<QLDrawableElement> QLTeachingObjects::makeNumberGrid(const QLNumberGridValues& values) const
{
    // The check only logs. The grid is made with the values all the same, so the caller gets an
    // object in either case.
    if (!QLWidgetLayouts::isDrawable(values))
        qWarning("Teaching tools: a number grid of %d x %d cells is not drawn", values.rows, values.columns);
    auto grid = widgetWith<QLDrawableNumberGrid>(values);
    // Lessons keep no grid type: a grid without a step is a prime (8 columns) or
    // multiplication grid (11 or 13), as the wizard makes them.
    if (values.stepNumber == 0) {
        // With no step, 11 columns give type 2, while 10 columns match none of the widths and give
        // 0. A grid with a step does not come here and keeps the type it has after widgetWith.
        const int type = values.columns == 8 ? 1 : values.columns == 11 ? 2 : values.columns == 13 ? 3 : 0;
        // The static cast holds because widgetWith has just made this very type and only returned
        // it as the base class.
        std::static_pointer_cast<QLDrawableNumberGrid>(grid)->setGridType(type);
    }
    return grid;
}

std::shared_ptr<QLDrawableElement> QLTeachingObjects::makeNumberLine(const QLNumberLineValues& values) const
{
    if (!QLWidgetLayouts::isDrawable(values))
        qWarning("Teaching tools: a number line from %g to %g in steps of %g is not drawn", values.startNumber,
                 values.endNumber, values.stepCount);
    return widgetWith<QLDrawableNumberLine>(values);
}

std::shared_ptr<QLDrawableElement> QLTeachingObjects::makeGraph(const QLGraphValues& values) const
{
    if (!QLWidgetLayouts::isDrawable(values))
        qWarning("Teaching tools: a graph from (%g, %g) to (%g, %g) in steps of (%g, %g), %u x %u divisions, is not "
                 "drawn",
                 values.startX, values.startY, values.endX, values.endY, values.stepX, values.stepY, values.divisionsX,
                 values.divisionsY);
    return widgetWith<QLDrawableGraph>(values);
}

// Fractions take no label ids and no drawability check, so this is widgetWith without its last
// step.
std::shared_ptr<QLDrawableElement> QLTeachingObjects::makeFraction(const QLFractionValues& values) const
{
    auto fraction = std::make_shared<QLDrawableFractions>();
    fraction->initWithRect(QRectF());
    fraction->setValues(values);
    return fraction;
}

std::shared_ptr<QLDrawableElement> QLTeachingObjects::makeLabel(const QLLabelValues& values) const
{
    auto label = std::make_shared<QLTextLabel>();
    label->initWithRect(QRectF());
    label->setText(values.text);
    label->setFontName(values.fontName);
    label->setFontSize(values.fontSize);
    // The font name has to be set before bold and italic: those setters ask the current family for
    // a matching face and ignore the call when it has none.
    label->setBold(values.bold);
    label->setItalic(values.italic);
    label->setUnderline(values.underline);
    label->setColor(values.color);
    return label;
}

std::shared_ptr<QLDrawableElement> QLTeachingObjects::makeBankCard(const QLBankCardValues& values) const
{
    auto card = QLBankShape::shapeWithString(values.text);
    card->setBankType(values.bankType);
    card->setBankSubType(values.subType);
    return card;
}

// Dropped cards go through makeBankCard too, so they are built exactly like the page factory's
// cards.
std::shared_ptr<QLDrawableElement> QLTeachingObjects::cardWithString(const QString& data, int bankType, int bankSubType)
{
    return makeBankCard(QLBankCardValues{data, bankType, bankSubType});
}

std::optional<QLNumberGridValues> QLTeachingObjects::numberGridValues(const QLDrawableElement& object) const
{
    return valuesOf<QLDrawableNumberGrid>(object);
}

std::optional<QLNumberLineValues> QLTeachingObjects::numberLineValues(const QLDrawableElement& object) const
{
    return valuesOf<QLDrawableNumberLine>(object);
}

std::optional<QLGraphValues> QLTeachingObjects::graphValues(const QLDrawableElement& object) const
{
    return valuesOf<QLDrawableGraph>(object);
}

std::optional<QLFractionValues> QLTeachingObjects::fractionValues(const QLDrawableElement& object) const
{
    const auto* fraction = dynamic_cast<const QLDrawableFractions*>(&object);
    return fraction != nullptr ? std::optional(fraction->values()) : std::nullopt;
}

// The counterpart of makeLabel: a new label property has to be added to both, or it is lost when
// values are read and made again. A label without a colour gives an empty colour here, not the
// black it is drawn in.
std::optional<QLLabelValues> QLTeachingObjects::labelValues(const QLDrawableElement& object) const
{
    const auto* label = dynamic_cast<const QLTextLabel*>(&object);
    if (label == nullptr)
        return std::nullopt;
    QLLabelValues values;
    values.text = label->text();
    values.fontName = label->fontName();
    values.fontSize = label->fontSize();
    values.bold = label->bold();
    values.italic = label->italic();
    values.underline = label->underline();
    values.color = label->color();
    return values;
}

std::optional<QLBankCardValues> QLTeachingObjects::bankCardValues(const QLDrawableElement& object) const
{
    const auto* card = dynamic_cast<const QLBankShape*>(&object);
    if (card == nullptr)
        return std::nullopt;
    return QLBankCardValues{card->data(), card->bankType(), card->bankSubType()};
}

// The names are what archives know the classes by. QLTextLabel returns the same string from
// archiveClassName, so the two have to change together.
void addTeachingClasses(platform::ArchiveRegistry& registry)
{
    registry.addClass<QLDrawableNumberLine>(QStringLiteral("QLDrawableNumberLine"));
    registry.addClass<QLDrawableNumberGrid>(QStringLiteral("QLDrawableNumberGrid"));
    registry.addClass<QLDrawableGraph>(QStringLiteral("QLDrawableGraph"));
    registry.addClass<QLDrawableFractions>(QStringLiteral("QLDrawableFractions"));
    registry.addClass<QLTextLabel>(QStringLiteral("QLTextLabel"));
    registry.addClass<QLBankShape>(QStringLiteral("QLBankShape"));
    registry.addClass<QLBankShapeRenderer>(QStringLiteral("QLBankShapeRenderer"));
}

void registerTeachingSubsystem(platform::ArchiveRegistry& registry)
{
    // Static because setShared is given bare pointers that must outlive this call. The maker has
    // no fields of its own, so one object can serve both interfaces.
    static QLTeachingObjects maker;
    addTeachingClasses(registry);
    QLTeachingObjectMaker::setShared(&maker);
    QLBankCardMaker::setShared(&maker);
    QLNativeWidgetPlacement::registerWithCanvas();
    QLBankPanelRegistry::registerWithCanvas();
    QLClozeService::setShared(&QLClozeToolController::sharedController());
    QLReadWithMeService::setShared(&QLReadWithMeController::sharedController());
    QLWordWalletService::setShared(&QLWordWalletController::sharedManager());
}
