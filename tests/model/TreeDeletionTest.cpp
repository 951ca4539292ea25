/*
 * Checks that deleting a lesson tree destroys every counted model in it exactly once. Subclasses
 * count their own destruction in storage that outlives the tree, the tests hang them on pages,
 * groups and shapes, and the counts are read again once the root is gone. The first test covers
 * actions and effects that are attached, refused or replaced; the second covers fifty pages freed
 * under thread limits of 1 and 4.
 */
#include "LessonFixture.h"

#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLConcurrentIndices.h"
#include "model/QLDrawing.h"
#include "model/QLEffectModels.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLShapes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <vector>

namespace {

// Models that count how often they are destroyed, by label.
using Deaths = std::map<std::string, int>;

template <typename Model>
class Counted : public Model {
public:
    Counted(Deaths& deaths, std::string label) : mDeaths(deaths), mLabel(std::move(label)) {}
    // A label not seen before starts at 0 in the map, so a model's first death makes it 1.
    ~Counted() override { ++mDeaths[mLabel]; }

private:
    // Has to outlive the model, because the destructor writes through it.
    Deaths& mDeaths;
    std::string mLabel;
};
using CountedEffect = Counted<QLRippleEffectModel>;
using CountedAction = Counted<QLShowHide>;

// Models that count their deaths in a slot of their own, as they may die on several threads
// at once.
template <typename Model>
class SlotCounted : public Model {
public:
    explicit SlotCounted(std::atomic<int>& deaths) : mDeaths(deaths) {}
    ~SlotCounted() override { ++mDeaths; }

private:
    std::atomic<int>& mDeaths;
};

// The behaviors take the action over, so an element that gets them frees both.
QLBehaviors* behaviorsWith(QLBehaviorModel* action)
{
    auto* behaviors = new QLBehaviors;
    behaviors->setAction(action);
    return behaviors;
}

// What the reader does for an action and an effect read inside an element.
void attachAsTheReaderDoes(QLElement& element, QLBehaviorModel* action, QLEffectModel* effect)
{
    element.setBehaviors(behaviorsWith(action));
    // The element now knows the action twice, through its behaviors and as its current element.
    // Only one of the two may delete it.
    element.setCurrentElement(action);
    if (element.setEffect(effect))
        element.setCurrentElement(effect);
    else
        delete effect;  // the reader deletes what an element refuses
}

TEST(TreeDeletion, FreesEveryEffectAndActionModelOnce)
{
    Deaths deaths;
    {
        std::unique_ptr<QLQuillora> root = modeltest::buildLessonFixture();
        auto* page = new QLPage;
        root->pageset()->insertPageAtIndex(page, 3);

        auto* shape = new QLStar;
        attachAsTheReaderDoes(*shape, new CountedAction(deaths, "shape action"),
                              new CountedEffect(deaths, "shape effect"));
        page->addElement(shape);

        auto* drawing = new QLDrawing;
        // A drawing takes no effect, so this one is deleted within the call, long before the tree
        // goes, while the action is kept.
        attachAsTheReaderDoes(*drawing, new CountedAction(deaths, "drawing action"),
                              new CountedEffect(deaths, "refused effect"));
        page->addElement(drawing);

        auto* outer = new QLGroup;
        page->addElement(outer);
        attachAsTheReaderDoes(*outer, new CountedAction(deaths, "group action"),
                              new CountedEffect(deaths, "group effect"));
        auto* inner = new QLGroup;
        inner->setGroupParent(outer);
        outer->groupedElements()->AddElement(inner);
        attachAsTheReaderDoes(*inner, new CountedAction(deaths, "nested group action"),
                              new CountedEffect(deaths, "nested group effect"));
        auto* line = new QLLine;
        // Making the line current also puts it into the group's list, without AddElement(). The
        // action and effect made current on the same group do not go there, which is why its count
        // below is 1.
        inner->setCurrentElement(line);
        attachAsTheReaderDoes(*line, new CountedAction(deaths, "line action"),
                              new CountedEffect(deaths, "line effect"));

        // Replaced models go at once; a model handed over again stays.
        shape->setEffect(shape->getEffect());
        line->setEffect(new CountedEffect(deaths, "line effect, second"));
        EXPECT_EQ(deaths["line effect"], 1);
        shape->setBehaviors(shape->behaviors());
        inner->behaviors()->setAction(new CountedAction(deaths, "nested group action, second"));
        EXPECT_EQ(deaths["nested group action"], 1);

        EXPECT_EQ(outer->groupedElements()->Count(), 1);
        EXPECT_EQ(inner->groupedElements()->Count(), 1);
        // Checked while the tree is still alive: a refused effect does not wait for the root to
        // go.
        EXPECT_EQ(deaths["refused effect"], 1);
    }
    // A count of 0 would mean a leaked model and 2 one deleted twice. Refused and replaced models
    // are checked again, as the tree might still have reached them through an old pointer.
    for (const char* label :
         {"shape action", "shape effect", "drawing action", "refused effect", "group action",
          "group effect", "nested group action", "nested group effect", "line action",
          "line effect", "line effect, second", "nested group action, second"})
        EXPECT_EQ(deaths[label], 1) << label;
}

TEST(TreeDeletion, APagesetFreesEachPageAndItsElementsOnceAlsoOnSeveralThreads)
{
    for (unsigned limit : {1u, 4u}) {
        setConcurrentThreadLimit(limit);
        // Declared outside the inner scope, so that the counters outlive the root whose deletion
        // changes them. Atomics can be neither copied nor moved, so the vector gets its full size
        // at once.
        std::vector<std::atomic<int>> pageDeaths(50);
        std::vector<std::atomic<int>> actionDeaths(50);
        {
            QLQuillora root;
            for (std::size_t index = 0; index < pageDeaths.size(); ++index) {
                auto* page = new SlotCounted<QLPage>(pageDeaths[index]);
                auto* shape = new QLStar;
                shape->setBehaviors(behaviorsWith(new SlotCounted<QLShowHide>(actionDeaths[index])));
                page->addElement(shape);
                root.pageset()->insertPageAtIndex(page, int(index));
            }
            // A page listed twice is freed once.
            root.pageset()->getPageList()->AddElement(root.pageset()->getPageList()->ElementAtIndex(7));
        }
        // Index 7 is the telling one: its page stands in the list twice, and one delete per entry
        // would count 2.
        for (std::size_t index = 0; index < pageDeaths.size(); ++index) {
            EXPECT_EQ(pageDeaths[index], 1) << index << " " << limit;
            EXPECT_EQ(actionDeaths[index], 1) << index << " " << limit;
        }
    }
    // The limit is not tied to this test's scope, so it must not stay at 4 for the tests that
    // follow.
    setConcurrentThreadLimit(0);
}

}  // namespace
