/*
 * Paints a rounded panel filled with a stretched pattern and edged by two outlines, one inside the
 * other.
 */
#include "uicontrols/QLBox.h"

#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage boxPattern()
{
    return QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("BoxBackgroundPattern"),
                                                               QStringLiteral("tiff"));
}

}  // namespace

QLBox::QLBox(QWidget* parent) : QWidget(parent), mBackgroundImage(boxPattern())
{
    // Takes focus by Tab but not by a click.
    setFocusPolicy(Qt::TabFocus);
}

void QLBox::setBackgroundImage(const QImage& image)
{
    mBackgroundImage = image;
    update();
}

void QLBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath clip;
    clip.addRoundedRect(bounds, 10.0, 10.0);
    // Set before the texture is drawn, so that the corners outside the curve stay unpainted.
    painter.setClipPath(clip);
    skin::paintReportingFailures("box texture", [this] {
        // Covers a load that gave nothing at construction, and a null image passed to
        // setBackgroundImage, which thus brings the pattern back.
        if (mBackgroundImage.isNull())
            mBackgroundImage = QLUIControlsManager::sharedManager().requireImageNamed(
                QStringLiteral("BoxBackgroundPattern"), QStringLiteral("tiff"),
                "Cound not get the background image for the box control");
    });
    skin::drawStretched(painter, bounds, mBackgroundImage);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colorWithIntegralRed(58, 55, 70, 1.0).toQColor(), 1.0));
    // In a 100 by 50 box the outlines measure 98 by 48 and 96 by 46, so both lie within the clip.
    painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 10.0, 10.0);
    painter.setPen(QPen(colorWithIntegralRed(58, 54, 68, 1.0).toQColor(), 1.0));
    painter.drawRoundedRect(bounds.adjusted(2, 2, -2, -2), 6.0, 6.0);
}
