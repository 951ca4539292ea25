/*
 * Tests the accelerator, the contextual menu a tool layer shows for its selection, together with
 * the palette beside it. The fixture installs a fake maker and fake effect rules as the shared
 * ones, then builds a page whose layer records commands instead of running them. A test adds
 * objects, selects them, and either reads the menu items directly or has the menu shown and looks
 * at what the fake list and palettes were given. Since maker and rules are shared, they must be
 * installed before the accelerator is used and withdrawn before the fixture goes.
 */
#include "CanvasFakes.h"
#include "canvas/QLAcceleratorServices.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerAccelerator.h"
#include "canvas/QLSelectionEffectRules.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLShapeGroup.h"
#include "platform/PreferredLanguage.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Responder.h"
#include "platform/gui/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

using testsupport::FakeAction;

// Keeps what it is given and counts the calls, so a test can read the menu without a window
// opening. The auxiliary view and the delegate are plain pointers that it does not own.
struct FakeList : QLAcceleratorList {
    QLAcceleratorItems root;
    QWidget* auxiliary = nullptr;
    QPoint location;
    QLAcceleratorItemValidator* delegate = nullptr;
    int shows = 0;
    int hides = 0;

    void setRootItems(QLAcceleratorItems items) override { root = std::move(items); }
    void setAuxilaryView(QWidget* view) override { auxiliary = view; }
    QWidget* auxilaryView() const override { return auxiliary; }
    void setLocation(const QPoint& point) override { location = point; }
    void setDelegate(QLAcceleratorItemValidator* validator) override { delegate = validator; }
    void showListAccelerator() override { ++shows; }
    void hideAcceleratorWindows() override { ++hides; }
};

struct FakePalette : QLAcceleratorPalette {
    Kind kind;
    QLCanvasDocument* document = nullptr;
    int initialized = 0;
    // Points at the maker's counter instead of holding one here, so the count can still be read
    // after the palette has been destroyed.
    int* stops;
    QWidget widget;

    // The width grows with the kind, so palettes of different kinds differ in size: a kind of
    // value 2 is 200 wide.
    FakePalette(Kind k, int* stopCount) : kind(k), stops(stopCount) { widget.resize(180 + 10 * k, 40); }
    void setDocument(QLCanvasDocument* lesson) override { document = lesson; }
    void initializeUIControls() override { ++initialized; }
    // The widget is a member and lives as long as the palette. The cast is needed because a const
    // method has to hand out a pointer to a widget that can be changed.
    QWidget* view() const override { return const_cast<QWidget*>(&widget); }
    void stopPolling() override { ++*stops; }
};

// Hands each list and palette over to the caller and keeps plain pointers to them, which hold good
// only while the new owner keeps the objects. The list pointer stays null until a list is asked
// for; the tests use that to show that no menu came up.
struct FakeMaker : QLAcceleratorMaker {
    FakeList* list = nullptr;
    QList<FakePalette*> palettes;
    int stops = 0;

    std::unique_ptr<QLAcceleratorList> makeList() override
    {
        auto made = std::make_unique<FakeList>();
        list = made.get();
        return made;
    }
    std::unique_ptr<QLAcceleratorPalette> makePalette(QLAcceleratorPalette::Kind kind) override
    {
        auto made = std::make_unique<FakePalette>(kind, &stops);
        palettes.append(made.get());
        return made;
    }
};

