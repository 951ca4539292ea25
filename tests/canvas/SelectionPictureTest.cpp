#include "SelectionFixture.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Renders a page as its view would: a multiple selection with its knobs, and a marquee
// being dragged. Set QL_SELECTION_PICTURE to a file name to keep the picture.
TEST(SelectionPicture, AMultipleSelectionAndAMarqueeOnScreen)
{
    SelectionFixture f;
    FakeView view;
    f.page->attachView(&view);
    QList<std::shared_ptr<QLDrawableShape>> shapes;
    const QList<QRectF> frames = {QRectF(80, 80, 160, 110), QRectF(300, 120, 140, 140), QRectF(520, 90, 200, 90),
                                  QRectF(140, 330, 180, 120), QRectF(480, 360, 150, 150)};
    for (const QRectF& frame : frames) {
        auto shape = f.addShape(frame);
        shape->setCanFillPath(true);
        shape->setFillColor(platform::Color(0.55f, 0.75f, 0.95f));
        shape->setStrokeColor(platform::Color(0.1f, 0.2f, 0.5f));
        shape->setStrokeWidth(3);
        shapes.append(shape);
    }
    f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects({shapes[0], shapes[1], shapes[2]}));
    // A marquee being drawn from the empty lower right corner.
    const auto send = [&f, &view](platform::MouseEvent::Kind kind, QPointF point) {
        const platform::MouseEvent event{kind, point, 1, platform::Modifier::Command};
        platform::setCurrentEvent(event);
        if (kind == platform::MouseEvent::Kind::Down)
            f.layer->mouseDown(event, &view);
        else
            f.layer->mouseDragged(event, &view);
    };
    send(platform::MouseEvent::Kind::Down, QPointF(980, 730));
    send(platform::MouseEvent::Kind::Dragged, QPointF(400, 300));

    QImage picture(f.page->drawingSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
        f.page->drawRectInView(QRectF(QPointF(0, 0), f.page->drawingSize()), &view);
    }
    const QByteArray keep = qgetenv("QL_SELECTION_PICTURE");
    if (!keep.isEmpty())
        picture.save(QString::fromLocal8Bit(keep));

    // The marquee's outline is black, one pixel inside its rectangle.
    EXPECT_EQ(QColor(picture.pixel(700, 301)), QColor(Qt::black));
    EXPECT_EQ(QColor(picture.pixel(401, 500)), QColor(Qt::black));
    // Inside the marquee the page shows through: it is drawn as an outline only.
    EXPECT_EQ(QColor(picture.pixel(900, 600)), QColor(Qt::white));
    f.page->detachView(&view);
}

TEST(SelectionPicture, TheMarqueeStrokesBlackAndKeepsAFaintFill)
{
    EXPECT_EQ(QLElementDrawingToolLayer::marqueeStrokeColour(), platform::Color::blackColor());
    EXPECT_NEAR(QLElementDrawingToolLayer::marqueeFillColour().alpha(), 0.2, 0.005);
    EXPECT_EQ(QLElementDrawingToolLayer::marqueeFillColour(), QLElementDrawingToolLayer::marqueeFillColour());
}

}  // namespace
