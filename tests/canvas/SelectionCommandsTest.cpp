/*
 * Runs the selection commands by name through the layer, as a menu would, and checks their effect
 * on the objects, the undo name, the pasteboard and the beep. The fixture starts with five shapes
 * in a row and an empty undo stack; selectAsGroup turns some of them into a temporary group, and
 * run performs a command and ends the event. While a temporary group is selected its members are
 * not listed singly in the layer, so many tests deselect before they read positions, counts or
 * order. The later tests cover the rules that enable buttons and menu items, and the counting of
 * selected objects.
 */
#include "SelectionFixture.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/QLSelectionValidation.h"
#include "drawables/QLDrawablePath.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/Beep.h"
#include "platform/gui/Pasteboard.h"

#include <QCborArray>
#include <QCborValue>

#include <gtest/gtest.h>

namespace {

class SelectionCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // The hook captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        platform::setBeepHook([this] { ++beeps; });
        // The shapes are 50 wide with left edges at 100, 200 and so on to 500. Their locations are
        // the centres, so the first is at (125, 125).
        for (int i = 0; i < 5; ++i)
            shapes.append(f.addShape(QRectF(100 + 100 * i, 100, 50, 50)));
        f.endEvent();
        // Drops the undo actions of the setup, so canUndo and undoActionName tell only of what the
        // test does afterwards.
        f.undo->removeAllActions();
    }
    void TearDown() override { platform::setBeepHook(nullptr); }

    // The shapes at the indexes as the selection.
    QLDrawableRef selectAsGroup(const QList<int>& indexes)
    {
        Objects members;
        for (int index : indexes)
            members.append(shapes[index]);
        // The group takes the place of its members in the layer: with two of the five shapes
        // grouped, countObjects gives 3 + 1 = 4. Deselecting puts the members back as single
        // objects.
        const auto group = f.layer->createAndAddTempGroupWithObjects(members);
        f.layer->replaceSelection(group);
        f.endEvent();
        // Forming the group must not count as an undoable step, or tests that expect an empty undo
        // stack after a refused command would fail.
        f.undo->removeAllActions();
        return group;
    }
    void run(const char* command, int tag = 0)
    {
        platform::MenuItem sender;
        sender.tag = tag;
        // A failed assertion leaves only this helper, not the calling test, and then endEvent is
        // skipped too.
        ASSERT_TRUE(f.layer->perform(QString::fromLatin1(command), &sender)) << command;
        f.endEvent();
    }

    SelectionFixture f;
    Objects shapes;
    int beeps = 0;
};

TEST_F(SelectionCommands, CopyWritesOneArchiveOfTheTemporaryGroup)
{
    selectAsGroup({0, 2, 4});
    run("copy:");
    platform::Pasteboard& board = platform::Pasteboard::general();
    EXPECT_EQ(board.types(), QStringList{QStringLiteral("QL_Graphics_Object")});
    const auto pasted = platform::KeyedUnarchiver::unarchiveObjects<QLDrawableElement>(
        QLElementOwnerLayer::objectRegistry(), board.dataForType(QStringLiteral("QL_Graphics_Object")));
    ASSERT_TRUE(pasted.has_value());
    // The archive has a single root, the group, and the three shapes travel inside it.
    ASSERT_EQ(pasted->size(), 1);
    const auto* group = dynamic_cast<QLShapeGroup*>(pasted->first().get());
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->groupedTemporarly());
    EXPECT_EQ(group->groupObjects().size(), 3);
}

