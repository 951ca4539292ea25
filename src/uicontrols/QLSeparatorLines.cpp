/*
 * Three small decorative widgets that paint themselves without child widgets. The dotted line also
 * turns a mouse press into a notification, the horizontal line fills in its missing colour and bar
 * while painting, and the textured view stretches one picture shared by all its instances.
 */
#include "uicontrols/QLSeparatorLines.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The platform's dark grey: white one third.
const QColor kLineGrey = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

}  // namespace

QLDottedLine::QLDottedLine(QWidget* parent) : QWidget(parent) {}

void QLDottedLine::paintEvent(QPaintEvent* event)
{
    const QRectF r = event->rect();
    QPainter painter(this);
    QPen pen(kLineGrey, 1);
    // Dash lengths count in pen widths, so width 1 gives 3 on and 3 off. The flat cap below
    // matters: Qt's default square cap would lengthen each dash to 4 and shrink the gap to 2.
    pen.setDashPattern({3, 3});
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(r.x(), r.height() / 2), QPointF(r.width(), r.height() / 2));
}

void QLDottedLine::mousePressEvent(QMouseEvent* event)
{
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
    event->accept();
}

QLHorizontalLine::QLHorizontalLine(QWidget* parent) : QWidget(parent) {}

// Passing no value brings the default colour back at the next paint.
void QLHorizontalLine::setFillColor(std::optional<platform::Color> colour)
{
    mFillColor = colour;
    update();
}

// Passing no value makes the next paint build the bar again from the size at that time, which is
// how to refit it after a resize.
void QLHorizontalLine::setFillPath(std::optional<QRectF> path)
{
    mFillPath = path;
    update();
}

void QLHorizontalLine::paintEvent(QPaintEvent*)
{
    // The defaults are stored in the members, so fillColor and fillPath are empty before the first
    // paint and filled after it.
    if (!mFillColor)
        mFillColor = platform::Color(0.198f, 0.194f, 0.225f, 1.0f);
    // For a height of 11 the bar runs from 4.75 to 6.25; antialiasing softens such fractional
    // edges.
    if (!mFillPath)
        mFillPath = QRectF(0, height() / 2.0 - 0.75, width(), 1.5);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(*mFillPath, mFillColor->toQColor());
}

QLTexturedView::QLTexturedView(QWidget* parent) : QWidget(parent) {}

const QImage& QLTexturedView::defaultBackgroundImage()
{
    // Loaded at the first call and kept for the life of the process; a null picture simply paints
    // nothing.
    static const QImage image = QLUIControlsManager::sharedManager().loadImageNamed(
        QStringLiteral("MultimediaTextFieldBackground"), QStringLiteral("png"));
    return image;
}

void QLTexturedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawStretched(painter, QRectF(rect()), defaultBackgroundImage());
}
