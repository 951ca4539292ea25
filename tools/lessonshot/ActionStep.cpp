/*
 * Puts two rectangles on the page, selects the first and opens an action or effect dialog for it.
 * The step's text chooses the dialog, and its number is read from the seventh character on.
 * Dialogs are started from zero timers, so the caller gets control back before the modal loop
 * begins. For the picker case a second, later timer fires inside that loop and works the open
 * dialog with simulated mouse input.
 */
#include "ActionStep.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLActionTypes.h"
#include "effects/QLEffectsController.h"
#include "effects/QLObjectPickerView.h"
#include "shell/QLUDocument.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Page coordinates. The two frames lie well apart, so the target's middle, (850, 135), is not
// covered by the carrier.
constexpr QRectF kCarrier(100, 420, 240, 160);
constexpr QRectF kTarget(740, 60, 220, 150);

std::shared_ptr<QLDrawableElement> rectangle(const QRectF& frame, const QColor& fill)
{
    // darker(130) makes the 4-wide border a darker shade of the fill.
    auto shape = QLDrawableShape::drawableShapeWithPath(platform::BezierPath::rect(frame),
                                                        platform::Color::fromQColor(fill.darker(130)), 4);
    shape->setCanFillPath(true);
    shape->setFillColor(platform::Color::fromQColor(fill));
    return shape;
}

// Chooses another object and drags the picker over the middle of the target, held there.
void dragPickerOverTarget(const QLCanvasView& view)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The dialog is recognised by its children's object names; a window that lacks either
        // child, or is hidden, is passed over.
        auto* picker = window->findChild<QLObjectPickerView*>(QStringLiteral("mHideRevealPicker"));
        auto* another = window->findChild<QRadioButton*>(QStringLiteral("cell1"));
        if (picker == nullptr || another == nullptr || !window->isVisible())
            continue;
        // Clicked near the left edge, at x 8 and half the height, where a radio button has its
        // indicator in a left-to-right layout.
        QTest::mouseClick(another, Qt::LeftButton, {}, QPoint(8, another->height() / 2));
        const QPoint over = view.mapFromBounds(QRectF(kTarget.center(), QSizeF())).topLeft().toPoint();
        // No release follows the press, so the drag is still going on when the screen is saved.
        QTest::mousePress(picker, Qt::LeftButton, {}, picker->rect().center());
        // QTest takes positions in the widget's own coordinates, so the target goes from page to
        // view to screen and then into the picker, where it may lie far outside the picker's
        // rectangle.
        QTest::mouseMove(picker, picker->mapFromGlobal(view.mapToGlobal(over)));
        return;
    }
}

}  // namespace

void openActionDialog(QLUDocument& lesson, const QString& step)
{
    QLCanvasView* view = lesson.lessonWindow().canvasView();
    auto* layer = view != nullptr ? dynamic_cast<QLElementDrawingLayer*>(view->activeLayer()) : nullptr;
    if (layer == nullptr)
        return;
    const auto carrier = rectangle(kCarrier, QColor(0xf2, 0xa0, 0x3b));
    layer->addObject(carrier);
    layer->addObject(rectangle(kTarget, QColor(0x6c, 0xb4, 0x5a)));
    // The dialog commands work on the selection, so the carrier has to be selected before either
    // timer fires.
    layer->replaceSelection(carrier);
    // The dialog runs modally: the step returns first.
    if (step.startsWith(QLatin1String("effect"))) {
        // "effect" has six letters, so "effect13" gives 13. Text that is no number gives 0.
        const int type = step.mid(6).toInt();
        QTimer::singleShot(0, &lesson, [&lesson, type] { lesson.actions().effectsController()->createEffectForSelectecedObjectWithType(type); });
        return;
    }
    const bool pick = step == QLatin1String("actionpick");
    const int kind = pick ? kQLActionHideReveal : step.mid(6).toInt();
    // Must be queued before the dialog runs. At 300 ms the dialog's own event loop delivers it,
    // and with the view as context it is dropped if the view is destroyed first.
    if (pick)
        QTimer::singleShot(300, view, [view] { dragPickerOverTarget(*view); });
    QTimer::singleShot(0, &lesson, [&lesson, kind] { lesson.applyActionToSelectedObjectsWithType(kind); });
}