TEST_F(SelectionCommands, DraggingOutShowsTheSelectionHalfTransparentAndCarriesItsArchive)
{
    shapes[0]->setCanFillPath(true);
    shapes[0]->setFillColor(platform::Color::blueColor());
    selectAsGroup({0, 1});
    FakeView view;
    // The pointer is far from the shapes on purpose: the drag area has to start at the selection's
    // bounds and not at the event's location.
    const platform::MouseEvent event{platform::MouseEvent::Kind::Dragged, QPointF(900, 700), 1, {}};
    f.layer->clipboard().beginDragOfSelectedObjectsWithEvent(event, &view);
    ASSERT_EQ(view.drags.size(), 1);
    const FakeView::Drag& drag = view.drags.first();
    const QRectF bounds = f.layer->selectionBounds();
    EXPECT_EQ(drag.area.topLeft(), bounds.topLeft());
    EXPECT_EQ(drag.image.size(), bounds.size().toSize());
    // The first shape's fill, half transparent; the page does not show between the shapes.
    const QColor fill = drag.image.pixelColor(QPoint(25, 25));
    // The two shapes span 100 to 150 and 200 to 250, so the image is 150 wide with a gap from 50
    // to 100. Pixel (25, 25) is the middle of the first shape, and (75, 25) lies in the gap, where
    // alpha must be 0.
    EXPECT_NEAR(fill.blue(), 255, 2);
    EXPECT_NEAR(fill.alpha(), 128, 2);
    EXPECT_EQ(drag.image.pixelColor(QPoint(75, 25)).alpha(), 0);
    EXPECT_EQ(drag.types, QStringList{QStringLiteral("QL_Graphics_Object")});
    const auto carried = platform::KeyedUnarchiver::unarchiveObjects<QLDrawableElement>(
        QLElementOwnerLayer::objectRegistry(), drag.objects);
    ASSERT_TRUE(carried.has_value());
    ASSERT_EQ(carried->size(), 1);
    EXPECT_EQ(static_cast<QLShapeGroup&>(*carried->first()).groupObjects().size(), 2);
    // Dragging out changes nothing on the page.
    EXPECT_EQ(f.layer->countObjects(), 4);
    EXPECT_FALSE(f.undo->canUndo());
}

TEST_F(SelectionCommands, NothingSelectedDragsNothing)
{
    FakeView view;
    f.layer->clipboard().beginDragOfSelectedObjectsWithEvent({platform::MouseEvent::Kind::Dragged, QPointF(), 1, {}}, &view);
    EXPECT_TRUE(view.drags.isEmpty());
}

TEST_F(SelectionCommands, PasteAddsANewSelectedGroupOfTheSameObjectsInPlace)
{
    selectAsGroup({0, 2, 4});
    run("copy:");
    run("paste:");
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Paste"));
    ASSERT_NE(f.temporaryGroup(), nullptr);
    // The members are taken from the group before deselectAll dissolves it. After that the layer
    // lists 5 + 3 = 8 single objects.
    const Objects members = f.temporaryGroup()->groupObjects();
    ASSERT_EQ(members.size(), 3);
    f.layer->deselectAll();
    EXPECT_EQ(f.layer->countObjects(), 8);
    for (int i = 0; i < 3; ++i) {
        // Selected index i was shape 2 * i, so each copy is compared with its own source: a
        // different object at the same place.
        EXPECT_NE(members[i], shapes[2 * i]);
        EXPECT_NEAR(members[i]->location().x(), shapes[2 * i]->location().x(), 1e-3);
        EXPECT_NEAR(members[i]->location().y(), shapes[2 * i]->location().y(), 1e-3);
    }
}

struct Hostile {
    const char* name;
    QByteArray data;
};

// Wraps the one root in a list, because the archiver takes a list of roots.
QByteArray archiveOf(const platform::Archivable& root, const platform::ArchiveRegistry& registry)
{
    return platform::KeyedArchiver::archivedData(registry, QList<const platform::Archivable*>{&root});
}

QList<Hostile> hostileData()
{
    const auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(0, 0, 10, 10));
    // A valid archive is the base of the shortened entries, so their only defect is the missing
    // end. The block of zeros merely borrows its length.
    const QByteArray good = archiveOf(*shape, QLElementOwnerLayer::objectRegistry());
    const auto page = QLCanvasDrawing::create(QSizeF(100, 100));
    testsupport::FakeAction action;
    // The explicit length 14 keeps the bytes after the embedded zero, where QByteArray would
    // otherwise stop; it counts the 13 bytes written plus the literal's own terminator. Two
    // entries are archives written with the canvas registry whose roots are not drawable objects.
    return {
        {"empty", QByteArray()},
        {"not cbor", QByteArray("\xff\xfe garbage \x00\x01", 14)},
        {"cut short", good.left(good.size() / 2)},
        {"one byte short", good.left(good.size() - 1)},
        {"zeros", QByteArray(good.size(), '\0')},
        {"an empty list", platform::KeyedArchiver::archivedData(QLElementOwnerLayer::objectRegistry(), QList<const platform::Archivable*>{})},
        {"a page", archiveOf(*page, canvasRegistry())},
        {"a class outside the registry", archiveOf(action, canvasRegistry())},
        {"a bare number", QCborValue(42).toCbor()},
        {"a list of numbers", QCborArray{1, 2, 3}.toCborValue().toCbor()},
    };
}

