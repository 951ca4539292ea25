/*
 * Lays strings out as tiles in rows, marks the one under the mouse and turns a press and move into
 * a drag of its string. Setting the items measures and places the tiles; mouse moves then search
 * those rectangles for the active index, which painting and dragging read. The base class runs
 * this flow from a variant's numbers, while the derived views supply the pasteboard data, the drag
 * image and its hot spot. Strings and rectangles share one index, so they must be replaced
 * together.
 */
#include "teaching/QLTileView.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLDrawingUtilities.h"
#include "platform/gui/Pasteboard.h"
#include "teaching/QLBankShape.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetricsF>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {

const QString kTileFont = QStringLiteral("Arial");

QLTileView::DragRunner& dragRunner()
{
    static QLTileView::DragRunner runner;
    return runner;
}

// A colour with alpha 0 counts as none and comes back invalid, which lets the caller fall back to
// another one.
QColor colourOrNone(const std::optional<platform::Color>& colour)
{
    return colour && colour->alpha() != 0.0f ? colour->toQColor() : QColor();
}

QFont fontOfPixelSize(QFont font, int size)
{
    font.setPixelSize(size);
    return font;
}

}  // namespace

QLTileView::QLTileView(const QLTileVariant& variant, QWidget* parent)
    : QWidget(parent), mVariant(variant), mMetrics(textFont())
{
    // Without tracking, moves arrive only while a button is down and hovering would mark nothing.
    setMouseTracking(true);
    resize(width(), 20);
}

QRectF QLTileView::activeRectForItemRect(const QRectF& rect)
{
    return rect.adjusted(-kHoverMargin, -kHoverMargin, kHoverMargin, kHoverMargin);
}

QFont QLTileView::textFont()
{
    return fontOfPixelSize(QApplication::font(), 19);
}

QSizeF QLTileView::sizeOf(const QString& text)
{
    // Cached sizes stay valid because mMetrics keeps the font it was given at construction.
    auto found = mSizes.constFind(text);
    if (found != mSizes.constEnd())
        return *found;
    ++mMeasureCount;
    const QSizeF size = mMetrics.size(Qt::TextSingleLine, text);
    mSizes.insert(text, size);
    return size;
}

void QLTileView::setItems(const QStringList& items)
{
    mItems = items;
    layOut(width(), mVariant.wrapMargin);
    const QWidget* enclosing = parentWidget();
    // The first pass uses the full width. If its last row starts below the parent's height, the
    // tiles are placed again with the scroller's width taken off and the left inset as wrap
    // margin, 6 for the bank tiles instead of 0.
    if (mVariant.secondPass && enclosing != nullptr && !mItemAreas.isEmpty()
        && mItemAreas.last().y() > enclosing->height())
        layOut(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), mVariant.inset.x());
    computeAndSetFrame();
    // The old index may now stand for another string or for none; the next mouse move finds the
    // tile again.
    mActiveIndex = -1;
    update();
}

void QLTileView::layOut(double width, double wrapMargin)
{
    mItemAreas.clear();
    mItemAreas.reserve(mItems.size());
    const double x0 = mVariant.inset.x();
    double x = x0;
    double y = mVariant.inset.y();
    for (const QString& text : std::as_const(mItems)) {
        const QSizeF size = sizeOf(text);
        // With a left inset of 6, no wrap margin and a width of 100, a first tile 40 wide ends at
        // 46 and the next would start at 66; 66 + 40 passes 100, so it goes back to 6 on a new
        // row.
        if (x + size.width() + wrapMargin > width) {
            y += size.height() + mVariant.rowGap;
            x = x0;
        }
        mItemAreas.append(QRectF(QPointF(x, y), size));
        x += size.width() + kTileGap;
    }
}

void QLTileView::computeAndSetFrame()
{
    QRectF all;
    for (const QRectF& area : std::as_const(mItemAreas))
        all = all.united(area);
    // The united height runs from the top of the first row to the bottom of the last, without the
    // inset. Tiles from 10 to 69 give 59, and the 20 makes 79: the inset of 10 above and 10 more
    // below. Without tiles the height is 20.
    resize(width(), int(std::ceil(all.height())) + 20);
}

