/*
 * Paints a stretched background picture clipped to a rounded rectangle. The constructor loads the
 * default picture, and the setters replace the radius or picture and schedule a repaint.
 */
#include "uicontrols/QLWindowContentView.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>
#include <QPainterPath>

QLWindowContentView::QLWindowContentView(QWidget* parent)
    : QWidget(parent),
      mBackgroundImage(QLUIControlsManager::sharedManager().requireImageNamed(
          QStringLiteral("AcceleratorWindowColorPattern"), QStringLiteral("tiff"),
          "Could not get reference to the window background image"))
{
    // Leaves the area outside the rounded corners transparent when this is a top-level widget.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void QLWindowContentView::setBorderRadius(qreal radius)
{
    mBorderRadius = radius;
    update();
}

void QLWindowContentView::setBackgroundImage(const QImage& image)
{
    mBackgroundImage = image;
    update();
}

void QLWindowContentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect(), mBorderRadius, mBorderRadius);
    // The clip has to precede the drawing, which covers the whole rectangle.
    painter.setClipPath(clip);
    skin::drawStretched(painter, rect(), mBackgroundImage);
}