TEST_F(SelectionCommands, HostileObjectDataPastesNothing)
{
    for (const Hostile& c : hostileData()) {
        platform::Pasteboard& board = platform::Pasteboard::general();
        // This is the type that copy writes, so the board looks as it does after a real copy and
        // only the bytes differ.
        board.declareTypes({QStringLiteral("QL_Graphics_Object")});
        board.setData(c.data, QStringLiteral("QL_Graphics_Object"));
        f.layer->clipboard().pasteSelection();
        // The layer is shared by the whole loop, so an object pasted by one entry would make the
        // later counts fail as well.
        EXPECT_EQ(f.layer->countObjects(), 5) << c.name;
    }
}

TEST_F(SelectionCommands, DuplicateGoesTwentyRightOrLeftNearTheEdge)
{
    const auto a = f.addShape(QRectF(75, 375, 50, 50));
    f.layer->replaceSelection(a);
    run("duplicate:");
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Duplicate"));
    // The source's centre is (100, 400), and the copy lands 20 to the right of it.
    EXPECT_EQ(f.layer->singleSelection()->location(), QPointF(120, 400));
    // The centre is (990, 400). Another 20 to the right would put the right edge at 1035, past the
    // page width of 1024, so the copy goes left to 990 - 20 = 970.
    const auto edge = f.addShape(QRectF(965, 375, 50, 50));
    f.layer->replaceSelection(edge);
    run("duplicate:");
    EXPECT_EQ(f.layer->singleSelection()->location(), QPointF(970, 400));
}

TEST_F(SelectionCommands, NudgeRightMovesAPointAndACloneBlocksIt)
{
    selectAsGroup({0, 1});
    run("moveRight:");
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Nudge Right"));
    f.layer->deselectAll();
    EXPECT_EQ(shapes[0]->location(), QPointF(126, 125));
    // One clone is enough to hold back the whole group: shape 2 is free but stays at 325.
    shapes[3]->setLockState(kQLLockStateClone);
    selectAsGroup({2, 3});
    run("moveRight:");
    // This relies on selectAsGroup having emptied the undo stack after the first nudge.
    EXPECT_FALSE(f.undo->canUndo()) << f.undo->undoActionName().toStdString();
    f.layer->deselectAll();
    EXPECT_EQ(shapes[2]->location(), QPointF(325, 125));
}

TEST_F(SelectionCommands, DeleteKeepsLockedMembersAndBeepsWhenOnlyThoseAreLeft)
{
    shapes[1]->setLockState(kQLLockStateLocked);
    selectAsGroup({0, 1, 2});
    run("delete:");
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Delete"));
    // Shapes 0 and 2 are gone, and the locked shape 1 returns to the layer below the untouched 3
    // and 4. Since something was deleted, there is no beep.
    EXPECT_EQ(f.layer->objects(), (Objects{shapes[1], shapes[3], shapes[4]}));
    EXPECT_EQ(beeps, 0);
    f.layer->replaceSelection(shapes[1]);
    // Now the selection holds nothing that can be deleted, so the command beeps and the count
    // stays at 3.
    run("delete:");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(f.layer->countObjects(), 3);
}

TEST_F(SelectionCommands, DeleteRestoresTheDocumentColoursOfTheToolbarShown)
{
    // Serves as a marker: a fresh FakeDocument holds other colours, so finding grey in a field
    // shows that it was restored from its previous value.
    const platform::Color grey = platform::Color::greyColor(0.5f);
    struct Case {
        int toolbar;
        bool textColours;
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {
        FakeDocument& doc = f.document;
        // Starts from a fresh document, so colours restored in the first case cannot satisfy the
        // second.
        doc = FakeDocument();
        doc.toolbar = c.toolbar;
        doc.previousFill = doc.previousStroke = doc.previousTextFill = doc.previousTextStroke = grey;
        doc.previousWidth = 9;
        f.layer->replaceSelection(f.addShape(QRectF(0, 0, 10, 10)));
        run("delete:");
        // Toolbar 2 restores the text fill and stroke alone, and toolbar 1 the shape fill, stroke
        // and width. The checks run both ways, so restoring the wrong set fails too.
        EXPECT_EQ(doc.textFill == grey, c.textColours);
        EXPECT_EQ(doc.textStroke == grey, c.textColours);
        EXPECT_EQ(doc.fill == grey, !c.textColours);
        EXPECT_EQ(doc.stroke == grey, !c.textColours);
        EXPECT_EQ(doc.width == 9, !c.textColours);
    }
}

TEST_F(SelectionCommands, BringToFrontKeepsTheOrderOfTheMovedObjects)
{
    selectAsGroup({1, 3});
    run("bringToFront:");
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("moveObjectToTop:"));
    // The moved shapes are still a temporary group after the command. Deselecting dissolves it,
    // which lets the order be read shape by shape: the unmoved 0, 2, 4 and then 1, 3.
    ASSERT_NE(f.temporaryGroup(), nullptr);
    f.layer->deselectAll();
    EXPECT_EQ(f.layer->objects(), (Objects{shapes[0], shapes[2], shapes[4], shapes[1], shapes[3]}));
}