// The effects toolbar's rules for lists of objects, as far as the accelerator asks them.
struct FakeRules : QLSelectionEffectRules {
    // An object without a behaviour counts as kind 0, the same number as the first entry of the
    // document's list of kinds.
    static int typeOf(const QLDrawableRef& object)
    {
        return object->behavior() != nullptr ? object->behavior()->actionType() : 0;
    }
    bool isWidgetElementsOnly(const Objects& objects) const override
    {
        // The test for an empty list is needed because all_of answers true for one. Types 29 to 33
        // and 53 count as widgets, so 31 passes and 15 does not.
        return !objects.isEmpty() && std::all_of(objects.cbegin(), objects.cend(), [](const QLDrawableRef& object) {
                   const int type = object->elementType();
                   return (type >= 29 && type <= 33) || type == 53;
               });
    }
    bool isAllObjectsHaveSameAction(const Objects& objects) const override
    {
        // An empty list has no first object to compare with, so it is answered before the
        // comparison.
        if (objects.isEmpty())
            return false;
        // Each object is held against the first one: kinds 4 and 0 give false, 4 and 4 give true.
        // An object of type 53 or 29 makes the answer false whatever its kind.
        return std::all_of(objects.cbegin(), objects.cend(), [&](const QLDrawableRef& object) {
            return object->elementType() != 53 && object->elementType() != 29 && typeOf(object) == typeOf(objects.first());
        });
    }
    bool isSelectedObjectsHaveSameEffect(const Objects&) const override { return false; }
    bool isObjectsWithSameTarget(const Objects&) const override { return false; }
};

struct AcceleratorDocument : FakeDocument {
    QList<int> applied;
    void applyActionToSelectedObjectsWithType(int type) override { applied.append(type); }
    QList<QVariantMap> getBehaviors() const override
    {
        QList<QVariantMap> kinds;
        // Ten kinds, 0 to 9, each with its number as title, so a test can tell from the title
        // alone which kind a row stands for.
        for (int type = 0; type <= 9; ++type)
            kinds.append({{QStringLiteral("BehaviorType"), type}, {QStringLiteral("BehaviorTitle"), QString::number(type)}});
        return kinds;
    }
};

// A layer that records the commands its items perform instead of running them.
class RecordingToolLayer : public QLElementDrawingToolLayer {
public:
    QStringList performed;
    QList<QLDrawableRef> widgetsSent;
    QList<int> tagsSent;

    // The type behind the sender pointer depends on the command: the settings command passes a
    // list of objects, the others a menu item or null. The casts are unchecked, so a new command
    // with another kind of sender needs its own branch here. What is pointed at is copied, as the
    // sender need not outlive the call.
    void performItemCommand(const QString& command, const void* sender) override
    {
        performed << command;
        if (command == QLatin1String("changeSettingsOfNativeWidget:"))
            widgetsSent = *static_cast<const QList<QLDrawableRef>*>(sender);
        else if (sender != nullptr)
            tagsSent << static_cast<const platform::MenuItem*>(sender)->tag;
    }
};

// A shape that answers yes to being a native widget, which is what the settings row looks for.
class NumberLine : public QLDrawableShape {
public:
    bool isNativeWidget() const override { return true; }
};

class Accelerator : public testing::Test {
public:
    // The shared maker and rules are in place before the layer exists, and the page has its undo
    // manager and document before the layer is added to it.
    Accelerator()
    {
        QLAcceleratorMaker::setShared(&maker);
        QLSelectionEffectRules::setShared(&rules);
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<RecordingToolLayer>();
    }
    // Maker and rules are members of the fixture, so shared pointers left behind would dangle once
    // it is gone.
    ~Accelerator() override
    {
        QLAcceleratorMaker::setShared(nullptr);
        QLSelectionEffectRules::setShared(nullptr);
    }

