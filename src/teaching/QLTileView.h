#pragma once

#include "platform/gui/Pasteboard.h"

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QDrag;

class QLCanvasDocument;

// How a tile view lays out, marks and draws its tiles.
struct QLTileVariant {
    QPointF inset;
    // A tile goes to a new row when x + width + wrapMargin passes the width.
    double wrapMargin;
    double rowGap;
    // A second layout narrower by the scroller when the last row starts below the
    // enclosing view's height.
    bool secondPass;
    // The hovered tile's fill; none when invalid.
    QColor hoverFill;
    bool pointingHand;
    // Words drawn by truncating cells (the word wallet) rather than whole.
    bool truncatingCells;
};

// Strings laid out as tiles in rows, the tile under the mouse marked; dragging a tile
// carries its string. Each string is measured once in the view's life. The layout
// follows the width at the time the items are set.
class QLTileView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kTileGap = 20.0;
    static constexpr double kHoverMargin = 5.0;

    void setItems(const QStringList& items);
    const QStringList& items() const { return mItems; }
    const QList<QRectF>& itemAreas() const { return mItemAreas; }
    QLCanvasDocument* currentDocument() const { return mCurrentDocument; }
    // Not owned: whoever closes the lesson clears it.
    void setCurrentDocument(QLCanvasDocument* document) { mCurrentDocument = document; }

    // The hover rectangle of a tile: grown by 5 on every side.
    static QRectF activeRectForItemRect(const QRectF& rect);
    // The tiles are measured in the system font of 19 in white.
    static QFont textFont();

    int activeIndex() const { return mActiveIndex; }
    void setActiveIndex(int index);

    // The drag of the hovered tile: its pasteboard and image, and the image's point under
    // the pointer. Null pasteboard when no tile is hovered.
    struct Drag {
        std::unique_ptr<platform::Pasteboard> pasteboard;
        QImage image;
        QPoint hotSpot;
    };
    Drag dragOfActiveTile(QPointF pointer) const;

    // True while a drag of this view's tile runs.
    bool isDragging() const { return mDragging; }
    // What runs a drag that the mouse starts: QDrag::exec at first; empty puts that back.
    using DragRunner = std::function<void(QDrag&)>;
    static void setDragRunner(DragRunner runner);

    // How many strings were measured, and tiles repainted for hovering.
    int measureCount() const { return mMeasureCount; }
    int hoverRepaintCount() const { return mHoverRepaintCount; }

protected:
    QLTileView(const QLTileVariant& variant, QWidget* parent);

    virtual void writeDrag(platform::Pasteboard& pasteboard, const QString& text) const = 0;
    virtual QImage dragImage(const QString& text) const = 0;
    virtual QPoint dragHotSpot(QPointF pointer, const QRectF& tile, const QImage& image) const = 0;

    // The text as an image grown by 5 on every side, no background.
    static QImage textImage(const QString& text, const QFont& font, const QColor& colour);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSizeF sizeOf(const QString& text);
    void layOut(double width, double wrapMargin);
    void computeAndSetFrame();
    int tileAt(QPointF point) const;
    void repaintTile(int index);

    QLTileVariant mVariant;
    QStringList mItems;
    QList<QRectF> mItemAreas;
    QFontMetricsF mMetrics;
    QHash<QString, QSizeF> mSizes;
    int mActiveIndex = -1;
    QLCanvasDocument* mCurrentDocument = nullptr;
    QPointF mPressPoint;
    bool mPressed = false;
    bool mDragging = false;
    int mMeasureCount = 0;
    int mHoverRepaintCount = 0;
};

// The word-builder and place-value tiles; a drag carries a "BankBoard" card.
class QLBankView : public QLTileView {
    Q_OBJECT
public:
    explicit QLBankView(QWidget* parent = nullptr);

    // 1 word-builder card, 2 place-value card; 0 unset.
    int bankType() const { return mBankType; }
    void setBankType(int type) { mBankType = type; }
    // 1 beginning, 2 middle, 3 ending, 4 letter; 0 none.
    int bankSubtype() const { return mBankSubtype; }
    void setBankSubtype(int subtype) { mBankSubtype = subtype; }

    // The card as it will appear on the page at the lesson's zoom (1 without a lesson),
    // over the card background when there is one.
    QImage imageForStringData(const QString& text) const;
    // The picture under the text, ":/Quillora/PlaceValueCardBackground.svg" at first;
    // none when empty or unreadable.
    void setCardBackgroundPath(const QString& path) { mCardBackgroundPath = path; }

protected:
    void writeDrag(platform::Pasteboard& pasteboard, const QString& text) const override;
    QImage dragImage(const QString& text) const override { return imageForStringData(text); }
    QPoint dragHotSpot(QPointF, const QRectF&, const QImage&) const override { return QPoint(0, 0); }

private:
    int mBankType = 0;
    int mBankSubtype = 0;
    QString mCardBackgroundPath;
};

// The symbol tiles; a drag carries the symbol as "SymbolBankData".
class QLSymbolBankView : public QLTileView {
    Q_OBJECT
public:
    explicit QLSymbolBankView(QWidget* parent = nullptr);
    // The drag text's colour: the lesson's text fill colour, else its previous one, else black.
    QColor dragTextColor() const;

protected:
    void writeDrag(platform::Pasteboard& pasteboard, const QString& text) const override;
    QImage dragImage(const QString& text) const override;
    QPoint dragHotSpot(QPointF pointer, const QRectF& tile, const QImage& image) const override;
};

// The word wallet's tiles; a drag carries the word as plain text.
class QLWordWalletView : public QLTileView {
    Q_OBJECT
public:
    explicit QLWordWalletView(QWidget* parent = nullptr);
    // Helvetica 20 in the lesson's text fill colour (black without one).
    QColor dragTextColor() const;
    static QFont dragFont();

protected:
    void writeDrag(platform::Pasteboard& pasteboard, const QString& text) const override;
    QImage dragImage(const QString& text) const override;
    QPoint dragHotSpot(QPointF pointer, const QRectF& tile, const QImage& image) const override;
};
