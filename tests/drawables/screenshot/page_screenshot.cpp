// Draws a page the way a canvas view will: a turned picture, a video placeholder showing
// its still frame and a selected web widget with its selection handle.

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLInteractiveShape.h"
#include "geometry/QLKnob.h"
#include "platform/UndoManager.h"
#include "platform/gui/GraphicsContext.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <numbers>

namespace {

// A page without grid, guides or undo: points come back as given, guides add no offset, and a view
// scale of 1 makes page units equal to view units.
class Page : public QLDrawablePage {
public:
    platform::UndoManager* undoManager() const override { return nullptr; }
    QPointF snapToGrid(QPointF point) const override { return point; }
    QSizeF snapPointsToGuide(const QList<QPointF>&) const override { return QSizeF(0, 0); }
    float convertLength(float) const override { return 0.0f; }
    void invalidateRenderingCache() override {}
    QLKnob* knobs() const override { return mKnobs.get(); }
    QSizeF drawingSize() const override { return QSizeF(1024, 768); }
    double viewScale() const override { return 1.0; }

private:
    std::shared_ptr<QLKnob> mKnobs = QLKnob::standardKnobs();
};

// Holds the drawn objects and answers their questions about page and selection. Its list order is
// also the painting order, later objects on top. The archiving methods write and read nothing.
class Layer : public platform::Archivable, public QLDrawableOwner, public QLDrawableParent {
public:
    Page page;
    // Compared by address and not owning: the object has to be kept alive by the list.
    const QLDrawableElement* selection = nullptr;
    QList<std::shared_ptr<QLDrawableElement>> objects;

    QString archiveClassName() const override { return QStringLiteral("ScreenshotLayer"); }
    void encodeWithCoder(platform::KeyedArchiver&) const override {}
    void initWithCoder(platform::KeyedUnarchiver&) override {}
    // The interface wants a mutable page from a const method, hence the cast.
    QLDrawablePage* drawablePage() const override { return const_cast<Page*>(&page); }
    void setNeedsDisplayInRect(const QRectF&) override {}
    bool isSelected(const QLDrawableElement* element) const override { return element == selection; }
    QPointF snappedMousePoint(QPointF point, const QLDrawableElement*) override { return point; }

    void add(const std::shared_ptr<QLDrawableElement>& object)
    {
        // The layer plays both roles, owner and parent, so both links point here before the object
        // is listed.
        object->setOwner(this);
        object->setParent(this);
        objects.append(object);
    }
};

// The word TOP and the sun at the upper right make a turn or a flip visible.
QImage landscape(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(230, 240, 250));
    // Covers the whole image first, since a new QImage starts with undefined pixels.
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(70, 150, 70));
    painter.setPen(Qt::NoPen);
    // The ellipse is wider than the image and reaches below it, so its visible top forms a hill:
    // at 360 by 240 it spans x from -72 to 432 and starts at y 144.
    painter.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.6, size.width() * 1.4, size.height()));
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QRectF(size.width() * 0.7, size.height() * 0.1, size.height() * 0.25, size.height() * 0.25));
    painter.setPen(QPen(Qt::darkRed, 4));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), size.height() / 10));
    painter.drawText(QPointF(12, size.height() * 0.2), QStringLiteral("TOP"));
    return image;
}

QImage videoFrame(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(30, 30, 40));
    QPainter painter(&image);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.setPen(Qt::NoPen);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // At 320 by 200 the corners are (135, 70), (135, 130) and (195, 100), a play sign pointing
    // right.
    painter.drawPolygon(QPolygonF({c + QPointF(-25, -30), c + QPointF(-25, 30), c + QPointF(35, 0)}));
    return image;
}

class PageView : public QWidget {
public:
    explicit PageView(Layer& layer)
        : mLayer(layer)
    {
        resize(1024, 768);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
        for (const auto& object : mLayer.objects)
            object->drawContentWithSelectedState(mLayer.isSelected(object.get()));
    }

private:
    // A reference, so the layer must outlive the view.
    Layer& mLayer;
};

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the drawing below, as fonts need the application object.
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("page.png");
    auto layer = std::make_shared<Layer>();

    auto picture = std::make_shared<QLImageShape>();
    picture->initWithImage(landscape(QSize(360, 240)));
    picture->setElementType(kQLElementTypeImage);
    picture->moveToPoint(QPointF(260, 230));
    // The angle is in radians: 20 degrees is about 0.349.
    picture->rotateToAngle(20 * std::numbers::pi / 180);
    layer->add(picture);

    auto video = std::make_shared<QLInteractiveShape>();
    video->initWithRect(QRectF(560, 90, 320, 200), kQLMediaTypeVideo);
    video->setImage(videoFrame(QSize(320, 200)));
    layer->add(video);

    auto widget = std::make_shared<QLInteractiveShape>();
    widget->initWithRect(QRectF(560, 430, 300, 220), kQLMediaTypeWidget);
    widget->setImage(landscape(QSize(300, 220)));
    layer->add(widget);
    layer->selection = widget.get();

    PageView view(*layer);
    view.show();
    // Gives the window time to appear, then grabs it, which paints the view through paintEvent(),
    // and ends the event loop. The references captured stay valid because exec() below runs until
    // quit().
    QTimer::singleShot(300, [&] {
        view.grab().save(out);
        application.quit();
    });
    return application.exec();
}
