/*
 * Paints the rows of the view-mode and recent-documents lists, from the selection fill through the
 * state picture and key outline to the title or icon. The text cell serves both lists, and its
 * switched flag picks the pictures, colours and text layout. As in the primary cells, the flags
 * have to be set for the row before drawing.
 */
#include "hubmenu/QLHubMenuSecondaryCells.h"

#include "hubmenu/QLHubMenuResourceManager.h"
#include "platform/PreferredLanguage.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Loaded on first use and then kept, even when the result is null, so the load is not repeated.
const QImage& separatorImage()
{
    static const QImage image =
        QLHubMenuResourceManager::sharedManager().loadImageNamed(QStringLiteral("separatorImage"), QStringLiteral("tiff"));
    return image;
}

}  // namespace

// A null picture gives a brush that fills nothing; otherwise the picture repeats as a texture
// across the filled area.
QBrush secondaryListPattern()
{
    static const QImage image =
        QLHubMenuResourceManager::sharedManager().loadImageNamed(QStringLiteral("secondoryListbgnd"), QStringLiteral("tiff"));
    return image.isNull() ? QBrush(Qt::NoBrush) : QBrush(image);
}

QColor QLHubMenuSecondaryListTextCell::disabledTextColour()
{
    return QColor(0x9a, 0xa4, 0xb0);
}

void QLHubMenuSecondaryListTextCell::drawInteriorWithFrame(QPainter& painter, const QRectF& f, const QString&)
{
    QLHubMenuResourceManager& resources = QLHubMenuResourceManager::sharedManager();
    // Filled first, so that the state picture and title lie over the pattern.
    if (mIsRowSelected)
        painter.fillRect(f, secondaryListPattern());
    // In a switched row the separator picture wins over tracking, and a row with neither state
    // passes an empty image. A recent-documents row has a picture in both states and ignores the
    // separator flag here.
    if (mIsSwitched)
        skin::drawStretched(painter, f, mIsSeparator ? separatorImage()
                                        : isInTrackingMode() ? resources.SecondaryMenuTrackingImage()
                                                             : QImage());
    else
        skin::drawStretched(painter, f, isInTrackingMode() ? resources.recentDocsTrackingImage()
                                                           : resources.recentDocsBackgroundImage());
    const bool rightToLeft = platform::isArabicPreferredLanguage();
    // The points start and end on the side of the icon column: the left edge normally, the right
    // edge when right to left.
    if (isInTrackingModeOfKey()) {
        if (rightToLeft)
            drawKeyOutline(painter, QPolygonF({QPointF(f.x() + f.width(), f.y() + 2), QPointF(f.x() + 1, f.y() + 2),
                                               QPointF(f.x(), f.y() + f.height() - 2), QPointF(f.x() + f.width(), f.y() + f.height() - 2)}));
        else
            drawKeyOutline(painter, QPolygonF({QPointF(f.x() + 1, f.y() + 2), QPointF(f.x() + f.width(), f.y() + 2),
                                               QPointF(f.x() + f.width(), f.y() + f.height() - 2), QPointF(f.x(), f.y() + f.height() - 2)}));
    }
    // A separator has no title, so drawing ends after the background and outline.
    if (mIsSeparator)
        return;

    const QFont font = skin::labelFont();
    const QFontMetricsF metrics(font);
    const qreal offset = std::ceil((f.height() - metrics.height()) * 0.5);
    const Qt::Alignment alignment = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    QRectF textFrame(f.x(), f.y() + offset, f.width(), f.height() - offset);
    QString text = stringValue();
    QColor colour;
    if (mIsSwitched) {
        colour = isEnabled() ? QColor(Qt::black) : disabledTextColour();
    } else {
        colour = Qt::white;
        // The inset sits on the side where reading starts. In a frame 200 wide the name gets 188:
        // from x + 12 left to right, or from x, ending 12 short of the right edge, right to left.
        textFrame = QRectF(rightToLeft ? f.x() : f.x() + kRecentNameInset, f.y() + offset, f.width() - kRecentNameInset,
                           f.height() - offset);
        // Uses the width left after the inset, so a long name ends in an ellipsis inside its
        // frame.
        text = metrics.elidedText(text, Qt::ElideRight, textFrame.width());
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(textFrame, int(alignment) | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

void QLHubMenuSecondoryListIconCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString&)
{
    if (mIsRowSelected)
        painter.fillRect(frame, secondaryListPattern());
    skin::drawStretched(painter, frame, mIsSeparator ? separatorImage()
                                        : isInTrackingMode() ? QLHubMenuResourceManager::sharedManager().SecondaryMenuTrackingImage()
                                                             : QImage());
    // The bracket opens towards the title column, so that both cells' lines form one outline
    // around the row.
    if (isInTrackingModeOfKey())
        drawKeyOutline(painter, platform::isArabicPreferredLanguage() ? bracketOpenToTheLeft(frame) : bracketOpenToTheRight(frame));
    drawImage(painter, frame);
}

// Looks at no tracking, key or selection state.
void QLSeparatorCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString&)
{
    skin::drawStretched(painter, frame, separatorImage());
    drawImage(painter, frame);
}
