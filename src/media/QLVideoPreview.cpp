#include "media/QLVideoPreview.h"

#include <QPainter>
#include <QVideoSink>

QLVideoPreview::QLVideoPreview(QWidget* parent) : QWidget(parent), mSink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The framework hands frames over on its own thread: they are shown on the widget's.
    connect(mSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        mFrame = frame;
        update();
    });
}

void QLVideoPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (mFrame.isValid())
        mFrame.paint(&painter, rect(), {Qt::black, Qt::KeepAspectRatio});
}