TEST_F(SelectionCommands, FlipHorizontallyAddsAMirroredCopyBesideTheSource)
{
    const auto a = f.addShape(QRectF(60, 400, 80, 40));
    const QList<platform::BezierPath> outline = a->selectionPath();
    ASSERT_FALSE(outline.isEmpty());
    // The distance is measured from the selection outline and not from the 80 of the rectangle,
    // because the command places the copy by that outline.
    const double width = outline.first().bounds().width();
    f.layer->replaceSelection(a);
    run("flipHorizontally:");
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("FlipHorizontally"));
    const auto copy = f.layer->singleSelection();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(a->location(), QPointF(100, 420));
    // The centres are one outline width plus a gap of 10 apart. With an outline of exactly 80, the
    // copy would be at 190.
    EXPECT_NEAR(copy->location().x(), 100 + width + 10, 1e-3);
    EXPECT_NEAR(copy->location().y(), 420, 1e-3);
}

TEST_F(SelectionCommands, GroupingMakesATemporaryGroupPermanent)
{
    const auto group = selectAsGroup({0, 1});
    run("groupObjects:");
    // The command changes the flag on the same group object, which the test still holds, so undo
    // can be checked on it as well.
    EXPECT_FALSE(group->groupedTemporarly());
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Group"));
    EXPECT_TRUE(f.layer->validation().canUnGroupElements());
    f.undo->undo();
    EXPECT_TRUE(group->groupedTemporarly());
}

TEST_F(SelectionCommands, JoinPathsWithTag200JoinsTheEnds)
{
    // The first line ends at (100, 500), where the second begins, so the two have an end in common
    // to join at.
    const auto first = QLDrawablePath::drawablePathWithPath(platform::BezierPath::line(QPointF(10, 500), QPointF(100, 500)));
    const auto second = QLDrawablePath::drawablePathWithPath(platform::BezierPath::line(QPointF(100, 500), QPointF(200, 550)));
    f.layer->addObject(first);
    f.layer->addObject(second);
    f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects({first, second}));
    // Dissolves the temporary group again, so the paths are then selected one by one as separate
    // objects.
    f.layer->deselectAll();
    f.layer->addToSelection(first);
    f.layer->addToSelection(second);
    run("joinPaths:", 200);
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Join Paths"));
    EXPECT_FALSE(f.layer->containsObject(second.get()));
    // Each line has two elements, a move and a line. Joined at the common point they make three
    // and not four, and the first path holds the result while the second leaves the layer.
    EXPECT_EQ(first->path().elementCount(), 3);
}

TEST_F(SelectionCommands, UnknownCommandsGoToTheSingleSelection)
{
    f.layer->replaceSelection(shapes[0]);
    EXPECT_TRUE(f.layer->respondsTo(QStringLiteral("toggleHorizontalFlip:")));
    // The layer has no answer of its own for this command and passes it on to the selected shape;
    // once that shape is locked, perform returns false.
    shapes[0]->setLockState(kQLLockStateLocked);
    EXPECT_FALSE(f.layer->perform(QStringLiteral("toggleHorizontalFlip:")));
    EXPECT_FALSE(f.layer->perform(QStringLiteral("noSuchCommand:")));
}

// One row of the table: the lock states to apply, then the expected answers in the order in which
// the test checks them.
struct Enabling {
    const char* name;
    QList<int> locks;  // lock states of the selected shapes
    bool lockAndClone, lock, unlock, ordering, grouping;
};

