/*
 * Tests how a zoom view changes its scale through direct calls, named commands, the scroll wheel
 * and fitting to its holder. Scales are held between 0.025 and 4, and the frame grows with the
 * scale while the bounds stay in page units. Fitting takes its room from the holder, or from half
 * of it in split screen, and a resize of the holder triggers it too. Most tests start from
 * HolderFixture, which gives a view at scale 1.
 */
#include "CanvasFakes.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLZoomView.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// A holder of the given size with one page view of 1024 x 768 in it.
struct HolderFixture {
    QLCanvasHolderView holder;
    // The view gets the holder as its parent and nothing here deletes it. The holder has to be
    // declared first, since this initializer takes its address.
    QLZoomView* view = new QLZoomView(&holder);

    explicit HolderFixture(QSize size = QSize(1000, 800))
    {
        holder.resize(size);
        view->setFrame(QRectF(0, 0, 1024, 768));
        holder.show();
        // Resizing the holder refits its views, so the scale and frame are set again once it is
        // shown. The scale goes first because setting it also changes the frame's size.
        view->setScale(1.0);
        view->setFrame(QRectF(0, 0, 1024, 768));
    }
};

TEST(ZoomView, TheScaleIsClampedAndAnEqualScalePostsNothing)
{
    QLZoomView view;
    view.setFrame(QRectF(0, 0, 100, 100));
    NotificationCount will(kLFDrawingViewWillChangeScale, &view);
    NotificationCount did(kLFDrawingViewDidChangeScale, &view);
    view.setScale(10);
    EXPECT_DOUBLE_EQ(view.scale(), 4.0);
    EXPECT_EQ(will.count, 1);
    EXPECT_EQ(did.count, 1);
    // The requested 10 becomes 4, so the frame goes from 100 to 400 a side.
    EXPECT_EQ(view.frame().size(), QSizeF(400, 400));
    EXPECT_EQ(view.bounds().size(), QSizeF(100, 100));
    EXPECT_TRUE(view.isChangingScale());
    // The request is clamped before it is compared: 10 becomes 4 again, which equals the current
    // scale, so neither notification is posted.
    view.setScale(10);
    EXPECT_EQ(will.count, 1);
    EXPECT_EQ(did.count, 1);
}

struct ZoomCommand {
    const char* name;
    const char* command;
    int tag;
    double expected;
};

class ZoomCommands : public testing::TestWithParam<ZoomCommand> {};

TEST_P(ZoomCommands, GiveTheirScale)
{
    HolderFixture f;
    platform::MenuItem item;
    item.tag = GetParam().tag;
    EXPECT_TRUE(f.view->perform(QString::fromLatin1(GetParam().command), &item));
    EXPECT_NEAR(f.view->scale(), GetParam().expected, 1e-6);
}

// A tag is a percentage: 50 gives 0.5, while 1 would give 0.01 and is raised to 0.025. The other
// commands pass 0 as their tag.
INSTANTIATE_TEST_SUITE_P(Table, ZoomCommands,
                         testing::Values(ZoomCommand{"In", "zoomIn:", 0, 1.1}, ZoomCommand{"Out", "zoomOut:", 0, 1 / 1.1},
                                         ZoomCommand{"Tag50", "zoomToPercentageWithTag:", 50, 0.5},
                                         ZoomCommand{"Tag1IsClamped", "zoomToPercentageWithTag:", 1, 0.025},
                                         ZoomCommand{"Min", "zoomMin:", 0, 0.025}, ZoomCommand{"Max", "zoomMax:", 0, 4.0}),
                         [](const testing::TestParamInfo<ZoomCommand>& info) { return std::string(info.param.name); });

// Zooming out divides by the same 1.1 that zooming in multiplies by, so the pair cancels out.
TEST(ZoomView, InThenOutComesBackToOne)
{
    HolderFixture f;
    f.view->perform(QStringLiteral("zoomIn:"));
    EXPECT_NEAR(f.view->scale(), 1.1, 1e-6);
    f.view->perform(QStringLiteral("zoomOut:"));
    EXPECT_NEAR(f.view->scale(), 1.0, 1e-6);
}

struct Validation {
    const char* command;
    double scale;
    bool enabled;
};

TEST(ZoomView, ValidatesByTheScaleAndRefusesOtherCommands)
{
    // Commands are disabled where they could not change the scale: zooming in at 4, zooming out at
    // 0.025, actual size at 1. Fitting and percentages stay enabled, the latter even at the upper
    // limit.
    const Validation table[] = {
        {"zoomIn:", 1.0, true},           {"zoomIn:", 4.0, false},           {"zoomMax:", 4.0, false},
        {"zoomOut:", 1.0, true},          {"zoomOut:", 0.025, false},        {"zoomMin:", 0.025, false},
        {"zoomToActualSize:", 1.0, false}, {"zoomToActualSize:", 2.0, true},  {"zoomFitInWindow:", 1.0, true},
        {"zoomToPercentageWithTag:", 4.0, true}, {"copy:", 1.0, false},
    };
    for (const Validation& row : table) {
        QLZoomView view;
        view.setFrame(QRectF(0, 0, 10, 10));
        view.setScale(row.scale);
        platform::MenuItem item;
        EXPECT_EQ(view.validate(QString::fromLatin1(row.command), item), row.enabled) << row.command << " " << row.scale;
    }
}

