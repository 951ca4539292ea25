/*
 * Checks which commands the layer's validation object permits for a given selection. The shape
 * helper adds shapes with a chosen lock state and visibility, select makes them the selection, and
 * the tests then query delete, cut and reflection. A locked layer overrides the state of its
 * objects, and a focused text editor takes over the answer for cut.
 */
#include "SelectionFixture.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLSelectionArrangement.h"
#include "canvas/QLSelectionValidation.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class SelectionChecks : public testing::Test {
protected:
    // One object becomes the selection itself, while several are first wrapped in a temporary
    // group, so both forms of selection are covered.
    void select(const Objects& objects)
    {
        f.layer->deselectAll();
        if (objects.size() == 1)
            f.layer->replaceSelection(objects.first());
        else
            f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects(objects));
    }
    std::shared_ptr<QLDrawableShape> shape(int lockState, bool visible, int elementType = 15)
    {
        // The left edge follows the object count, 100, 160, 220, so shapes 40 wide stand 20 apart.
        auto s = f.addShape(QRectF(100 + 60 * f.layer->countObjects(), 100, 40, 40));
        s->setElementType(elementType);
        s->setLockState(lockState);
        s->setVisible(visible);
        return s;
    }

    SelectionFixture f;
};

TEST_F(SelectionChecks, DeleteAndCutNeedOneVisibleUnlockedObject)
{
    struct Case {
        QList<QPair<int, bool>> objects;  // lock state, visible
        bool deletable;
    };
    // The fifth row has a visible locked object and a hidden unlocked one: both conditions are
    // met, but not by the same object, so nothing can be deleted.
    const Case cases[] = {
        {{{kQLLockStateNone, true}}, true},
        {{{kQLLockStateLocked, true}}, false},
        {{{kQLLockStateClone, true}}, false},
        {{{kQLLockStateNone, false}}, false},
        {{{kQLLockStateLocked, true}, {kQLLockStateNone, false}}, false},
        {{{kQLLockStateLocked, true}, {kQLLockStateClone, true}, {kQLLockStateNone, true}}, true},
    };
    for (const Case& c : cases) {
        Objects objects;
        for (const auto& [lock, visible] : c.objects)
            objects.append(shape(lock, visible));
        select(objects);
        EXPECT_EQ(f.layer->validation().hasAtleastOneLockedElement(), c.deletable);
        EXPECT_EQ(f.layer->validation().canDeleteSelectedElements(), c.deletable);
        EXPECT_EQ(f.layer->validation().canCutSelectedElements(), c.deletable);
        f.layer->setLocked(true);
        EXPECT_FALSE(f.layer->validation().canDeleteSelectedElements());
        EXPECT_FALSE(f.layer->validation().canCutSelectedElements());
        // Unlocks and empties the layer, so the next row starts from the same state.
        f.layer->setLocked(false);
        f.layer->deselectAll();
        f.layer->removeAllObjects();
    }
}

TEST_F(SelectionChecks, CutWhileEditingFollowsTheTextEditor)
{
    QWidget window;
    auto* view = new QLCanvasView(&window);
    f.page->attachView(view);
    auto* editor = new QTextEdit(&window);
    editor->setPlainText(QStringLiteral("words"));
    editor->setFocus();
    // The window is not shown, so this confirms that it still remembers the editor as its focus
    // widget.
    ASSERT_EQ(window.focusWidget(), editor);
    select({shape(kQLLockStateNone, true)});
    // A deletable shape is selected but no text is, and cut is off. Below, the reverse holds and
    // cut is on.
    EXPECT_FALSE(f.layer->validation().canCutSelectedElements());
    editor->selectAll();
    f.layer->deselectAll();
    EXPECT_TRUE(f.layer->validation().canCutSelectedElements());
    f.page->detachView(view);
}

TEST_F(SelectionChecks, ReflectionIsOffForMathsWidgetsInATemporaryGroupOnly)
{
    EXPECT_EQ(f.layer->validation().reflectionControlStatus(), 0);
    const auto plain = shape(kQLLockStateNone, true);
    select({plain});
    EXPECT_EQ(f.layer->validation().reflectionControlStatus(), 1);
    const auto numberLine = shape(kQLLockStateNone, true, 31);
    select({numberLine});
    EXPECT_EQ(f.layer->validation().reflectionControlStatus(), 0);
    select({plain, numberLine});
    EXPECT_EQ(f.layer->validation().reflectionControlStatus(), 0);
    // The same two members, now in a permanent group, change the answer from 0 to 1.
    f.layer->arrangement().groupObjects();
    ASSERT_NE(f.layer->singleSelection(), nullptr);
    EXPECT_EQ(f.layer->singleSelection()->elementType(), kQLElementTypeGroup);
    EXPECT_EQ(f.layer->validation().reflectionControlStatus(), 1);
}

}  // namespace
