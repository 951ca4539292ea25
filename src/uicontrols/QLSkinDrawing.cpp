/*
 * Shared painting helpers for skinned controls: loading sets of picture parts, stretching them
 * over a frame, and drawing focus rings, captions and rounded masks. The part-drawing functions
 * first work out the sizes of caps or corners, give what remains to the centre, and pass each
 * piece through drawPart, which skips whatever cannot be drawn. Apart from the pictures handed in
 * by the caller, the helpers keep no state between calls.
 */
#include "uicontrols/QLSkinDrawing.h"

#include "platform/Precondition.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace skin {

namespace {

QImage png(const char* name)
{
    return QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

// Skipping null pictures and empty targets here lets the callers compute all their pieces without
// checking each one.
void drawPart(QPainter& painter, const QRectF& target, const QImage& image)
{
    if (!image.isNull() && target.width() > 0 && target.height() > 0)
        painter.drawImage(target, image);
}

}  // namespace

ThreePartImages loadThreePartImages(const char* left, const char* centre, const char* right)
{
    return {png(left), png(centre), png(right)};
}

// The result keeps the order of the names, and drawNinePartImage relies on that order by index.
NinePartImages loadNinePartImages(const std::array<const char*, 9>& names)
{
    NinePartImages images;
    for (size_t i = 0; i < names.size(); ++i)
        images[i] = png(names[i]);
    return images;
}

void drawThreePartImage(QPainter& painter, const QRectF& frame, const ThreePartImages& parts)
{
    // A cap keeps its proportions: 10 by 20 pixels in a frame 30 high becomes 15 wide. A missing
    // cap takes no width, so the centre reaches the edge.
    const auto scaledWidth = [&frame](const QImage& image) {
        return image.isNull() || image.height() == 0 ? 0.0 : image.width() * frame.height() / image.height();
    };
    // Each cap gets at most half the frame, so the two never overlap. In a frame 20 wide, two caps
    // of 15 become 10 each and the centre, now 0 wide, is skipped.
    const qreal left = std::min(scaledWidth(parts[0]), frame.width() / 2);
    const qreal right = std::min(scaledWidth(parts[2]), frame.width() / 2);
    drawPart(painter, QRectF(frame.left(), frame.top(), left, frame.height()), parts[0]);
    drawPart(painter, QRectF(frame.left() + left, frame.top(), frame.width() - left - right, frame.height()), parts[1]);
    drawPart(painter, QRectF(frame.right() - right, frame.top(), right, frame.height()), parts[2]);
}

void drawVerticalThreePartImage(QPainter& painter, const QRectF& frame, const ThreePartImages& parts)
{
    const auto scaledHeight = [&frame](const QImage& image) {
        return image.isNull() || image.width() == 0 ? 0.0 : image.height() * frame.width() / image.width();
    };
    const qreal top = std::min(scaledHeight(parts[0]), frame.height() / 2);
    const qreal bottom = std::min(scaledHeight(parts[2]), frame.height() / 2);
    drawPart(painter, QRectF(frame.left(), frame.top(), frame.width(), top), parts[0]);
    drawPart(painter, QRectF(frame.left(), frame.top() + top, frame.width(), frame.height() - top - bottom), parts[1]);
    drawPart(painter, QRectF(frame.left(), frame.bottom() - bottom, frame.width(), bottom), parts[2]);
}

void drawNinePartImage(QPainter& painter, const QRectF& frame, const NinePartImages& parts)
{
    // Only the top-left and bottom-right pictures set the border sizes; the other corners and the
    // edges are stretched to match. If one of these two is missing, its two borders shrink to
    // nothing.
    const QSizeF topLeft = parts[1].size();
    const QSizeF bottomRight = parts[6].size();
    const qreal left = std::min<qreal>(topLeft.width(), frame.width() / 2);
    const qreal top = std::min<qreal>(topLeft.height(), frame.height() / 2);
    const qreal right = std::min<qreal>(bottomRight.width(), frame.width() / 2);
    const qreal bottom = std::min<qreal>(bottomRight.height(), frame.height() / 2);
    // In a 100 by 40 frame at the origin with both of those corners 8 by 6, the inner lines fall
    // at x 8 and 92 and y 6 and 34, leaving a centre of 84 by 28.
    const qreal x0 = frame.left(), x1 = frame.left() + left, x2 = frame.right() - right;
    const qreal y0 = frame.top(), y1 = frame.top() + top, y2 = frame.bottom() - bottom;
    const qreal innerWidth = x2 - x1, innerHeight = y2 - y1;
    drawPart(painter, QRectF(x1, y1, innerWidth, innerHeight), parts[0]);
    drawPart(painter, QRectF(x0, y0, left, top), parts[1]);
    drawPart(painter, QRectF(x0, y1, left, innerHeight), parts[2]);
    drawPart(painter, QRectF(x0, y2, left, bottom), parts[3]);
    drawPart(painter, QRectF(x2, y0, right, top), parts[4]);
    drawPart(painter, QRectF(x2, y1, right, innerHeight), parts[5]);
    drawPart(painter, QRectF(x2, y2, right, bottom), parts[6]);
    drawPart(painter, QRectF(x1, y0, innerWidth, top), parts[7]);
    drawPart(painter, QRectF(x1, y2, innerWidth, bottom), parts[8]);
}

void drawStretched(QPainter& painter, const QRectF& frame, const QImage& image)
{
    drawPart(painter, frame, image);
}

QColor focusRingColour()
{
    return QColor::fromRgbF(0.27f, 0.55f, 0.94f, 1.0f);
}

void drawFocusRing(QPainter& painter, const QRectF& frame)
{
    // Save and restore keep the pen, brush and antialiasing from leaking into the caller's later
    // drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(focusRingColour(), 2.0);
    pen.setDashPattern({1.5, 1.5});  // in pen widths: 3 on, 3 off
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 4.5, 4.5);
    painter.restore();
}

