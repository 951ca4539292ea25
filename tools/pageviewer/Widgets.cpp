/*
 * Fills the active drawing layer with sample maths objects at fixed positions. The number line,
 * grid and graph get their values first and then go through one helper, which sizes them for the
 * page and adds their labels as separate layer objects, tied to the widget by element ID. The
 * fraction and the cards bypass that helper and are added directly. Each object joins the layer
 * before it is refreshed.
 */
#include "Widgets.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawablePage.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLTextLabel.h"

namespace {

// The widget at its natural size with its top-left corner at the point, then its labels.
void addWidget(QLElementDrawingLayer& layer, const std::shared_ptr<QLDrawableMathsWidget>& widget, QPointF point)
{
    // A layer without a page still gets a usable size, 1024 by 768.
    const QSizeF page = layer.drawablePage() != nullptr ? layer.drawablePage()->drawingSize() : QSizeF(1024, 768);
    // Must come before initWithRect, which reads the stored original size back for its rectangle.
    widget->setOriginalSize(widget->defaultSizeForPageSize(page));
    widget->initWithRect(QRectF(point, widget->originalSize()));
    QStringList ids;
    const auto labels = widget->labelsAtPoint(point, page);
    for (const auto& label : labels)
        ids.append(label->elementID());
    // The widget holds only the labels' IDs, so the labels themselves must also be added to the
    // layer below.
    widget->setChilderenIDArray(ids);
    layer.addObject(widget);
    widget->setSize(widget->originalSize());
    widget->refresh();
    for (const auto& label : labels) {
        layer.addObject(label);
        label->refresh();
    }
}

}  // namespace

void showWidgets(QLCanvasView& view)
{
    // The cast also gives null when there is no active layer; nothing is placed then.
    auto* layer = dynamic_cast<QLElementDrawingLayer*>(view.activeLayer());
    if (layer == nullptr)
        return;
    auto line = std::make_shared<QLDrawableNumberLine>();
    line->setValues({-5, 5, 0.5, false, {}});
    addWidget(*layer, line, QPointF(30, 20));

    auto grid = std::make_shared<QLDrawableNumberGrid>();
    grid->setValues({1, 1, 10, 10, false, {}});
    addWidget(*layer, grid, QPointF(30, 130));

    auto graph = std::make_shared<QLDrawableGraph>();
    QLGraphValues values;
    values.startX = values.startY = -5;
    values.endX = values.endY = 5;
    values.stepX = values.stepY = 1;
    values.divisionsX = values.divisionsY = 1;
    graph->setValues(values);
    addWidget(*layer, graph, QPointF(410, 130));

    auto fraction = std::make_shared<QLDrawableFractions>();
    // The rectangle has zero width and height, so it supplies just the position.
    fraction->initWithRect(QRectF(880, 215, 0, 0));
    fraction->setValues({2, 3, 4});
    layer->addObject(fraction);
    fraction->refresh();

    const struct {
        const char* text;
        int type, subType;
        QPointF place;
    } cards[] = {{"sh", 1, 1, {800, 320}}, {"e", 1, 2, {860, 320}}, {"ll", 1, 3, {900, 320}},
                 {"&", 1, 4, {800, 400}}, {"300", 2, 0, {850, 400}}};
    for (const auto& each : cards) {
        auto card = QLBankShape::shapeWithString(QString::fromUtf8(each.text));
        card->setBankType(each.type);
        card->setBankSubType(each.subType);
        // Scales the card's own size before initWithRect replaces its rectangle: 100 by 60 would
        // become 45 by 27.
        const QSizeF size = card->size() * 0.45;
        card->initWithRect(QRectF(each.place, size));
        card->setSize(size);
        layer->addObject(card);
        card->refresh();
    }
}
