/*
 * Draws one list row from the values passed in, keeping no state but the tracking flag. The
 * background comes first, then the bar for line widths, then the text, centred vertically by its
 * line height. Font rows add a sample in the named family, placed 300 points from the name and
 * mirrored for right-to-left.
 */
#include "uicontrols/QLPopUpTableViewCell.h"

#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

const QString kZapfino = QStringLiteral("Zapfino");
constexpr qreal kCellTextInset = 3;
constexpr qreal kBarSlice = 20;
constexpr qreal kBarInset = 2;
constexpr qreal kBarWidth = 16;
constexpr qreal kZapfinoLift = 12;

}  // namespace

QColor QLPopUpTableViewCell::highlightColour()
{
    return QColor(128, 128, 128);
}

QFont QLPopUpTableViewCell::font()
{
    return skin::labelFont();
}

QFont QLPopUpTableViewCell::sampleFont(const QString& family)
{
    QFont sample(family);
    // Compares the family by its exact name, so another spelling gets the 11 point size.
    sample.setPointSizeF(family == kZapfino ? 9 : 11);
    return sample;
}

void QLPopUpTableViewCell::drawWithFrame(QPainter& painter, const QRectF& frame, const QString& text, Kind kind,
                                         bool rightToLeft) const
{
    painter.fillRect(frame, mIsInTrackingMode ? highlightColour() : QColor(Qt::white));
    QRectF rest = frame;
    if (kind == Kind::LineWidth) {
        const int value = text.toInt();
        rest.setLeft(frame.left() + kBarSlice);
        // The bar fills 2 to 18 of the 20 points that the text gives up. A value of 6 in a row 17
        // high starts at ceil(5.5) = 6. Text that is not a whole number converts to 0 and leaves
        // the bar without height.
        painter.fillRect(QRectF(frame.x() + kBarInset, frame.y() + std::ceil((frame.height() - value) / 2), kBarWidth, value),
                         colorWithIntegralRed(0, 102, 0, 1.0).toQColor());
    }

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(font());
    const qreal lineHeight = QFontMetricsF(font()).height();
    const QRectF origin(rest.x() + kCellTextInset, rest.y() + std::ceil((rest.height() - lineHeight) / 2),
                        rest.width() - kCellTextInset, lineHeight);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    if (kind != Kind::FontName) {
        painter.drawText(origin, flags | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft), text);
        // This early exit needs its own restore to balance the save above, or the pen and font
        // would carry over to the next row.
        painter.restore();
        return;
    }
    // Only the sample is lifted by 12; the name beside it keeps its place.
    const QRectF sampleLine = origin.translated(0, text == kZapfino ? -kZapfinoLift : 0);
    if (rightToLeft) {
        // Mirrored: the name ends at the right inset, the sample ends 300 points left of it.
        painter.drawText(origin, flags | Qt::AlignRight, text);
        painter.setFont(sampleFont(text));
        painter.drawText(sampleLine.adjusted(0, 0, -kFontSampleOffset, 0), flags | Qt::AlignRight, kFontSample);
    } else {
        painter.drawText(origin, flags | Qt::AlignLeft, text);
        painter.setFont(sampleFont(text));
        painter.drawText(sampleLine.adjusted(kFontSampleOffset, 0, 0, 0), flags | Qt::AlignLeft, kFontSample);
    }
    painter.restore();
}