QRectF aspectRatioForImage(const QSizeF& image, const QRectF& rect)
{
    // Also keeps zero heights out of the divisions below. The caller gets an empty rectangle and
    // can test for it.
    if (image.isEmpty() || rect.isEmpty())
        return QRectF(rect.center(), QSizeF());
    const qreal ratio = image.width() / image.height();
    const qreal rectRatio = rect.width() / rect.height();
    qreal width = rect.width();
    qreal height = rect.height();
    // The side that would overflow is shortened: a 200 by 100 image in a 100 by 100 rectangle has
    // ratio 2 against 1, so the height becomes 50 and the top moves to 25.
    if (rectRatio > ratio)
        width = rect.height() * ratio;
    else if (rectRatio < ratio)
        height = rect.width() / ratio;
    // Undoes any enlargement: a 20 by 10 image in that rectangle is first fitted to 100 by 50,
    // then set back to 20 by 10 at (40, 45).
    if (width > image.width() && height > image.height()) {
        width = image.width();
        height = image.height();
    }
    return QRectF(rect.x() + rect.width() / 2 - width / 2, rect.y() + rect.height() / 2 - height / 2, width, height);
}

QRegion roundedMask(const QSize& size, qreal radius)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(), size), radius, radius);
    // The curve becomes a polygon with whole-number points, as a region holds entire pixels; its
    // corners are stepped, not smooth.
    return QRegion(outline.toFillPolygon().toPolygon());
}

QFont labelFont()
{
    // Read anew at each call, so a changed application font takes effect at the next drawing.
    return QApplication::font();
}

QColor captionColour(bool enabled)
{
    return enabled ? QColor(Qt::white) : QColor::fromRgbF(0.667f, 0.667f, 0.667f);
}

void drawCaption(QPainter& painter, const QRectF& frame, const QString& text, const QColor& colour,
                 Qt::Alignment alignment, bool elideTail)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(labelFont());
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());
    const QString shown = elideTail ? metrics.elidedText(text, Qt::ElideRight, frame.width()) : text;
    const qreal height = metrics.height();
    // The line gets a box of its own font height: 16 in a frame 30 high starts 7 below the top.
    // Only the horizontal part of the alignment is used.
    painter.drawText(QRectF(frame.x(), frame.y() + (frame.height() - height) / 2, frame.width(), height),
                     int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

// Catches platform::AssertionFailure and nothing else; other exceptions pass through. Whatever was
// painted before the failure stays on the widget.
void paintReportingFailures(const char* what, const std::function<void()>& paint)
{
    try {
        paint();
    } catch (const platform::AssertionFailure& failure) {
        qWarning("%s not drawn: %s", what, failure.what());
    }
}

}  // namespace skin
