#pragma once

#include <QAbstractScrollArea>
#include <QList>

class QLDragResponderView;
class QLSidePanelController;
class QLThumbnailItemView;

// The column of the side panel. Only the rows in sight have item views: a few are kept
// and given the items of the rows that scroll into view.
class QLSidePanelView : public QAbstractScrollArea {
public:
    static constexpr int kRowHeight = 170;
    static constexpr int kStripHeight = 24;

    explicit QLSidePanelView(QLSidePanelController& controller);

    // The item views, in the order of the rows they show.
    const QList<QLThumbnailItemView*>& rowViews() const { return mRows; }
    QLDragResponderView* topStrip() const { return mTopStrip; }
    QLDragResponderView* bottomStrip() const { return mBottomStrip; }
    // Shows the controller's items at the scroll position.
    void reload();
    // Scrolls so that the row is in sight.
    void scrollToRow(int row);
    void scrollBy(int dy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutRows();

    QLSidePanelController& mController;
    QList<QLThumbnailItemView*> mRows;
    QLDragResponderView* mTopStrip = nullptr;
    QLDragResponderView* mBottomStrip = nullptr;
};
