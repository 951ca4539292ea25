/*
 * Paints a white rounded border whose glow is driven by a looping animation: each animation step
 * turns its progress into an intensity and asks for a repaint, and paintEvent reads the current
 * width and intensity.
 */
#include "toolbars/QLPulseBorderView.h"

#include <QEasingCurve>
#include <QPainter>

QLPulseBorderView::QLPulseBorderView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // One loop swells and fades again, eased at both ends.
    mBloom.setStartValue(0.0);
    mBloom.setEndValue(1.0);
    mBloom.setDuration(2 * kBloomMilliseconds);
    mBloom.setLoopCount(kBloomRepeats);
    connect(&mBloom, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double progress = value.toDouble();
        // Folds one loop into a rise and a fall: progress 0.25 and 0.75 both give 0.5, which eases
        // to 0.5 and makes an intensity of 1.0.
        const double along = progress < 0.5 ? 2 * progress : 2 - 2 * progress;
        mBloomIntensity = kMaximumBloom * QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(along);
        update();
    });
    connect(&mBloom, &QVariantAnimation::finished, this, [this] {
        mBloomIntensity = 0.0;
        update();
    });
}

void QLPulseBorderView::setBorderWidth(double width)
{
    mBorderWidth = width;
    if (width <= 0.0) {
        // Stopping early does not emit finished, so the intensity is reset here by hand.
        mBloom.stop();
        mBloomIntensity = 0.0;
    }
    update();
}

void QLPulseBorderView::startBloom()
{
    mBloom.stop();
    mBloomIntensity = 0.0;
    mBloom.start();
}

void QLPulseBorderView::paintEvent(QPaintEvent*)
{
    if (mBorderWidth <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The bloom: rings fading inwards from the border, brighter as the intensity grows.
    const double strength = mBloomIntensity / kMaximumBloom;
    for (int ring = 0; ring < int(kBloomRadius); ++ring) {
        QColor glow = kColour;
        // At full strength the alpha goes from 0.8 for ring 0 to 0.16 for ring 4.
        glow.setAlphaF(float(0.8 * strength * (1.0 - ring / kBloomRadius)));
        painter.setPen(QPen(glow, 1.0));
        const double inset = mBorderWidth + ring + 0.5;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius, kCornerRadius);
    }
    painter.setPen(QPen(kColour, mBorderWidth));
    // Half the pen width inwards keeps the stroke inside the widget; a width of 0.9 gives an inset
    // of 0.45.
    const double inset = mBorderWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius, kCornerRadius);
}