TEST_F(SelectionCommands, EnablingRules)
{
    // The states 0, 1 and 2 are free, locked and clone, as the row names say. In the mixed row one
    // free member is enough to enable locking, while one locked member is enough to disable
    // ordering and grouping. Grouping also needs at least two objects, so a single free shape does
    // not allow it.
    const QList<Enabling> cases = {
        {"one free", {0}, true, true, false, true, false},
        {"one locked", {1}, true, false, true, false, false},
        {"one clone", {2}, false, true, true, false, false},
        {"two free", {0, 0}, true, true, false, true, true},
        {"two locked", {1, 1}, true, false, true, false, false},
        {"locked and free", {1, 0}, true, true, false, false, false},
        {"two clones", {2, 2}, false, true, true, false, false},
    };
    for (const Enabling& c : cases) {
        f.layer->deselectAll();
        Objects chosen;
        for (qsizetype i = 0; i < c.locks.size(); ++i) {
            // The states are set before the shapes are grouped or selected, so validation sees
            // them from the start.
            shapes[i]->setLockState(c.locks[i]);
            chosen.append(shapes[i]);
        }
        if (chosen.size() > 1)
            f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects(chosen));
        else
            f.layer->replaceSelection(chosen.first());
        EXPECT_EQ(f.layer->validation().isLockAndCloneButtonEnabled(), c.lockAndClone) << c.name;
        EXPECT_EQ(f.layer->validation().isLockButtonEnabled(), c.lock) << c.name;
        EXPECT_EQ(f.layer->validation().isUnLockButtonEnabled(), c.unlock) << c.name;
        EXPECT_EQ(f.layer->validation().shouldEnableOrderingOfElements(), c.ordering) << c.name;
        EXPECT_EQ(f.layer->validation().shouldEnableGroupingOfElements(), c.grouping) << c.name;
        // Dissolves the group and then frees the shapes, because the next row uses the same ones
        // from index 0.
        f.layer->deselectAll();
        for (const auto& shape : chosen)
            shape->setLockState(0);
    }
}

TEST_F(SelectionCommands, MenuValidation)
{
    platform::MenuItem item;
    EXPECT_FALSE(f.layer->validate(QStringLiteral("copy:"), item));
    EXPECT_TRUE(f.layer->validate(QStringLiteral("selectAll:"), item));
    f.layer->replaceSelection(shapes[0]);
    EXPECT_TRUE(f.layer->validate(QStringLiteral("copy:"), item));
    // Shape 0 was added first and lies at the bottom, so it can be brought to the front but not
    // sent further back.
    EXPECT_TRUE(f.layer->validate(QStringLiteral("objectBringToFront:"), item));
    EXPECT_FALSE(f.layer->validate(QStringLiteral("objectSendToBack:"), item));
    EXPECT_FALSE(f.layer->validate(QStringLiteral("groupObjects:"), item));
    selectAsGroup({1, 2});
    EXPECT_TRUE(f.layer->validate(QStringLiteral("groupObjects:"), item));
    // The two grouped shapes are plain rectangles and not paths, so grouping is offered but
    // joining is not.
    EXPECT_FALSE(f.layer->validate(QStringLiteral("joinPaths:"), item));
}

}  // namespace

namespace {

// A plain function that the list and count queries can call on each selected object to get the
// value they compare.
int lockStateOfObject(const QLDrawableElement& object)
{
    return object.lockState();
}

TEST_F(SelectionCommands, CountingSelectedObjectsByAnswerMatchesTheirList)
{
    shapes[1]->setLockState(kQLLockStateLocked);
    shapes[3]->setLockState(kQLLockStateClone);
    selectAsGroup({0, 1, 2, 3});
    for (int state : {kQLLockStateNone, kQLLockStateLocked, kQLLockStateClone}) {
        EXPECT_EQ(f.layer->selectionLists().countSelectedObjectsReturning(state, lockStateOfObject),
                  f.layer->selectionLists().selectedObjectsReturning(state, lockStateOfObject).size())
            << state;
    }
    // The loop only proves that the two queries agree, which they would also do if both were
    // wrong. This fixed number ties them down: of shapes 0 to 3, only 0 and 2 are free.
    EXPECT_EQ(f.layer->selectionLists().countSelectedObjectsReturning(kQLLockStateNone, lockStateOfObject), 2);
}

}  // namespace