    // The type is set by number, apart from the class, so a plain shape can stand for any element
    // type. The default frame covers x from 100 to 220 and y from 100 to 160; the tests that place
    // the mouse depend on that.
    template <class T = QLDrawableShape>
    std::shared_ptr<T> add(int type, const QRectF& frame = QRectF(100, 100, 120, 60))
    {
        auto object = std::make_shared<T>();
        object->setElementType(type);
        object->initWithRect(frame);
        layer->addObject(object);
        return object;
    }
    // Has the same type number as the growing box the tests make. The class and the border tell
    // the two apart.
    std::shared_ptr<QLTextShape> borderedBox()
    {
        auto box = add<QLTextShape>(25);
        box->setStrokeColor(platform::Color::blackColor());
        return box;
    }
    // One object is selected as it is, several through a temporary group. The result is what the
    // accelerator is asked about, so the tests must pass on this object and not the members.
    QLDrawableRef select(const QList<QLDrawableRef>& objects)
    {
        if (objects.size() == 1) {
            layer->replaceSelection(objects.first());
            return objects.first();
        }
        const QLDrawableRef group = layer->createAndAddTempGroupWithObjects(objects);
        layer->replaceSelection(group);
        return group;
    }
    // Looks at the top level alone; rows inside submenus are not collected.
    static std::set<int> tags(const QLAcceleratorItems& items)
    {
        std::set<int> result;
        for (const auto& item : items)
            result.insert(item->tag());
        return result;
    }
    // Gives null when no row has the tag. Tests that use the result at once rely on the row being
    // there.
    static std::shared_ptr<QLAcceleratorItem> withTag(const QLAcceleratorItems& items, int tag)
    {
        for (const auto& item : items)
            if (item->tag() == tag)
                return item;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the maker, being first, goes last. Palettes that
    // are stopped while the layer or the page goes can still count into it.
    FakeMaker maker;
    FakeRules rules;
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    AcceleratorDocument document;
    std::shared_ptr<RecordingToolLayer> layer;
};

// Tags of rows that come and go with the selection. They have to agree with the numbers the
// accelerator gives its items.
constexpr int kSpelling = 3024;
constexpr int kSpeech = 3025;
constexpr int kToTextBox = 3002;
constexpr int kToGrowing = 3003;
constexpr int kSettings = 3059;

}  // namespace

TEST_F(Accelerator, RowsFollowTheKindOfSelection)
{
    struct Case {
        const char* name;
        // The selection is a function so that its objects are made when the case runs, after the
        // layer has been emptied. Built with the table, the objects of all cases would be on the
        // layer from the start and the first clearing would remove them.
        std::function<QList<QLDrawableRef>(Accelerator&)> selection;
        std::set<int> present;
        std::set<int> absent;
        // Null means that the selection offers no conversion, and the last check is skipped.
        const char* conversion;
    };
    const Case cases[] = {
        {"a growing box", [](Accelerator& t) { return QList<QLDrawableRef>{t.add<QLAutoResizableTextShape>(25)}; },
         {kSpelling, kSpeech, kToTextBox}, {kToGrowing, kSettings}, "convertToTextBox:"},
        {"a bordered box", [](Accelerator& t) { return QList<QLDrawableRef>{t.borderedBox()}; },
         {kSpelling, kSpeech, kToGrowing}, {kToTextBox}, "convertToText:"},
        {"two bordered boxes", [](Accelerator& t) { return QList<QLDrawableRef>{t.borderedBox(), t.borderedBox()}; },
         {kSpelling, kSpeech, kToGrowing}, {kToTextBox}, "convertToText:"},
        {"a box and a rectangle", [](Accelerator& t) { return QList<QLDrawableRef>{t.borderedBox(), t.add(15)}; },
         {}, {kSpelling, kSpeech, kToTextBox, kToGrowing, kSettings}, nullptr},
        {"a rectangle", [](Accelerator& t) { return QList<QLDrawableRef>{t.add(15)}; },
         {}, {kSpelling, kSpeech, kToTextBox, kToGrowing, kSettings}, nullptr},
    };
    // Always there, in this order.
    const std::vector<int> common{1001, 1005, 1008, 1020, 1015, 1027, 1028};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty layer with no selection and no recorded commands;
        // otherwise the command list compared at the end would still hold the previous case's
        // conversion.
        layer->deselectAll();
        layer->removeAllObjects();
        layer->performed.clear();
        const QLDrawableRef shown = select(c.selection(*this));
        const QLAcceleratorItems root = layer->accelerator().contextualMenuItemsForShape(shown);
        const std::set<int> found = tags(root);
        for (int tag : c.present)
            EXPECT_TRUE(found.count(tag)) << tag;
        for (int tag : c.absent)
            EXPECT_FALSE(found.count(tag)) << tag;
        // Only the common rows are picked out, so rows special to the selection may stand between
        // them. The comparison then checks their order and also that none is missing or doubled.
        std::vector<int> order;
        for (const auto& item : root)
            if (std::find(common.cbegin(), common.cend(), item->tag()) != common.cend())
                order.push_back(item->tag());
        EXPECT_EQ(order, common);
        if (c.conversion != nullptr) {
            // A case with a conversion has exactly one of the two rows. Running it shows which
            // command lies behind the row: tag 3002 sends convertToTextBox: and tag 3003 sends
            // convertToText:.
            const auto conversion = withTag(root, found.count(kToTextBox) ? kToTextBox : kToGrowing);
            conversion->invocation()();
            EXPECT_EQ(layer->performed, QStringList{QString::fromLatin1(c.conversion)});
        }
    }
}

