#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QLDragResponderView;
class QLStoryBoardViewController;
class QLThumbnailItemView;

// The storyboard's widgets over the whole canvas area: its background picture, the grid of
// eight item views (kept for the view's life and given new items), the buttons to the
// previous and next group and the auto-scroll strips at both sides. Clicks on the
// background go no further.
class QLStoryBoardView : public QWidget {
public:
    static constexpr const char* kBackgroundImage = "StoryBoardBackground";
    static constexpr int kStripWidth = 40;

    explicit QLStoryBoardView(QLStoryBoardViewController& controller);

    const QList<QLThumbnailItemView*>& itemViews() const { return mItemViews; }
    QAbstractButton* previousButton() const { return mPrevious; }
    QAbstractButton* nextButton() const { return mNext; }
    QLDragResponderView* leftStrip() const { return mLeftStrip; }
    QLDragResponderView* rightStrip() const { return mRightStrip; }
    // Shows the controller's cells and scroll state.
    void reload();
    // Shows the controller's cell again, the others untouched.
    void reloadCell(int cell);
    // The picture drawn stretched behind the grid; made once per process.
    static const QImage& defaultBackgroundImage();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLStoryBoardViewController& mController;
    // The background picture at the view's size, made again when the size changes.
    QImage mBackground;
    QList<QLThumbnailItemView*> mItemViews;
    QAbstractButton* mPrevious = nullptr;
    QAbstractButton* mNext = nullptr;
    QLDragResponderView* mLeftStrip = nullptr;
    QLDragResponderView* mRightStrip = nullptr;
};
