// The accelerator's command tree of a selected object and its action list.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLContextItem.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerAccelerator.h"
#include "canvas/QLSelectionEffectRules.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLElementAction.h"
#include "drawables/QLShapeGroup.h"
#include "platform/LocalizedString.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Responder.h"

#include <algorithm>
#include <iterator>

// Outside any namespace, as the resource's initialiser is.
static bool registerContextPictures()
{
    // Registers the compiled-in pictures explicitly, which Qt needs when resources are linked from
    // a static library. The return value only lets the call initialise a static.
    Q_INIT_RESOURCE(QLContextPictures);
    return true;
}

namespace {

// One command or group of the tree; a null tooltip is the title's, a null command a group.
struct ContextRow {
    // A key for the localized strings, not the text shown.
    const char* title;
    const char* tooltip;
    // A file name below the picture resource path; null leaves the item without an icon.
    const char* icon;
    // Handed to the layer's validation, which decides whether the item is enabled, so it must
    // match the tag the layer expects for that command.
    int tag;
    int level;
    // The name the layer performs the command by, so it has to stay in step with the layer's own
    // names.
    const char* command;
};

constexpr ContextRow kSpelling{"CONTEXT_SPELLING", "CONTEX_SPELLING_TOOLTIP", "Spelling.png", 3024, 0, "startSpellChecking:"};
constexpr ContextRow kLockGroup{"CONTEXT_LOCK_UNLOCK_MENU", nullptr, "LockObjects.png", 1001, 0, nullptr};
// The array order is the order of the items in the list; the tags run the other way and play no
// part in sorting. These rows have level 1, the others in the tree level 0.
constexpr ContextRow kLockRows[] = {
    {"CONTEXT_LOCK_ITEM", nullptr, nullptr, 1004, 1, "lockObject:"},
    {"CONTEXT_UNLOCK_ITEM", nullptr, nullptr, 1003, 1, "unlockObject:"},
    {"CONTEXT_LOCK_CLONED_ITEM", nullptr, nullptr, 1002, 1, "lockAndCloneObject:"},
};
constexpr ContextRow kGroupingGroup{"CONTEXT_GROUP_SELECTED_ITEMS", nullptr, "GroupObjects.png", 1005, 0, nullptr};
constexpr ContextRow kGroupingRows[] = {
    {"CONTEXT_GROUP_SELECTED", nullptr, nullptr, 1006, 0, "groupObjects:"},
    {"CONTEXT_UNGROUP_SELECTED", nullptr, nullptr, 1007, 0, "unGroupObject:"},
};
constexpr ContextRow kAlignmentGroup{"CONTEXT_OBJECT_ALIGNMENT", "CONTEXT_OBJECT_ALIGNMENT_TOOLTIP", "AlignLeft.png",
                                     1008, 0, nullptr};
constexpr ContextRow kAlignmentRows[] = {
    {"CONTEXT_ALIGN_LEFT", "CONTEXT_ALIGN_LEFT_TOOLTIP", nullptr, 1009, 0, "alignLeftEdges:"},
    {"CONTEXT_ALIGN_CENTRE", "CONTEXT_ALIGN_CENTRE_TOOLTIP", nullptr, 1010, 0, "alignHorizontalCentres:"},
    {"CONTEXT_ALIGN_RIGHT", "CONTEXT_ALIGN_RIGHT_TOOLTIP", nullptr, 1011, 0, "alignRightEdges:"},
    {"CONTEXT_ALIGN_TOP", "CONTEXT_ALIGN_TOP_TOOLTIP", nullptr, 1012, 0, "alignTopEdges:"},
    {"CONTEXT_ALIGN_CENTRE_VERTICAL", "CONTEXT_ALIGN_CENTRE_VERTICAL_TOOLTIP", nullptr, 1013, 0, "alignVerticalCentres:"},
    {"CONTEXT_ALIGN_BOTTOM", "CONTEXT_ALIGN_BOTTOM_TOOLTIP", nullptr, 1014, 0, "alignBottomEdges:"},
};
constexpr ContextRow kReflectionGroup{"CONTEXT_OBJECT_REFLECTION", nullptr, "VerticalReflect.png", 1020, 0, nullptr};
constexpr ContextRow kReflectionRows[] = {
    {"CONTEXT_REFLECT_VERTICALLY", "CONTEXT_REFLECT_VERTICALLY_TOOLTIP", nullptr, 1021, 0, "flipVertically:"},
    {"CONTEXT_REFLECT_HORIZONTALLY", "CONTEXT_REFLECT_HORIZONTALLY_TOOLTIP", nullptr, 1022, 0, "flipHorizontally:"},
};
constexpr ContextRow kOrderingGroup{"CONTEXT_OBJECT_ORDERING", nullptr, "BringForward.png", 1015, 0, nullptr};
// Here too the rows set the order shown: front, back, forwards, backwards, although the tags of
// the middle two are swapped.
constexpr ContextRow kOrderingRows[] = {
    {"CONTEXT_BRING_TO_FRONT", nullptr, nullptr, 1016, 0, "bringToFront:"},
    {"CONTEXT_SEND_TO_BACK", nullptr, nullptr, 1018, 0, "sendBack:"},
    {"CONTEXT_BRING_FORWARDS", nullptr, nullptr, 1017, 0, "bringForward:"},
    {"CONTEXT_SEND_BACKWARDS", nullptr, nullptr, 1019, 0, "sendBackwards:"},
};
// Has no row table, since its elements come from actions(), which builds them from the document's
// behaviours.
constexpr ContextRow kActionGroup{"CONTEXT_OBJECT_ACTION", "ACTION_TOOL_TIP", "Actions.png", 1027, 0, nullptr};
constexpr ContextRow kMediaBank{"CONTEXT_OBJECT_MEDIA_BANK", nullptr, "addtomediabank.png", 1028, 0,
                                "addToMediaBankButtonAction:"};
constexpr ContextRow kSpeechGroup{"CONTEXT_TEXT_TO_SPEECH", "CONTEXT_TEXT_TO_SPEECH_TOOLTIP",
                                  "TexttospeechAccelerator.png", 3025, 0, nullptr};
constexpr ContextRow kSpeechRows[] = {
    {"CONTEXT_READ_SELECTED_TEXT", "CONTEXT_READ_SELECTED_TEXT_TLLOTIP", nullptr, 3026, 0, "readSelectedText:"},
    {"CONTEXT_READ_SINGLE_WORD", "CONTEXT_READ_SINGLE_WORD_TOOLTIP", nullptr, 3027, 0, "readSingleWord:"},
    {"CONTEXT_SWITCH_OFF", "CONTEXT_SWITCH_OFF_TOOLTIP", nullptr, 3028, 0, "switchOffSpeech:"},
};
// A growing box becomes a fixed one, a fixed one a growing one.
constexpr ContextRow kToTextBox{"CONTEXT_TEXT_BOX", nullptr, "convertToTextboxAccelerator.png", 3002, 0,
                                "convertToTextBox:"};
constexpr ContextRow kToGrowingText{"CONTEXT_AUTO_RESIZE_TEXT", nullptr, "convertToTextAccelerator.png", 3003, 0,
                                    "convertToText:"};
// Its command's sender is the list of widgets (const QList<QLDrawableRef>*).
constexpr ContextRow kWidgetSettings{"CONTEXT_CHANGE_SETTINGS", "CONTEXT_CHANGE_SETTINGS_TOOLTIP", "SettingsIcon.png",
                                     3059, 0, "changeSettingsOfNativeWidget:"};

QString localized(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

QImage pictureNamed(const char* name)
{
    // A local static, so registration runs once and before the first picture is loaded. A name
    // that is not among the pictures gives a null image.
    static const bool registered = registerContextPictures();
    Q_UNUSED(registered);
    return QImage(QStringLiteral(":/Quillora/") + QLatin1String(name));
}

// Fills in what commands and groups have in common. The caller still has to add an invocation or
// the elements, without which the item does nothing.
std::shared_ptr<QLContextItem> rowItem(const ContextRow& row, bool enabled)
{
    auto item = std::make_shared<QLContextItem>();
    item->setTitle(localized(row.title));
    // The lock group, for example, has no tooltip key, so its title key is looked up a second
    // time.
    item->setTooltip(localized(row.tooltip != nullptr ? row.tooltip : row.title));
    if (row.icon != nullptr)
        item->setIcon(pictureNamed(row.icon));
    item->setTag(row.tag);
    item->setLevel(row.level);
    item->setEnabled(enabled);
    return item;
}

bool isTemporaryGroup(const QLDrawableElement& object)
{
    // Both parts are needed: the flag alone does not count on an object that is not a group.
    return dynamic_cast<const QLShapeGroup*>(&object) != nullptr && object.groupedTemporarly();
}

// A group's direct members; none for any other object.
QList<QLDrawableRef> membersOf(const QLDrawableElement& object)
{
    const auto* group = dynamic_cast<const QLShapeGroup*>(&object);
    return group != nullptr ? group->groupObjects() : QList<QLDrawableRef>();
}

}  // namespace

bool QLLayerAccelerator::isTextShapeGrouped(const QLDrawableElement& object)
{
    const QList<QLDrawableRef> members = membersOf(object);
    // all_of holds for an empty list, so a temporary group without members counts as text here,
    // whereas isTextShapeOfSameClass() turns it down.
    return isTemporaryGroup(object) && std::all_of(members.cbegin(), members.cend(), [](const QLDrawableRef& m) {
               return m->elementType() == kQLElementTypeTextShape;
           });
}

// The first member sets what the rest must match. Two growing boxes pass, and a growing box
// followed by a fixed one fails; when the first is a text box of another kind, one member without
// a stroke colour is enough to fail.
bool QLLayerAccelerator::isTextShapeOfSameClass(const QLDrawableElement& object)
{
    const QList<QLDrawableRef> members = membersOf(object);
    if (!isTemporaryGroup(object) || members.isEmpty())
        return false;
    const auto all = [&members](const auto& test) { return std::all_of(members.cbegin(), members.cend(), test); };
    if (dynamic_cast<const QLAutoResizableTextShape*>(members.first().get()) != nullptr)
        return all([](const QLDrawableRef& m) { return dynamic_cast<const QLAutoResizableTextShape*>(m.get()) != nullptr; });
    return dynamic_cast<const QLTextShape*>(members.first().get()) != nullptr && all([](const QLDrawableRef& m) {
               return dynamic_cast<const QLTextShape*>(m.get()) != nullptr && m->strokeColor().has_value();
           });
}

bool QLLayerAccelerator::selectionIsWidgetsOnly() const
{
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    // Without registered rules the answer is false.
    return rules != nullptr && rules->isWidgetElementsOnly(mLayer.selectedAvailableObjectsForGrouping());
}

QImage QLLayerAccelerator::setIcon(int tag, int actionType)
{
    // The null image clears the tick of the kinds that do not match.
    if (tag != actionType)
        return QImage();
    return pictureNamed(platform::isArabicPreferredLanguage() ? "Tick_Arabic.png" : "Tick.png");
}

void QLLayerAccelerator::applyActionToSelectedObjects(int actionType)
{
    if (QLCanvasDocument* doc = mLayer.document())
        doc->applyActionToSelectedObjectsWithType(actionType);
}

// Builds one item for each behaviour the document offers. Choosing one sends its type to the layer
// as the sender's tag, so a single command name serves them all.
QLAcceleratorItems QLLayerAccelerator::actions()
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr)
        return {};
    const QList<QLDrawableRef> objects = mLayer.selectedAvailableObjectsForGrouping();
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    // Stays 0 when nothing is selected, when the actions differ, when there are no rules or when
    // the first object has no behaviour. A kind of type 0 is then the one ticked.
    int common = 0;
    if (rules != nullptr && !objects.isEmpty() && rules->isAllObjectsHaveSameAction(objects))
        common = objects.first()->behavior() != nullptr ? objects.first()->behavior()->actionType() : 0;
    QLAcceleratorItems items;
    for (const QVariantMap& kind : doc->getBehaviors()) {
        const int type = kind.value(QStringLiteral("BehaviorType")).toInt();
        const QString title = kind.value(QStringLiteral("BehaviorTitle")).toString();
        auto item = std::make_shared<QLContextItem>();
        item->setTitle(title);
        item->setTooltip(title);
        item->setTag(type);
        item->setEnabled(true);
        // If the selected objects share action type 3, the kind whose BehaviorType is 3 gets the
        // tick and the others get a null image.
        item->setIcon(setIcon(type, common));
        // The sender is stored inside the closure, so its address is valid whenever the item is
        // chosen. The closure also holds this, so the item must not be invoked after the
        // accelerator is gone.
        item->setInvocation([this, sender = platform::MenuItem{QStringLiteral("applyActionToSelectedObjects:"), 0, {}, type}] {
            mLayer.performItemCommand(sender.command, &sender);
        });
        items.push_back(std::move(item));
    }
    return items;
}

