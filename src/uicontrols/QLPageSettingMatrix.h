#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

// An image cell of the page-setting matrix: a selected background and a hover highlight
// behind its own image, drawn inset by 8.
class QLPageSettingButtonCell {
public:
    QLPageSettingButtonCell() = default;
    virtual ~QLPageSettingButtonCell() = default;

    // The skin pictures, loaded once; a missing one raises.
    static QImage backgroundImage();
    static QImage activeImage();
    static QImage mouseHoverBackgroundImage();

    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    bool state() const { return mState; }
    void setState(bool on) { mState = on; }
    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mIsInTrackingMode = tracking; }
    QImage cellImage() const { return mCellImage; }
    void setCellImage(const QImage& image) { mCellImage = image; }

    virtual void drawInteriorWithFrame(QPainter& painter, const QRectF& frame) const;

protected:
    // The cell's own image fitted into the rectangle.
    void drawCellImage(QPainter& painter, const QRectF& rect) const;

private:
    int mTag = 0;
    bool mState = false;
    bool mIsInTrackingMode = false;
    QImage mCellImage;
};

// The page-background variant: a one-point dark grey frame, its own selected and hover
// pictures, and the image over the whole frame.
class QLPageBackgroundImageButtonCell : public QLPageSettingButtonCell {
public:
    static QImage activeImage();
    static QImage mouseHoverBackgroundImage();
    static QImage mouseOverSelectedImage();

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame) const override;
};

// A radio matrix of image cells, rows by columns of one cell size. A click on a cell
// selects it alone and sends the action (clicked); a click while the matrix's window is
// not active only closes every floating window.
class QLPageSettingMatrix : public QWidget {
    Q_OBJECT
public:
    QLPageSettingMatrix(int rows, int columns, const QSizeF& cellSize, bool backgroundImageCells,
                        QWidget* parent = nullptr);

    int numberOfRows() const { return mRows; }
    int numberOfColumns() const { return mColumns; }
    QLPageSettingButtonCell& cellAt(int row, int column) const;
    QRectF cellFrame(int row, int column) const;

    // The selected cell's tag, or -1.
    int selectedTag() const;
    bool selectCellWithTag(int tag);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The cell under the point, or nullptr.
    QLPageSettingButtonCell* cellAtPoint(const QPointF& point) const;

    int mRows;
    int mColumns;
    QSizeF mCellSize;
    std::vector<std::unique_ptr<QLPageSettingButtonCell>> mCells;
};
