// The three tile views: layout, hover and drag images.

#include "canvas/QLCanvasDocument.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLTileView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>

#include <functional>
#include <memory>

namespace {

struct ZoomedLesson : QLCanvasDocument {
    double zoom = 1.0;
    void updateChangeCount(int) override {}
    double canvasZoomScale() const override { return zoom; }
};

// What sets one view apart: where the first tile stands, the room a tile needs to its right to
// stay in the row, the space between rows, and the look under the pointer. An invalid hoverFill
// means that hovering paints no fill.
struct Variant {
    const char* name;
    std::function<QLTileView*(QWidget*)> make;
    QPointF inset;
    double wrapMargin;
    double rowGap;
    QColor hoverFill;
    bool pointingHand;
};

// Tests pick variants by index, 0 for the bank and 2 for the wallet, so the order of the rows
// matters.
const Variant kVariants[] = {
    {"bank", [](QWidget* parent) { return new QLBankView(parent); }, QPointF(6, 10), 0, 15,
     QColor::fromRgbF(0, 0.43f, 0.79f), true},
    {"symbol", [](QWidget* parent) { return new QLSymbolBankView(parent); }, QPointF(12, 10), 12, 15, QColor(Qt::black),
     false},
    {"wallet", [](QWidget* parent) { return new QLWordWalletView(parent); }, QPointF(10, 10), 0, 30, QColor(), true},
};

QSizeF tileSize(const QString& text)
{
    // Measures with the tile views' own font, so the expected positions hold for whatever font the
    // machine has.
    return QFontMetricsF(QLTileView::textFont()).size(Qt::TextSingleLine, text);
}

// A tall enclosing view, so that no second pass happens.
struct Tiles {
    // Owns the view as its parent and must be declared first, since the view is made with it.
    QWidget enclosing;
    QLTileView* view;
    explicit Tiles(const Variant& variant, double width) : view(variant.make(&enclosing))
    {
        enclosing.resize(2000, 5000);
        view->resize(int(std::ceil(width)), 20);
    }
};

void move(QWidget* view, QPointF at)
{
    QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// A tile stays in the row if its left edge, its width and the wrap margin fit into the view. If
// not, it goes down one row, even when it is the first.
TEST(TileViews, LayOutInRowsByTheirVariant)
{
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        const QSizeF word = tileSize(QStringLiteral("word"));
        {
            Tiles empty(v, 300);
            empty.view->setItems({});
            EXPECT_TRUE(empty.view->itemAreas().isEmpty());
            EXPECT_EQ(empty.view->height(), 20);
        }
        // Exactly as wide as the first tile needs: it stands on the first row.
        const double fits = std::ceil(v.inset.x() + word.width() + v.wrapMargin);
        Tiles exact(v, fits);
        exact.view->setItems({QStringLiteral("word"), QStringLiteral("word")});
        ASSERT_EQ(exact.view->itemAreas().size(), 2);
        EXPECT_EQ(exact.view->itemAreas()[0].topLeft(), v.inset);
        EXPECT_EQ(exact.view->itemAreas()[1].topLeft(), v.inset + QPointF(0, word.height() + v.rowGap));
        // Two tile heights and one gap, plus the inset of 10 above and 10 below: with tiles 15
        // high and a gap of 15 that makes 65.
        EXPECT_EQ(exact.view->height(), int(std::ceil(2 * word.height() + v.rowGap)) + 20);
        // One point narrower: even the first tile goes down a row and stands alone there.
        Tiles narrow(v, fits - 1);
        narrow.view->setItems({QStringLiteral("word")});
        EXPECT_EQ(narrow.view->itemAreas()[0].topLeft(), v.inset + QPointF(0, word.height() + v.rowGap));
        // Tiles of a row stand 20 apart.
        Tiles wide(v, 1000);
        wide.view->setItems({QStringLiteral("word"), QStringLiteral("word")});
        EXPECT_EQ(wide.view->itemAreas()[1].topLeft(), v.inset + QPointF(word.width() + 20, 0));
    }
}

// The long text does not fit behind a, so it drops to a row of its own at the bank's left inset of
// 6; b finds no room behind it and drops again.
TEST(TileViews, ATileWiderThanTheRowStandsAlone)
{
    Tiles tiles(kVariants[0], 200);
    const QString longest = QStringLiteral("a string far wider than the row");
    tiles.view->setItems({QStringLiteral("a"), longest, QStringLiteral("b")});
    const QList<QRectF>& areas = tiles.view->itemAreas();
    EXPECT_LT(areas[0].y(), areas[1].y());
    EXPECT_LT(areas[1].y(), areas[2].y());
    EXPECT_EQ(areas[1].x(), 6);
}

// Forty tiles at five to a row make eight rows. The row gaps of 15 alone put the last row lower
// than 115, below an enclosing view 100 high, so the bank view lays out again with less width and
// the fifth tile leaves the first row. With 5000 points of height the first pass stands.
TEST(TileViews, TheBankViewLaysOutAgainNarrowerOnlyWhenItsLastRowStartsBelowTheEnclosingView)
{
    const QSizeF tile = tileSize(QStringLiteral("88"));
    constexpr int kPerRow = 5;
    // Five tiles reach the right edge exactly.
    const double width = 6 + kPerRow * tile.width() + (kPerRow - 1) * 20;
    const QStringList items(40, QStringLiteral("88"));
    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits);
        QWidget enclosing;
        enclosing.resize(int(width), fits ? 5000 : 100);
        auto* view = new QLBankView(&enclosing);
        view->resize(int(std::ceil(width)), 20);
        view->setItems(items);
        EXPECT_EQ(view->itemAreas()[kPerRow - 1].y() == 10, fits);
        // Forty equal strings need one measurement, and a second pass reuses it.
        EXPECT_EQ(view->measureCount(), 1);
    }
}