void QLTileView::setActiveIndex(int index)
{
    if (index == mActiveIndex)
        return;
    // Both tiles need a repaint, the old one to lose its fill and the new one to gain it; an index
    // of -1 is skipped by repaintTile.
    repaintTile(mActiveIndex);
    mActiveIndex = index;
    repaintTile(mActiveIndex);
    if (mVariant.pointingHand) {
        if (index >= 0)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
}

void QLTileView::repaintTile(int index)
{
    if (index < 0 || index >= mItemAreas.size())
        return;
    ++mHoverRepaintCount;
    // toAlignedRect rounds outwards, so fractional edges of the fill are repainted too.
    update(activeRectForItemRect(mItemAreas[index]).toAlignedRect());
}

int QLTileView::tileAt(QPointF point) const
{
    // The margins of two neighbours take 10 of the gap between them, which is 20 across and at
    // least 15 down, so the first hit is enough. Raising kHoverMargin past half a gap would make
    // the order of the tiles decide.
    for (qsizetype i = 0; i < mItemAreas.size(); ++i)
        if (activeRectForItemRect(mItemAreas[i]).contains(point))
            return int(i);
    return -1;
}

QLTileView::Drag QLTileView::dragOfActiveTile(QPointF pointer) const
{
    Drag drag;
    if (mActiveIndex < 0 || mActiveIndex >= mItems.size() || mActiveIndex >= mItemAreas.size())
        return drag;
    const QString& text = mItems[mActiveIndex];
    drag.pasteboard = std::make_unique<platform::Pasteboard>();
    writeDrag(*drag.pasteboard, text);
    drag.image = dragImage(text);
    drag.hotSpot = dragHotSpot(pointer, mItemAreas[mActiveIndex], drag.image);
    return drag;
}

QImage QLTileView::textImage(const QString& text, const QFont& font, const QColor& colour)
{
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    // The 10 leaves 5 on each side, and the text starts at 5, 5. The image thus matches the hover
    // rectangle of a tile in the same font, which the symbol tiles' hot spot relies on.
    QImage image(QSizeF(size.width() + 10, size.height() + 10).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(5, 5, size.width() + 5, size.height() + 5), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

void QLTileView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRectF dirty = event->rect();
    // The fill goes first so that the words lie over it.
    if (mVariant.hoverFill.isValid() && mActiveIndex >= 0 && mActiveIndex < mItemAreas.size())
        painter.fillRect(activeRectForItemRect(mItemAreas[mActiveIndex]), mVariant.hoverFill);
    painter.setPen(Qt::white);
    // Truncating cells draw at 18 although the tiles were measured at 19.
    const QFont font = mVariant.truncatingCells ? fontOfPixelSize(QApplication::font(), 18) : textFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Cells as wide as the word, or as the view when the word is wider.
    const double widest = width();
    for (qsizetype i = 0; i < mItemAreas.size() && i < mItems.size(); ++i) {
        QRectF tile = mItemAreas[i];
        if (!tile.intersects(dirty))
            continue;
        if (!mVariant.truncatingCells) {
            painter.drawText(tile, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, mItems[i]);
            continue;
        }
        // In a view 200 wide a word of 120 gets a cell of 125; one of 195 passes the limit of 190
        // and gets 205, and longer text is cut with an ellipsis.
        tile.setWidth(tile.width() <= widest - 10 ? tile.width() + 5 : widest + 5);
        painter.drawText(tile, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         metrics.elidedText(mItems[i], Qt::ElideRight, tile.width()));
    }
}

void QLTileView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // A drag waits until the pointer has moved the platform's start distance, so a slightly shaky
    // click stays a click.
    if (mPressed && (event->buttons() & Qt::LeftButton)
        && (point - mPressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, so that later moves of the same press don't start a second
        // one.
        mPressed = false;
        // The press point, not the present one, sets the hot spot, so the image is held where the
        // tile was grasped.
        Drag drag = dragOfActiveTile(mPressPoint);
        std::unique_ptr<QDrag> running = drag.pasteboard ? drag.pasteboard->drag(this, drag.image, drag.hotSpot) : nullptr;
        if (running == nullptr)
            return;
        mDragging = true;
        // exec leaves the QDrag for Qt to delete, so ownership is released first. A runner only
        // borrows it, and it is deleted when this method returns. mDragging spans the call, which
        // for exec lasts until the drop or cancel.
        if (dragRunner())
            dragRunner()(*running);
        else
            running.release()->exec(Qt::CopyAction);
        mDragging = false;
        return;
    }
    setActiveIndex(tileAt(point));
}

void QLTileView::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

void QLTileView::mousePressEvent(QMouseEvent* event)
{
    // A press of another button clears the flag. No release is handled here; the test of buttons()
    // in mouseMoveEvent keeps a press already let go from starting a drag.
    mPressed = event->button() == Qt::LeftButton;
    mPressPoint = event->position();
}

void QLTileView::leaveEvent(QEvent*)
{
    setActiveIndex(-1);
}

namespace {

// The values follow the field order of QLTileVariant. Of these variants only the bank tiles ask
// for the second layout pass, and only the wallet has no hover fill and draws through truncating
// cells.
const QLTileVariant kBankTiles{QPointF(6, 10), 0, 15, true, QColor::fromRgbF(0, 0.43f, 0.79f), true, false};
const QLTileVariant kSymbolTiles{QPointF(12, 10), 12, 15, false, QColor(0, 0, 0), false, false};
const QLTileVariant kWalletTiles{QPointF(10, 10), 0, 30, false, QColor(), true, true};

}  // namespace

QLBankView::QLBankView(QWidget* parent)
    : QLTileView(kBankTiles, parent), mCardBackgroundPath(QStringLiteral(":/Quillora/PlaceValueCardBackground.svg"))
{
}

void QLBankView::writeDrag(platform::Pasteboard& pasteboard, const QString& text) const
{
    pasteboard.declareTypes({QLDragPropertyLists::kBankBoardType});
    pasteboard.setData(QLDragPropertyLists::bankCardData({mBankType, mBankSubtype, text}),
                       QLDragPropertyLists::kBankBoardType);
}

QImage QLBankView::imageForStringData(const QString& text) const
{
    const QLCanvasDocument* lesson = currentDocument();
    const double zoom = lesson != nullptr ? lesson->canvasZoomScale() : 1.0;
    const QSizeF card = QLBankShape::defaultSizeForString(text);
    // The font size is found in card units, apart from the zoom; the painter's scale brings the
    // text to the zoomed size later.
    const int fontSize = int(QLDrawingUtilities::fontSizeForHeight(QSizeF(1, 133), text, kTileFont));
    const QSize size(int(std::lround(card.width() * zoom)), int(std::lround(card.height() * zoom)));
    // A very small zoom can round a side to 0, and no painter could work on such an image; the
    // result is then null.
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF fit = QLDrawingUtilities::aspectFitRect(card, QRectF(QPointF(0, 0), QSizeF(size)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is drawn before the painter is scaled, because fit is already in image
    // pixels. An unreadable picture is left out and the text is still drawn.
    if (!mCardBackgroundPath.isEmpty()) {
        QImageReader reader(mCardBackgroundPath);
        reader.setScaledSize(fit.size().toSize());
        const QImage background = reader.read();
        if (!background.isNull())
            painter.drawImage(fit, background);
    }
    const double xScale = fit.width() / card.width();
    const double yScale = fit.height() / card.height();
    painter.scale(xScale, yScale);
    QFont font(kTileFont);
    font.setPixelSize(std::max(1, fontSize));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The rectangle is given in card units, so the margins around the fit, which are in pixels,
    // are divided by the scale: 10 pixels at a scale of 2 become 5.
    painter.drawText(QRectF((size.width() - fit.width()) / 2 / xScale, (size.height() - fit.height()) / 2 / yScale,
                            card.width(), card.height()),
                     Qt::AlignCenter, text);
    return image;
}

QLSymbolBankView::QLSymbolBankView(QWidget* parent) : QLTileView(kSymbolTiles, parent) {}

QColor QLSymbolBankView::dragTextColor() const
{
    const QLCanvasDocument* lesson = currentDocument();
    if (lesson == nullptr)
        return Qt::black;
    QColor colour = colourOrNone(lesson->textFillColor());
    if (!colour.isValid())
        colour = colourOrNone(lesson->previousTextFillColor());
    return colour.isValid() ? colour : QColor(Qt::black);
}

void QLSymbolBankView::writeDrag(platform::Pasteboard& pasteboard, const QString& text) const
{
    pasteboard.declareTypes({QLDragPropertyLists::kSymbolBankDataType});
    pasteboard.setData(text.toUtf8(), QLDragPropertyLists::kSymbolBankDataType);
}

QImage QLSymbolBankView::dragImage(const QString& text) const
{
    return textImage(text, textFont(), dragTextColor());
}

QPoint QLSymbolBankView::dragHotSpot(QPointF pointer, const QRectF& tile, const QImage&) const
{
    // The image stands over the tile grown by its margin.
    return (pointer - activeRectForItemRect(tile).topLeft()).toPoint();
}

QLWordWalletView::QLWordWalletView(QWidget* parent) : QLTileView(kWalletTiles, parent) {}

QFont QLWordWalletView::dragFont()
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(20);
    return font;
}

QColor QLWordWalletView::dragTextColor() const
{
    const QLCanvasDocument* lesson = currentDocument();
    // Unlike the symbol tiles, a fill colour with alpha 0 is used as it stands; black comes in
    // only when there is no colour.
    const std::optional<platform::Color> colour = lesson != nullptr ? lesson->textFillColor() : std::nullopt;
    return colour ? colour->toQColor() : QColor(Qt::black);
}

void QLWordWalletView::writeDrag(platform::Pasteboard& pasteboard, const QString& text) const
{
    pasteboard.declareTypes({platform::kPasteboardTypeString});
    pasteboard.setData(text.toUtf8(), platform::kPasteboardTypeString);
}

QImage QLWordWalletView::dragImage(const QString& text) const
{
    return textImage(text, dragFont(), dragTextColor());
}

QPoint QLWordWalletView::dragHotSpot(QPointF, const QRectF&, const QImage& image) const
{
    // The pointer holds the word at the left edge, halfway down.
    return QPoint(0, image.height() / 2);
}