// Mixes a native widget with a rectangle. The group still gets the settings row, but the list sent
// with the command holds the number line alone.
TEST_F(Accelerator, TheSettingsRowCarriesTheMathsWidgetsOnly)
{
    auto line = add<NumberLine>(31);
    auto rectangle = add(15, QRectF(400, 100, 50, 50));
    const QLDrawableRef group = select({line, rectangle});
    const auto settings = withTag(layer->accelerator().contextualMenuItemsForShape(group), kSettings);
    ASSERT_NE(settings, nullptr);
    settings->invocation()();
    EXPECT_EQ(layer->widgetsSent, QList<QLDrawableRef>{line});
    EXPECT_EQ(withTag(layer->accelerator().contextualMenuItemsForShape(line), kSettings) != nullptr, true);
}

TEST_F(Accelerator, GroupingAndAlignmentNeedTwoObjectsLockIsASubmenuCommand)
{
    auto first = add(15);
    auto second = add(15, QRectF(300, 300, 40, 40));
    // Builds the menu anew on each call, so the enabled states belong to the objects passed in.
    // The children are returned by value and stay valid after the menu they came from is gone.
    const auto childrenOf = [this](const QLDrawableRef& shown, int tag) {
        return withTag(layer->accelerator().contextualMenuItemsForShape(shown), tag)->elements();
    };
    for (const auto& child : childrenOf(select({first}), 1005))
        EXPECT_FALSE(child->enabled()) << child->tag();
    for (const auto& child : childrenOf(select({first}), 1008))
        EXPECT_FALSE(child->enabled()) << child->tag();
    // The single selection is dropped before the two objects are put into a temporary group.
    layer->deselectAll();
    const QLDrawableRef both = select({first, second});
    EXPECT_TRUE(withTag(childrenOf(both, 1005), 1006)->enabled());
    for (const auto& child : childrenOf(both, 1008))
        EXPECT_TRUE(child->enabled()) << child->tag();

    // Lock commands close only their own list, alignment the whole accelerator.
    for (const auto& child : childrenOf(both, 1001))
        EXPECT_EQ(child->level(), 1) << child->tag();
    for (const auto& child : childrenOf(both, 1008))
        EXPECT_EQ(child->level(), 0) << child->tag();
    // Both commands end up in the layer's record in the order in which they were run, so one
    // comparison covers the pair.
    withTag(childrenOf(both, 1001), 1004)->invocation()();
    withTag(childrenOf(both, 1008), 1009)->invocation()();
    EXPECT_EQ(layer->performed, (QStringList{"lockObject:", "alignLeftEdges:"}));
}

TEST_F(Accelerator, TheActionListTicksTheSelectionsCommonKind)
{
    auto first = add(15);
    auto second = add(15, QRectF(300, 300, 40, 40));
    auto link = std::make_shared<FakeAction>();
    link->type = 4;
    first->setBehavior(link);
    // The tick is the row's icon: the tags of the rows under 1027 that have one are collected.
    const auto ticked = [this](const QLDrawableRef& shown) {
        std::vector<int> result;
        for (const auto& item : withTag(layer->accelerator().contextualMenuItemsForShape(shown), 1027)->elements())
            if (!item->icon().isNull())
                result.push_back(item->tag());
        return result;
    };
    EXPECT_EQ(ticked(select({first})), std::vector<int>{4});
    layer->deselectAll();
    // The first object has kind 4 and the second has no behaviour, which counts as 0. They share
    // no kind, so the tick moves to row 0.
    EXPECT_EQ(ticked(select({first, second})), std::vector<int>{0});

    const QLAcceleratorItems kinds = layer->accelerator().actions();
    // The size is asserted before indexing; ten rows match the ten kinds the document lists.
    ASSERT_EQ(kinds.size(), 10u);
    EXPECT_EQ(kinds[3]->title(), QStringLiteral("3"));
    kinds[3]->invocation()();
    EXPECT_EQ(layer->performed, QStringList{"applyActionToSelectedObjects:"});
    EXPECT_EQ(layer->tagsSent, QList<int>{3});
    // The layer's own command opens the kind's dialog through the effects toolbar.
    platform::MenuItem sender{QStringLiteral("applyActionToSelectedObjects:"), 0, {}, 7};
    layer->perform(sender.command, &sender);
    // Holds 7 and not 3 as well: the row run above reached the recording method and went no
    // further, while perform goes on to the document.
    EXPECT_EQ(document.applied, QList<int>{7});
}