// Setting the same words still drops the hover, as an index may mean another tile in a new list.
// Sizes are kept by string, so three words stay at three measurements when their order changes.
TEST(TileViews, SettingItemsAgainClearsTheHoverAndMeasuresNothingAgain)
{
    Tiles tiles(kVariants[2], 600);
    const QStringList words{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    tiles.view->setItems(words);
    tiles.view->setActiveIndex(1);
    tiles.view->setItems(words);
    EXPECT_EQ(tiles.view->activeIndex(), -1);
    tiles.view->setItems({words[2], words[0], words[1]});
    EXPECT_EQ(tiles.view->measureCount(), 3);
}

TEST(TileViews, TheActiveRectangleGrowsByFiveOnEverySide)
{
    // Left and top move out by 5 and both lengths gain 10, so x goes from 10 to 5 and the width
    // from 30 to 40.
    EXPECT_EQ(QLTileView::activeRectForItemRect(QRectF(10, 20, 30, 40)), QRectF(5, 15, 40, 50));
}

TEST(TileViews, FiveThousandItemsAreEachMeasuredOnce)
{
    QStringList items;
    for (int i = 0; i < 5000; ++i)
        items.append(QString::number(i));
    Tiles tiles(kVariants[0], 600);
    // Far too low for 5000 tiles, so the bank view goes through its second pass too and still must
    // not measure again.
    tiles.enclosing.resize(600, 300);
    tiles.view->setItems(items);
    EXPECT_EQ(tiles.view->itemAreas().size(), 5000);
    EXPECT_EQ(tiles.view->measureCount(), 5000);
}

TEST(TileViews, HoverFillsTheTileUntilThePointerLeavesAndTheHandShowsOnBankAndWalletTiles)
{
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        Tiles tiles(v, 400);
        tiles.view->setItems({QStringLiteral("ab"), QStringLiteral("cd")});
        const QRectF first = tiles.view->itemAreas()[0];
        const QRectF second = tiles.view->itemAreas()[1];
        // In the margin of the grown rectangle, clear of the text.
        const QPoint margin = QPointF(first.left() - 3, first.center().y()).toPoint();
        // Taken before any hover. The wallet has no fill, so its hovered pixel has to equal this
        // one, and the pixel of all three views must return to it when the pointer leaves.
        const QColor before = tiles.view->grab().toImage().pixelColor(margin);

        move(tiles.view, first.center());
        EXPECT_EQ(tiles.view->activeIndex(), 0);
        const QColor hovered = tiles.view->grab().toImage().pixelColor(margin);
        EXPECT_EQ(hovered.rgb(), v.hoverFill.isValid() ? v.hoverFill.rgb() : before.rgb());
        EXPECT_EQ(tiles.view->cursor().shape(), v.pointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);

        // Moving to the next tile repaints the old and the new one only.
        const int repaints = tiles.view->hoverRepaintCount();
        move(tiles.view, second.center());
        EXPECT_EQ(tiles.view->activeIndex(), 1);
        EXPECT_EQ(tiles.view->hoverRepaintCount(), repaints + 2);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tiles.view, &leave);
        EXPECT_EQ(tiles.view->activeIndex(), -1);
        EXPECT_EQ(tiles.view->grab().toImage().pixelColor(margin).rgb(), before.rgb());
        EXPECT_EQ(tiles.view->cursor().shape(), Qt::ArrowCursor);
    }
}

