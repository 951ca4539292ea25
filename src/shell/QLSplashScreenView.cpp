/*
 * Holds an image and an opacity and repaints when either is set, so animating the property
 * produces a fade.
 */
#include "shell/QLSplashScreenView.h"

#include <QPainter>

QLSplashScreenView::QLSplashScreenView(QWidget* parent) : QWidget(parent)
{
    // Mouse events go to the widget underneath, even where the image covers it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QLSplashScreenView::setImage(const QImage& image)
{
    mImage = image;
    update();
}

void QLSplashScreenView::setAlphaValue(double alpha)
{
    mAlpha = alpha;
    update();
}

void QLSplashScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(mAlpha);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), mImage);
}