// With one object selected, 1016 is allowed and 1006, which wants two objects, is refused. A tag
// without a rule, such as 4242, is allowed. Without a selection 1016 is refused too.
TEST_F(Accelerator, ValidationAnswersByTag)
{
    auto shape = add(15);
    select({shape});
    EXPECT_TRUE(layer->validateItemWithTag(1016));
    EXPECT_FALSE(layer->validateItemWithTag(1006));
    EXPECT_TRUE(layer->validateItemWithTag(1027));
    EXPECT_TRUE(layer->validateItemWithTag(4242));
    layer->deselectAll();
    EXPECT_FALSE(layer->validateItemWithTag(1016));
    // Type 33 is in the range the fake rules count as widgets, and for it the action row 1027 is
    // refused.
    auto label = add(33);
    select({label});
    EXPECT_FALSE(layer->validateItemWithTag(1027));
}

TEST_F(Accelerator, PlacementBesideTheMouseBothWays)
{
    const platform::Screen screen = platform::Screen::at(QPointF(200, 300));
    const QPoint mouse(200, 300);
    // Turns a point into the screen's bottom-left numbers by way of an empty rectangle. There y
    // grows upwards, so 20 less means 20 further down in Qt's numbers.
    const auto bottomLeft = [&screen](QPoint p) { return screen.toBottomLeft(QRectF(p, QSizeF())).topLeft(); };
    // Bottom-left numbers as the rule gives them, and Qt's y growing down.
    EXPECT_EQ(bottomLeft(QLLayerAccelerator::contextLocationForMouse(mouse, 180, false)),
              bottomLeft(mouse) + QPointF(30, -20));
    // From the mouse at (200, 300) the list goes 30 to the right and 20 down, to (230, 320).
    EXPECT_EQ(QLLayerAccelerator::contextLocationForMouse(mouse, 180, false), QPoint(230, 320));
    // On the other side x is 200 + 30 - 60 - 180 = -10. A list 180 wide then ends at 170, which is
    // 30 to the left of the mouse, the same gap as on the right.
    EXPECT_EQ(QLLayerAccelerator::contextLocationForMouse(mouse, 180, true), QPoint(200 + 30 - 60 - 180, 320));
}

TEST_F(Accelerator, ShowingPicksThePaletteAndPlacesItAtTheMouse)
{
    auto box = add<QLAutoResizableTextShape>(25);
    select({box});
    // The cursor is placed before the menu is shown, since the list's location is worked out from
    // where the mouse is at that moment.
    QCursor::setPos(QPoint(200, 300));
    layer->showContextualMenuForElement(box.get());
    ASSERT_NE(maker.list, nullptr);
    EXPECT_EQ(maker.list->shows, 1);
    ASSERT_EQ(maker.palettes.size(), 1);
    EXPECT_EQ(maker.palettes.first()->kind, QLAcceleratorPalette::kText);
    EXPECT_EQ(maker.palettes.first()->document, &document);
    EXPECT_EQ(maker.palettes.first()->initialized, 1);
    EXPECT_EQ(maker.list->auxiliary, &maker.palettes.first()->widget);
    EXPECT_EQ(maker.list->delegate, layer.get());
    EXPECT_EQ(maker.list->location, QLLayerAccelerator::contextLocationForMouse(QCursor::pos(), 180, false));
    EXPECT_TRUE(tags(maker.list->root).count(kSpelling));

    auto rectangle = add(15, QRectF(500, 500, 40, 40));
    layer->showContextualMenuForElement(rectangle.get());
    // The box is shown a second time after the rectangle. Two palettes for three showings mean
    // that the text palette was used again.
    layer->showContextualMenuForElement(box.get());
    EXPECT_EQ(maker.palettes.size(), 2) << "each palette made once";
    EXPECT_EQ(maker.palettes.last()->kind, QLAcceleratorPalette::kDrawing);
    layer->hideContextualMenuForElement();
    EXPECT_EQ(maker.list->hides, 1);
}