// The point is the same in all three calls, so the active index alone decides. Emptying the list
// clears that index, and with it the drag.
TEST(TileViews, ADragStartsOnlyFromAHoveredTile)
{
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        Tiles tiles(v, 400);
        tiles.view->setItems({QStringLiteral("ab")});
        EXPECT_EQ(tiles.view->dragOfActiveTile(QPointF(1, 1)).pasteboard, nullptr);
        tiles.view->setActiveIndex(0);
        EXPECT_NE(tiles.view->dragOfActiveTile(QPointF(1, 1)).pasteboard, nullptr);
        tiles.view->setItems({});
        EXPECT_EQ(tiles.view->dragOfActiveTile(QPointF(1, 1)).pasteboard, nullptr);
    }
}

// Without a lesson the card is drawn at scale 1. With one, the size is multiplied by the zoom
// before rounding: a card 50.3 wide gives 101 at zoom 2, not 100.
TEST(BankDragImage, TheCardAtTheLessonsZoomOverItsBackground)
{
    const QString text = QStringLiteral("ch");
    const QSizeF card = QLBankShape::defaultSizeForString(text);
    QLBankView view;
    const QImage alone = view.imageForStringData(text);
    EXPECT_EQ(alone.size(), card.toSize());
    ZoomedLesson lesson;
    lesson.zoom = 2.0;
    view.setCurrentDocument(&lesson);
    const QImage zoomed = view.imageForStringData(text);
    EXPECT_EQ(zoomed.size(), QSize(qRound(card.width() * 2), qRound(card.height() * 2)));

    // A corner of the card, away from the text: the background's blue, or clear without it.
    const QPoint corner(zoomed.width() / 8, zoomed.height() / 10);
    EXPECT_GT(zoomed.pixelColor(corner).blue(), 150);
    EXPECT_EQ(zoomed.pixelColor(corner).alpha(), 255);
    view.setCardBackgroundPath(QString());
    const QImage textOnly = view.imageForStringData(text);
    EXPECT_EQ(textOnly.pixelColor(corner).alpha(), 0);
    // Text edges blend with the clear ground, so the search wants a single pixel of pure, opaque
    // white and stops at the first.
    bool drawn = false;
    for (int y = 0; y < textOnly.height() && !drawn; ++y)
        for (int x = 0; x < textOnly.width() && !drawn; ++x)
            drawn = textOnly.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(drawn);
}

TEST(TextDragImages, SymbolsAndWalletWordsInTheLessonsTextColour)
{
    // Lets the test change both colours after the views have been given the lesson; a change must
    // show without another setCurrentDocument call.
    struct ColouredLesson : ZoomedLesson {
        std::optional<platform::Color> fill, previous;
        std::optional<platform::Color> textFillColor() const override { return fill; }
        std::optional<platform::Color> previousTextFillColor() const override { return previous; }
    } lesson;
    QLSymbolBankView symbols;
    QLWordWalletView wallet;
    EXPECT_EQ(symbols.dragTextColor(), QColor(Qt::black));
    EXPECT_EQ(wallet.dragTextColor(), QColor(Qt::black));
    symbols.setCurrentDocument(&lesson);
    wallet.setCurrentDocument(&lesson);
    // Red with alpha 0 counts as no fill, so the previous colour, blue, is used; once the fill is
    // opaque green, it wins.
    lesson.fill = platform::Color(1, 0, 0, 0);
    lesson.previous = platform::Color(0, 0, 1, 1);
    EXPECT_EQ(symbols.dragTextColor(), QColor(Qt::blue));
    lesson.fill = platform::Color(0, 1, 0, 1);
    EXPECT_EQ(symbols.dragTextColor(), QColor(Qt::green));
    EXPECT_EQ(wallet.dragTextColor(), QColor(Qt::green));
    EXPECT_EQ(QLWordWalletView::dragFont().family(), QStringLiteral("Helvetica"));
    EXPECT_EQ(QLWordWalletView::dragFont().pixelSize(), 20);

    wallet.resize(400, 20);
    wallet.setItems({QStringLiteral("word")});
    wallet.setActiveIndex(0);
    const QLTileView::Drag drag = wallet.dragOfActiveTile(QPointF(20, 20));
    const QSizeF text = QFontMetricsF(QLWordWalletView::dragFont()).size(Qt::TextSingleLine, QStringLiteral("word"));
    // The image is 10 points larger than the text each way, and the pointer holds it at the middle
    // of its left edge.
    EXPECT_EQ(drag.image.size(), QSizeF(text.width() + 10, text.height() + 10).toSize());
    EXPECT_EQ(drag.hotSpot, QPoint(0, drag.image.height() / 2));
}

}  // namespace
