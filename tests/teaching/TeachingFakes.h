/*
 * Lets drawable elements be tested without a real canvas. An element given to the layer gets it as
 * owner and parent, and through it reaches the page with its undo manager, size and zoom. Snapping
 * and length conversion return their input, and redraw requests are ignored, so results depend
 * only on the element and on the values a test sets on the page. The drawing helper then renders
 * such an element, or one without a layer, into an image.
 */
#pragma once

// A page and a layer standing in for the canvas, and a painter to draw objects with.

#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "platform/UndoManager.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

class TeachingPage : public QLDrawablePage {
public:
    platform::UndoManager undo;
    QSizeF size = QSizeF(1024, 768);
    double zoom = 1.0;

    TeachingPage() { undo.setLevelsOfUndo(32); }
    // The interface asks for a changeable manager from a const method, hence the cast; the same
    // holds for the layer's page.
    platform::UndoManager* undoManager() const override { return const_cast<platform::UndoManager*>(&undo); }
    QPointF snapToGrid(QPointF point) const override { return point; }
    QSizeF snapPointsToGuide(const QList<QPointF>&) const override { return QSizeF(0, 0); }
    float convertLength(float length) const override { return length; }
    void invalidateRenderingCache() override {}
    QSizeF drawingSize() const override { return size; }
    double viewScale() const override { return zoom; }
};

class TeachingLayer : public platform::Archivable, public QLDrawableOwner, public QLDrawableParent {
public:
    TeachingPage page;

    QString archiveClassName() const override { return QStringLiteral("TeachingLayer"); }
    void encodeWithCoder(platform::KeyedArchiver&) const override {}
    void initWithCoder(platform::KeyedUnarchiver&) override {}
    QLDrawablePage* drawablePage() const override { return const_cast<TeachingPage*>(&page); }
    void setNeedsDisplayInRect(const QRectF&) override {}
    bool isSelected(const QLDrawableElement*) const override { return false; }
    QPointF snappedMousePoint(QPointF point, const QLDrawableElement*) override { return point; }

    // Gives the element this layer's address but does not store the element, so the caller must
    // keep both alive while they are used together.
    void hold(const std::shared_ptr<QLDrawableElement>& element)
    {
        element->setOwner(this);
        element->setParent(this);
    }
};

// The object drawn into a clear image of the page's size.
inline QImage drawnImage(const QLDrawableElement& object, QSize size = QSize(1024, 768))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // drawContent takes no painter, so the context has to be alive around the call for the drawing
    // to reach this image.
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    object.drawContent();
    return image;
}
