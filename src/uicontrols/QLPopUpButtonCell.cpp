/*
 * Paints the closed pop-up button in layers: a ring when it has the focus, the three-part field, a
 * green bar for line widths, then the text. The bar takes the left third and pushes the text's
 * left edge past it. The cell keeps just the string; the caller passes the rest in State at each
 * draw.
 */
#include "uicontrols/QLPopUpButtonCell.h"

#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal kTextInset = 10;
constexpr qreal kRightToLeftShift = 15;
constexpr qreal kTextWidthLoss = 40;

const skin::ThreePartImages& fieldImages()
{
    // Loaded at the first draw and kept, since a function-local static is initialised once.
    static const skin::ThreePartImages images = skin::loadThreePartImages("LeftPart", "MiddlePart", "RightPart");
    return images;
}

}  // namespace

void QLPopUpButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const State& state) const
{
    if (state.focused)
        skin::drawFocusRing(painter, frame);
    skin::drawThreePartImage(painter, frame, fieldImages());

    QRectF textFrame = frame;
    if (state.lineWidths) {
        const qreal slice = std::ceil(frame.width() / 3);
        textFrame.setLeft(frame.left() + slice);
        const int value = mCellString.toInt();
        // A value above the frame height is cut to 2 less than it: in a frame 22 high, 30 gives a
        // bar of 20, while 22 stays 22.
        const qreal height = value > int(frame.height()) ? frame.height() - 2 : value;
        const qreal x = frame.x() + kTextInset + (state.rightToLeft ? kRightToLeftShift : 0);
        const QRectF sample(x, frame.y() + std::ceil((frame.height() - height) / 2), slice - kTextInset, height);
        painter.fillRect(sample, colorWithIntegralRed(0, 102, 0, 1.0).toQColor());
    }
    if (mCellString.isNull())
        return;

    painter.save();
    painter.setFont(skin::labelFont());
    painter.setPen(state.enabled ? QColor(Qt::black) : QColor(Qt::gray));
    const QFontMetricsF metrics(painter.font());
    // The width stops at 0, as a frame narrower than 40 would otherwise give a negative one.
    const QRectF text(textFrame.x() + kTextInset + (state.rightToLeft ? kRightToLeftShift : 0),
                      textFrame.y() + (textFrame.height() - metrics.height()) / 2,
                      std::max<qreal>(0, textFrame.width() - kTextWidthLoss), metrics.height());
    const QString shown = metrics.elidedText(mCellString, state.rightToLeft ? Qt::ElideLeft : Qt::ElideRight, text.width());
    painter.drawText(text, (state.rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown);
    painter.restore();
}
