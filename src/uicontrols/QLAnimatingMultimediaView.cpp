/*
 * Stretches a picture over the media strip and keeps it sized to the strip and behind its other
 * children.
 */
#include "uicontrols/QLAnimatingMultimediaView.h"

#include "uicontrols/QLSkinDrawing.h"

#include <QMouseEvent>
#include <QPainter>

QLImageView::QLImageView(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the background, so paintEvent has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QLImageView::setImage(const QImage& image)
{
    mImage = image;
    update();
}

void QLImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawStretched(painter, QRectF(rect()), mImage);
}

void QLImageView::mousePressEvent(QMouseEvent* event)
{
    // Accepted so that the click does not pass to the parent.
    event->accept();
}

void QLImageView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

QLAnimatingMultimediaView::QLAnimatingMultimediaView(QWidget* parent)
    : QWidget(parent), mBackground(new QLImageView(this))
{
}

void QLAnimatingMultimediaView::resizeEvent(QResizeEvent* event)
{
    mBackground->setGeometry(rect());
    mBackground->lower();
    QWidget::resizeEvent(event);
}
