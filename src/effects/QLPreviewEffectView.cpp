/*
 * Shows a picture fitted and centred in a widget and lets a click pick a colour from it, beside a
 * plain colour swatch widget. Painting and picking both go through imageRect, so a click is mapped
 * with the same geometry the picture was drawn with. A picked colour goes to the delegate, which
 * also decides by its eye dropper state which cursor is shown.
 */
#include "effects/QLPreviewEffectView.h"

#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr QPoint kEyeDropperHotSpot(16, 16);

}  // namespace

QLPreviewEffectView::QLPreviewEffectView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mPreviewView"));
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow the eye dropper state on a plain hover.
    setMouseTracking(true);
}

void QLPreviewEffectView::setImage(const QImage& image)
{
    mImage = image;
    update();
}

QRectF QLPreviewEffectView::imageRect() const
{
    if (mImage.isNull())
        return {};
    // A 200 x 100 picture in a 400 x 400 view is fitted to 400 x 200 and placed at (0, 100).
    const QSizeF fitted = QSizeF(mImage.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QColor QLPreviewEffectView::colourAt(QPointF viewPoint) const
{
    const QRectF shown = imageRect();
    if (!shown.contains(viewPoint))
        return {};
    // Undoes the fit: with that 200 pixel wide picture shown 400 wide, a point 100 from its left
    // edge gives pixel column 100 * 200 / 400 = 50.
    const QPoint pixel(int((viewPoint.x() - shown.left()) * mImage.width() / shown.width()),
                       int((viewPoint.y() - shown.top()) * mImage.height() / shown.height()));
    // The rectangle's contains accepts its right and bottom edges, where the division gives an
    // index one past the last pixel; such a point yields an invalid colour.
    return mImage.valid(pixel) ? mImage.pixelColor(pixel) : QColor();
}

void QLPreviewEffectView::updateCursor()
{
    if (mDelegate != nullptr && mDelegate->isEyeDropperSelected())
        setCursor(QCursor(QPixmap::fromImage(QLUIControlsManager::sharedManager().loadImageNamed(kEyeDropperCursor,
                                                                                            QStringLiteral("png"))),
                          kEyeDropperHotSpot.x(), kEyeDropperHotSpot.y()));
    else
        unsetCursor();
}

void QLPreviewEffectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf4, 0xf4, 0xf4));
    if (!mImage.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(imageRect(), mImage);
    }
}

void QLPreviewEffectView::mousePressEvent(QMouseEvent* event)
{
    const QColor colour = colourAt(event->position());
    if (mDelegate != nullptr && colour.isValid())
        mDelegate->updateTransparencyViewColor(colour);
    // Asked after the report, so an eye dropper the delegate switches off on receiving the colour
    // loses its cursor at once.
    updateCursor();
}

void QLPreviewEffectView::mouseMoveEvent(QMouseEvent*)
{
    updateCursor();
}

QLTransparencyView::QLTransparencyView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mTransparencyColorView"));
}

void QLTransparencyView::setColor(const QColor& colour)
{
    mColor = colour;
    update();
}

void QLTransparencyView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mColor);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one pixel pen draws the right and bottom sides one pixel beyond the rectangle, so it is
    // shrunk to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