TEST(ZoomView, SplitScreenHalvesLieEitherSideOfTheGap)
{
    // The holder is tall enough for the width to decide the scale. A gap of 5 leaves (1000 - 5) /
    // 2 = 497.5 for each half, so the right one starts at 502.5.
    HolderFixture f(QSize(1000, 2000));
    auto* right = new QLZoomView(&f.holder);
    right->setFrame(QRectF(0, 0, 1024, 768));
    f.view->setZoomToFitType(QLZoomView::kFitLeftHalf);
    right->setZoomToFitType(QLZoomView::kFitRightHalf);
    f.view->zoomFitInWindow(true);
    right->zoomFitInWindow(true);
    EXPECT_NEAR(f.view->frame().width(), 497.5, 1e-6);
    EXPECT_NEAR(f.view->frame().right(), 497.5, 1e-6);
    EXPECT_NEAR(right->frame().left(), 502.5, 1e-6);
    EXPECT_NEAR(right->frame().width(), 497.5, 1e-6);
}

TEST(ZoomView, AHiddenFitIsStillZoomedToTheWholeHolder)
{
    // The full width gives 512 / 1024 = 0.5, and the height would allow more. Fitting to a half
    // would have given less than 0.25.
    HolderFixture f(QSize(512, 800));
    f.view->setZoomToFitType(QLZoomView::kFitHidden);
    f.view->zoomFitInWindow(true);
    EXPECT_TRUE(f.view->isHidden());
    EXPECT_NEAR(f.view->scale(), 0.5, 1e-6);
}

TEST(ZoomView, TheHolderFitsItsViewsWhenResized)
{
    HolderFixture f;
    // No fit is asked for here; the resize does it. The width allows 2048 / 1024 = 2 and the
    // height about 2.6, and the smaller one wins.
    f.holder.resize(2048, 2000);
    EXPECT_NEAR(f.view->scale(), 2.0, 1e-6);
    EXPECT_NEAR(f.view->frame().left(), 0, 1e-6);
}

TEST(ZoomView, FittingAZeroFrameDoesNothing)
{
    QLCanvasHolderView holder;
    holder.resize(800, 600);
    auto* view = new QLZoomView(&holder);
    // With no width or height there is nothing to divide by, so both ways of fitting must leave
    // the scale at 1 and put no NaN into the frame.
    view->setFrame(QRectF());
    view->zoomViewToFitRect(QRectF(0, 0, 800, 600));
    view->zoomFitInWindow(true);
    EXPECT_DOUBLE_EQ(view->scale(), 1.0);
    EXPECT_FALSE(std::isnan(view->frame().x()));
}

TEST(ZoomView, AWheelDeltaOfZeroZoomsInAndTheModifierDefaultIsOption)
{
    HolderFixture f;
    f.view->zoomWithScrollWheelDelta(0, QPointF(100, 100));
    EXPECT_NEAR(f.view->scale(), 1.1, 1e-6);
    // A delta of 1 multiplies by 0.9, so 1.1 becomes 0.99. Unlike the zoom commands, a wheel step
    // in and one out do not cancel.
    f.view->zoomWithScrollWheelDelta(1, QPointF(100, 100));
    EXPECT_NEAR(f.view->scale(), 0.99, 1e-6);
    // Without a stored value the getter falls back to its default, so a value saved earlier has to
    // go first.
    platform::UserDefaults::standard().remove(kLFScrollwheelModifierKeyMaskPreferenceKey);
    EXPECT_EQ(QLZoomView::scrollwheelModifierKeyMask(), 0x80000u);
}

TEST(ZoomView, TheHolderSwallowsClicks)
{
    QLCanvasHolderView holder;
    holder.resize(200, 200);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&holder, &press);
    // A plain QWidget ignores a mouse press, which passes it on to the parent. Acceptance shows
    // that the holder keeps it.
    EXPECT_TRUE(press.isAccepted());
    const QImage picture = holder.grab().toImage();
    // Both colours are compared after conversion to 8 bits a channel, since the picture cannot
    // hold 0.1 exactly.
    EXPECT_EQ(picture.pixelColor(5, 5).rgb(), QColor::fromRgbF(0.1f, 0.1f, 0.1f).rgb());
}

}  // namespace
