#pragma once

#include "platform/NotificationCenter.h"
#include "uicontrols/QLDropWindow.h"
#include "uicontrols/QLPopUpButtonCell.h"

#include <QSize>
#include <QVariantList>
#include <QWidget>

#include <memory>

class QLPopUpTableViewController;
class QLPopUpWC;
namespace platform {
class Screen;
}

// A drop-down choice: shows the selected entry and, when clicked, opens the whole list in
// a floating window above the button (below it near the top of the screen). Picking an
// entry selects it, closes the list and sends action(). One drop window is open at a time
// across the buttons that follow "QLWindowOwnerChanged".
class QLPopUpButton : public QWidget {
    Q_OBJECT
public:
    enum DataSourceType { kPlainList = 0, kFontList = 1, kLineWidthList = 2 };
    static constexpr int kMinimumHeight = 22;
    static constexpr int kMaximumListHeight = 300;
    static constexpr int kListPadding = 10;
    static constexpr int kEntryPadding = 50;
    static constexpr int kFontSampleWidthExtra = 300;
    static constexpr int kFontSampleSize = 12;
    static constexpr int kListGap = 10;
    static constexpr int kTopMargin = 30;
    static inline const QSize kDefaultFontWindowSize{545, 400};

    explicit QLPopUpButton(QWidget* parent = nullptr);
    ~QLPopUpButton() override;

    // Entries are shown as text (strings, or numbers for line widths). The index must name
    // an entry; an empty list is accepted and shows nothing and opens no list.
    void setDataSource(const QVariantList& entries, int type, int currentSelectedIndex);
    const QVariantList& popUpButtonDataSource() const { return mDataSource; }
    QString entryText(int index) const;
    int dataSourceType() const { return mDataSourceType; }
    // -1 while the list is empty.
    int currentSelectedDataSourceIndex() const { return mCurrentSelectedIndex; }
    // Selects the entry without sending the action; -1, or an index outside the entries,
    // selects none. The title stays as it is.
    void selectIndex(int index) { mCurrentSelectedIndex = index >= 0 && index < mDataSource.size() ? index : -1; }
    void setTitle(const QString& title);
    QString title() const { return mCell.cellString(); }

    // Selects the entry and sends the action; an index outside the entries is ignored.
    void popButtonSelectionDidChange(int index);

    QSize windowSize() const { return mWindowSize; }
    QSize fontWindowSize() const { return mFontWindowSize; }
    void setFontWindowSize(QSize size) { mFontWindowSize = size; }
    QSize calculateWindowSize();
    void calculateWindowWidth();

    // The list window's frame (Qt screen coordinates) for a button at buttonFrame: above
    // the button, below it when it would reach the top 30 points, shifted left to end at
    // the visible frame's right edge.
    static QRect listFrameFor(const platform::Screen& screen, const QRect& buttonFrame, QSize size);

    QWidget* dropWindow() const { return mDropWindow.window(); }
    void setDropWindow(QWidget* window) { mDropWindow.set(window); }
    QLPopUpTableViewController* associatedTVC() const { return mAssociatedTVC.get(); }
    QLPopUpWC* windowController() const { return mWindowController.get(); }

signals:
    void action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openOrCloseList();
    int widestEntry(bool fontSamples) const;
    void widowDidOrderOut(const platform::Notification& note);

    QLPopUpButtonCell mCell;
    QVariantList mDataSource;
    int mCurrentSelectedIndex = -1;
    int mDataSourceType = kPlainList;
    QSize mWindowSize{0, 0};
    int mButtonWidth = 0;
    QSize mFontWindowSize{0, 0};
    std::unique_ptr<QLPopUpTableViewController> mAssociatedTVC;
    std::unique_ptr<QLPopUpWC> mWindowController;
    QLDropWindow mDropWindow{this};
    bool mShouldPostEvent = false;
    platform::ObserverToken mOrderedOutObserver;
};
