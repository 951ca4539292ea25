/*
 * Shows a colour picture and turns mouse positions on it into previewed colours. The picture is
 * composed once, at the size given on construction, and the same pixels serve for painting, for
 * reading colours and for building the shared location table. Mouse events go through track, which
 * moves the marker and emits the preview; identifyColorLocInColorPicker goes the other way, from a
 * colour to a marker position.
 */
#include "uicontrols/QLColorChooserImageView.h"

#include "uicontrols/QLColorLocationTable.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

QLColorChooserImageView::QLColorChooserImageView(const QSize& size, QWidget* parent)
    : QWidget(parent),
      mMarker(QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("MousePointerIdentifier"),
                                                                  QStringLiteral("png")))
{
    // The size must be set before the picture is composed, which uses size() and rect(). The table
    // comes last because it is built from the composed pixels, so its positions are view
    // positions.
    resize(size);
    setMouseTracking(true);
    createImageThatNeedsToBeDrawn();
    QLColorLocationTable::shared().initializeColorValuesWithImage(mImgToBeDrawn);
}

void QLColorChooserImageView::createImageThatNeedsToBeDrawn()
{
    // A new QImage holds undefined pixels, so it is cleared before painting.
    mImgToBeDrawn = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    mImgToBeDrawn.fill(Qt::transparent);
    QPainter painter(&mImgToBeDrawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    skin::drawStretched(painter, QRectF(rect()),
                        QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("Colourchooser"),
                                                                            QStringLiteral("png")));
}

void QLColorChooserImageView::setIsClearColorSelected(bool clear)
{
    mIsClearColorSelected = clear;
    update();
}

// If the table is not yet published or lacks the colour, the marker goes to 0, 0.
void QLColorChooserImageView::identifyColorLocInColorPicker()
{
    mMouseLoc = QLColorLocationTable::shared().locationForColor(mCurrentSelectedColor);
    update();
}

void QLColorChooserImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(), mImgToBeDrawn);
    // The marker is 20 by 20, offset by 12: for a location of 100, 50 it covers 88 to 108 across
    // and 38 to 58 down. It is hidden while the clear colour is selected.
    if (!mIsClearColorSelected)
        painter.drawImage(QRectF(mMouseLoc.x() - 12, mMouseLoc.y() - 12, 20, 20), mMarker);
}

// The marker follows the pointer even outside the view, but outside only a press still previews.
// The test is shifted by one: in a view 200 high, y from 1 to 201 passes.
void QLColorChooserImageView::track(const QPointF& location, bool pressed)
{
    mMouseLoc = location;
    if (!pressed && !QRectF(rect()).contains(QPointF(location.x(), location.y() - 1))) {
        update();
        return;
    }
    // Positions on or past the edge take the nearest pixel: y 201 in a picture 200 high reads row
    // 199.
    const QPoint pixel(std::clamp(int(location.x()), 0, mImgToBeDrawn.width() - 1),
                       std::clamp(int(location.y()), 0, mImgToBeDrawn.height() - 1));
    if (!mImgToBeDrawn.isNull()) {
        mCurrentSelectedColor = platform::Color::fromQColor(mImgToBeDrawn.pixelColor(pixel));
        emit colorPreviewed(mCurrentSelectedColor);
    }
    // Picking from the picture ends the clear selection, so the marker shows again.
    mIsClearColorSelected = false;
    update();
}

void QLColorChooserImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        track(event->position(), true);
}

void QLColorChooserImageView::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves with no button held; those are ignored.
    if (event->buttons() & Qt::LeftButton)
        track(event->position(), false);
}

void QLColorChooserImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        track(event->position(), false);
}
