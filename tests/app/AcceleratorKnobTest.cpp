// The accelerator opened with an object's menu knob, a command picked, and the knob again.

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "support/LessonWindowFixture.h"
#include "canvas/QLAcceleratorItem.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLAcceleratorListViewController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

constexpr int kLockGroupTag = 1001;
constexpr int kLockTag = 1004;
constexpr int kOrderGroupTag = 1015;
constexpr int kBringToFrontTag = 1016;

class AcceleratorKnob : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        LessonWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto* layer = dynamic_cast<QLElementDrawingLayer*>(mView->activeLayer());
        ASSERT_NE(layer, nullptr);
        mShape = QLDrawableShape::drawableShapeWithPath(platform::BezierPath::rect(QRectF(240, 180, 300, 160)),
                                                        platform::Color(0.9f, 0.6f, 0.2f), 4);
        layer->addObject(mShape);
        layer->replaceSelection(mShape);
    }

    void clickKnob()
    {
        const QPointF knob = mShape->knobRect(QLDrawableShape::kPartContextMenu).center();
        QTest::mouseClick(mView, Qt::LeftButton, {}, mView->mapFromBounds(QRectF(knob, QSizeF())).topLeft().toPoint());
    }

    // The shown list whose rows hold the tag, and that row; null when no shown list does.
    static QLAcceleratorListView* shownListWithTag(int tag, int* row)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (auto* list : top->findChildren<QLAcceleratorListView*>()) {
                const QLAcceleratorItems& items = list->delegate()->elementList();
                for (size_t i = 0; i < items.size(); ++i) {
                    if (items[i]->tag() == tag) {
                        *row = int(i);
                        return list;
                    }
                }
            }
        }
        return nullptr;
    }

    static bool clickRowWithTag(int tag)
    {
        int row = -1;
        QLAcceleratorListView* list = shownListWithTag(tag, &row);
        if (list == nullptr)
            return false;
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rectOfRow(row).center());
        return true;
    }

    std::shared_ptr<QLDrawableShape> mShape;
};

// Bring to Front closes the whole accelerator: the object learns it, its knob shows the closed
// picture and one click opens the accelerator again.
TEST_F(AcceleratorKnob, AfterACommandThatClosesTheMenuOneClickOnTheKnobOpensItAgain)
{
    clickKnob();
    int row = -1;
    ASSERT_NE(shownListWithTag(kOrderGroupTag, &row), nullptr);
    EXPECT_TRUE(mShape->isAcceleratorMenuDispalyed());

    ASSERT_TRUE(clickRowWithTag(kOrderGroupTag));
    ASSERT_TRUE(clickRowWithTag(kBringToFrontTag));
    EXPECT_EQ(shownListWithTag(kOrderGroupTag, &row), nullptr);
    EXPECT_FALSE(mShape->isAcceleratorMenuDispalyed());

    clickKnob();
    EXPECT_NE(shownListWithTag(kOrderGroupTag, &row), nullptr);
    EXPECT_TRUE(mShape->isAcceleratorMenuDispalyed());
}

// Lock is a submenu command: it closes its own list only, the accelerator stays open, and
// the knob closes it, then opens it.
TEST_F(AcceleratorKnob, AfterLockTheKnobClosesTheOpenMenuThenOpensIt)
{
    clickKnob();
    ASSERT_TRUE(clickRowWithTag(kLockGroupTag));
    ASSERT_TRUE(clickRowWithTag(kLockTag));
    EXPECT_EQ(mShape->lockState(), kQLLockStateLocked);
    int row = -1;
    EXPECT_NE(shownListWithTag(kLockGroupTag, &row), nullptr);
    EXPECT_EQ(shownListWithTag(kLockTag, &row), nullptr);
    EXPECT_TRUE(mShape->isAcceleratorMenuDispalyed());

    clickKnob();
    EXPECT_EQ(shownListWithTag(kLockGroupTag, &row), nullptr);
    EXPECT_FALSE(mShape->isAcceleratorMenuDispalyed());
    clickKnob();
    EXPECT_NE(shownListWithTag(kLockGroupTag, &row), nullptr);
    EXPECT_TRUE(mShape->isAcceleratorMenuDispalyed());
}

}  // namespace