// Single objects are judged by their type. For a group the members decide: two texts give the text
// palette, 15 with 10 the drawing one, and 15 with 50 the common one.
TEST_F(Accelerator, PaletteKinds)
{
    const auto group = [](QList<QLDrawableRef> members) { return QLShapeGroup::groupWithObjects(members); };
    const auto shape = [](int type) {
        auto made = std::make_shared<QLDrawableShape>();
        made->setElementType(type);
        return made;
    };
    struct Case {
        QLDrawableRef object;
        QLAcceleratorPalette::Kind kind;
    };
    const Case cases[] = {
        {shape(25), QLAcceleratorPalette::kText},
        {shape(33), QLAcceleratorPalette::kText},
        {shape(26), QLAcceleratorPalette::kCommon},
        {shape(31), QLAcceleratorPalette::kCommon},
        {shape(53), QLAcceleratorPalette::kCommon},
        {shape(1), QLAcceleratorPalette::kDrawing},
        {shape(15), QLAcceleratorPalette::kDrawing},
        {shape(40), QLAcceleratorPalette::kDrawing},
        {group({std::make_shared<QLTextShape>(), std::make_shared<QLTextShape>()}), QLAcceleratorPalette::kText},
        {group({shape(33), shape(33)}), QLAcceleratorPalette::kText},
        {group({shape(15), shape(50)}), QLAcceleratorPalette::kCommon},
        {group({shape(15), shape(10)}), QLAcceleratorPalette::kDrawing},
    };
    for (const Case& c : cases) {
        // An object whose type is still 0 is given type 24 before it is asked about; the others
        // keep theirs.
        c.object->setElementType(c.object->elementType() == 0 ? 24 : c.object->elementType());
        EXPECT_EQ(QLLayerAccelerator::paletteKindForElement(*c.object), c.kind) << c.object->elementType();
    }
}

TEST_F(Accelerator, NothingWhileAPenDrawsOrInPlayMode)
{
    auto box = add(15);
    select({box});
    FakeView view;
    // The mouse is over the box from the start, so the refusals that follow come from the drawing
    // state and the mode, not from the position.
    QCursor::setPos(QPoint(150, 120));
    document.drawingState = true;
    layer->menuForEvent(&view);
    EXPECT_EQ(maker.list, nullptr);
    document.drawingState = false;
    document.mode = 1;
    layer->menuForEvent(&view);
    layer->showContextualMenuForElement(box.get());
    EXPECT_EQ(maker.list, nullptr);
    // In play mode the items are empty too when asked for directly, not just when the menu would
    // be shown.
    EXPECT_TRUE(layer->accelerator().contextualMenuItemsForShape(box).empty());
    document.mode = 0;
    // The fake view's page point is the screen point: outside the box, then over it.
    QCursor::setPos(QPoint(600, 600));
    layer->menuForEvent(&view);
    EXPECT_EQ(maker.list, nullptr);
    QCursor::setPos(QPoint(150, 120));
    layer->menuForEvent(&view);
    ASSERT_NE(maker.list, nullptr);
    EXPECT_EQ(maker.list->shows, 1);
}

TEST_F(Accelerator, TheLayerStopsItsPalettesWhenItGoes)
{
    auto box = add(15);
    select({box});
    layer->showContextualMenuForElement(box.get());
    // The fixture and the page each hold the layer, so both references have to go before it is
    // destroyed. One palette was made, hence one stop, read from the maker, which is still there.
    layer.reset();
    page.reset();
    EXPECT_EQ(maker.stops, 1);
}