QLAcceleratorItems QLLayerAccelerator::contextualMenuItemsForShape(const QLDrawableRef& object)
{
    const QLCanvasDocument* doc = mLayer.document();
    // A missing document does not stop the tree from being built; only a document in another mode
    // does.
    if (object == nullptr || (doc != nullptr && doc->currentDocumentMode() != QLCanvasDocument::kAuthoringMode))
        return {};
    // Makes an item that runs its row's command without a sender. Whether it is enabled is decided
    // now, while the tree is built, so a changed selection needs a new tree. Rows without a
    // command name belong in the group helper below.
    const auto command = [this](const ContextRow& row) {
        std::shared_ptr<QLContextItem> item = rowItem(row, mLayer.validateItemWithTag(row.tag));
        item->setInvocation([this, name = QString::fromLatin1(row.command)] { mLayer.performItemCommand(name, nullptr); });
        return item;
    };
    // A group only opens its elements and gets no invocation. It is validated by its own tag,
    // apart from its elements.
    const auto group = [this](const ContextRow& row, QLAcceleratorItems elements) {
        std::shared_ptr<QLContextItem> item = rowItem(row, mLayer.validateItemWithTag(row.tag));
        item->setIsGroup(true);
        item->setElements(std::move(elements));
        return item;
    };
    // Turns a whole row table into items and keeps the table's order.
    const auto commands = [&command](const auto& rows) {
        QLAcceleratorItems items;
        std::transform(std::begin(rows), std::end(rows), std::back_inserter(items), command);
        return items;
    };

    // True for one text box or a temporary group of text boxes; it adds both spelling and speech.
    // A permanent group of text boxes gets neither.
    const bool text = object->elementType() == kQLElementTypeTextShape || isTextShapeGrouped(*object);
    QLAcceleratorItems root;
    if (text)
        root.push_back(command(kSpelling));
    root.push_back(group(kLockGroup, commands(kLockRows)));
    root.push_back(group(kGroupingGroup, commands(kGroupingRows)));
    root.push_back(group(kAlignmentGroup, commands(kAlignmentRows)));
    root.push_back(group(kReflectionGroup, commands(kReflectionRows)));
    root.push_back(group(kOrderingGroup, commands(kOrderingRows)));
    root.push_back(group(kActionGroup, actions()));
    root.push_back(command(kMediaBank));
    if (text)
        root.push_back(group(kSpeechGroup, commands(kSpeechRows)));

    // At most one conversion is offered. A group must pass the stricter same-class test, because
    // the choice below is made from one member for all of them.
    if (object->elementType() == kQLElementTypeTextShape || isTextShapeOfSameClass(*object)) {
        const QList<QLDrawableRef> members = membersOf(*object);
        // The first member stands for the group; any other object stands for itself.
        const QLDrawableRef subject = isTemporaryGroup(*object) && !members.isEmpty() ? members.first() : object;
        // The stroke colour decides for boxes that do not grow: with a border they are offered
        // growing text, without one the text box, just as growing boxes are.
        if (dynamic_cast<const QLAutoResizableTextShape*>(subject.get()) != nullptr || !subject->strokeColor().has_value())
            root.push_back(command(kToTextBox));
        else if (dynamic_cast<const QLTextShape*>(subject.get()) != nullptr)
            root.push_back(command(kToGrowingText));
    }

    // Collects the widgets the settings command will act on: the object itself, or the widgets
    // among a temporary group's direct members. For a temporary group of a widget, a line and a
    // widget, the list has two entries. A permanent group adds none, so it gets no settings item.
    QList<QLDrawableRef> widgets;
    if (object->isNativeWidget())
        widgets.append(object);
    else if (object->elementType() == kQLElementTypeGroup && isTemporaryGroup(*object))
        for (const QLDrawableRef& member : membersOf(*object))
            if (member->isNativeWidget())
                widgets.append(member);
    if (!widgets.isEmpty()) {
        std::shared_ptr<QLContextItem> settings = rowItem(kWidgetSettings, mLayer.validateItemWithTag(kWidgetSettings.tag));
        // The list is captured by value, so the closure keeps the widgets alive and the pointer
        // given as sender stays valid during the call. The receiver must read it as the list type
        // named at the row.
        settings->setInvocation(
            [this, widgets] { mLayer.performItemCommand(QString::fromLatin1(kWidgetSettings.command), &widgets); });
        root.push_back(std::move(settings));
    }
    return root;
}
