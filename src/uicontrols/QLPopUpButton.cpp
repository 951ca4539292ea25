/*
 * Draws a button with the current entry's text and opens a floating list of the entries next to it
 * on a left press. The data source has to be set before the first opening, since the table
 * controller is made once, for the type known then. Opening measures the list, places it on the
 * button's screen, fills the table and shows the panel. A new choice, also one made with the arrow
 * keys, goes through popButtonSelectionDidChange. The recorded drop window decides whether the
 * next press closes or opens the list.
 */
#include "uicontrols/QLPopUpButton.h"

#include "platform/KeyCodes.h"
#include "platform/Precondition.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsDocument.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPopUpTableView.h"
#include "uicontrols/QLPopUpTableViewController.h"
#include "uicontrols/QLPopUpWC.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kButtonDownKeyCode = 125;
constexpr int kButtonUpKeyCode = 126;

platform::Screen screenOf(const QWidget* widget)
{
    // A widget may have no screen; the main one then stands in.
    if (const QScreen* screen = widget->screen())
        return platform::Screen(screen->geometry(), screen->availableGeometry());
    return platform::Screen::main();
}

}  // namespace

QLPopUpButton::QLPopUpButton(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(kMinimumHeight);
    setCursor(Qt::PointingHandCursor);
    // A click opens the list and leaves the keyboard where it was (the page, a text box).
    setFocusPolicy(Qt::TabFocus);
    // The handler compares the sender itself, because the notification name is shared by other
    // floating windows.
    mOrderedOutObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLFloatingWindowDidOrderOut, nullptr, [this](const platform::Notification& note) { widowDidOrderOut(note); });
}

QLPopUpButton::~QLPopUpButton() = default;

void QLPopUpButton::setDataSource(const QVariantList& entries, int type, int currentSelectedIndex)
{
    const int count = int(entries.size());
    // Checked before any member changes. An empty list accepts any index and stores -1, so a
    // selected index of 0 or more means that there are entries.
    QL_PRECONDITION(count == 0 || (currentSelectedIndex >= 0 && currentSelectedIndex < count));
    mDataSource = entries;
    mDataSourceType = type;
    mCurrentSelectedIndex = count == 0 ? -1 : currentSelectedIndex;
    setTitle(count == 0 ? QString() : entryText(currentSelectedIndex));
    // A font list gets a preset width here, so its first opening does not have to measure a sample
    // in every font.
    if (type == kFontList && mWindowSize.width() == 0)
        calculateWindowWidth();
}

QString QLPopUpButton::entryText(int index) const
{
    return index >= 0 && index < mDataSource.size() ? mDataSource.at(index).toString() : QString();
}

void QLPopUpButton::setTitle(const QString& title)
{
    mCell.setCellString(title);
    // The cell is not a widget, so the button has to ask for the repaint.
    update();
}

void QLPopUpButton::popButtonSelectionDidChange(int index)
{
    // This check also stops the arrow keys at the ends: with 5 entries, Down on index 4 asks for 5
    // and nothing changes. With no entries, Down asks for 0 and is refused as well.
    if (index < 0 || index >= mDataSource.size())
        return;
    // Title and index are stored before anything is posted or emitted, so observers and slots
    // already find the new choice.
    setTitle(entryText(index));
    mCurrentSelectedIndex = index;
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
    emit action();
}

void QLPopUpButton::calculateWindowWidth()
{
    mWindowSize = mFontWindowSize.width() != 0 ? mFontWindowSize : kDefaultFontWindowSize;
}

int QLPopUpButton::widestEntry(bool fontSamples) const
{
    const QFontMetricsF metrics(skin::labelFont());
    int widest = 0;
    for (int i = 0; i < mDataSource.size(); ++i) {
        qreal width = metrics.horizontalAdvance(entryText(i));
        // In a font list the entry's text is the font's family name, and the width that counts is
        // that of the sample text set in that font.
        if (fontSamples) {
            QFont sample(entryText(i));
            sample.setPointSize(kFontSampleSize);
            width = QFontMetricsF(sample).horizontalAdvance(QLPopUpTableViewCell::kFontSample) + kFontSampleWidthExtra;
        }
        widest = std::max(widest, int(width + kEntryPadding));
    }
    return widest;
}

QSize QLPopUpButton::calculateWindowSize()
{
    const int count = int(mDataSource.size());
    int height = 0;
    // The rows of a line-width list differ in height, so they are summed once and the stored
    // height is used afterwards. Other lists have equal rows and are computed at each opening, up
    // to the maximum height.
    if (mDataSourceType == kLineWidthList && mWindowSize.height() != 0) {
        height = mWindowSize.height();
    } else if (mDataSourceType == kLineWidthList) {
        height = kListPadding;
        for (int i = 0; i < count; ++i)
            height += QLPopUpTableViewController::lineWidthRowHeight(entryText(i).toInt());
    } else {
        height = std::min(QLPopUpTableViewController::kStandardRowHeight * count + kListPadding, kMaximumListHeight);
    }

    const int storedWidth = mWindowSize.width();
    const int buttonWidth = width();
    int listWidth = storedWidth;
    // Gives the wider of the widest entry and the button, and records the button's width only when
    // the button wins. With a recorded width of 200, a button now 120 wide and a widest entry of
    // 100, both the list and the record become 120; with a widest entry of 150 the list gets 150
    // and the record stays 200, so the next opening measures again.
    const auto measured = [&](bool fontSamples) {
        int w = widestEntry(fontSamples);
        if (buttonWidth > w) {
            w = buttonWidth;
            mButtonWidth = w;
        }
        return w;
    };
    // Measuring is kept for a list without a width and for a button that became narrower. An
    // unchanged button keeps the stored width.
    if (storedWidth == 0) {
        listWidth = measured(false);
    } else if (buttonWidth > mButtonWidth) {
        mButtonWidth = buttonWidth;
        listWidth = buttonWidth;
    } else if (buttonWidth < mButtonWidth) {
        listWidth = measured(mDataSourceType == kFontList);
    }
    mWindowSize = QSize(listWidth, height);
    return mWindowSize;
}

QRect QLPopUpButton::listFrameFor(const platform::Screen& screen, const QRect& buttonFrame, QSize size)
{
    // Worked in bottom-left coordinates: (sx, sy) is the button's top-left corner there.
    const QRectF button = screen.toBottomLeft(QRectF(buttonFrame));
    const QRectF visible = screen.toBottomLeft(screen.visibleFrame());
    const QRectF full = screen.toBottomLeft(screen.frame());
    const qreal sx = button.x();
    const qreal sy = button.y() + button.height();
    qreal x = sx;
    // Moved left until the right edges meet: a list 200 wide at x 900 on a visible width of 1000
    // starts at 800.
    if (sx + size.width() > visible.x() + visible.width())
        x = visible.x() + visible.width() - size.width();
    // Here y is the list's bottom edge and grows upwards, so the list goes above the button if it
    // fits there. On a screen 1000 high with sy at 800, a list 300 high would reach 1100, so it
    // goes below, with its top kListGap under the button's bottom edge.
    qreal y = sy + kListGap;
    if (sy + size.height() > full.y() + full.height() - kTopMargin)
        y = sy - (size.height() + button.height() + kListGap);
    return screen.fromBottomLeft(QRectF(x, y, size.width(), size.height())).toRect();
}

void QLPopUpButton::widowDidOrderOut(const platform::Notification& note)
{
    // Only the button's own list counts. Clearing the record makes the next press open the list
    // again.
    if (mWindowController && note.sender == mWindowController.get())
        setDropWindow(nullptr);
}

void QLPopUpButton::openOrCloseList()
{
    if (!mAssociatedTVC)
        mAssociatedTVC = std::make_unique<QLPopUpTableViewController>(mDataSourceType == kLineWidthList);
    mAssociatedTVC->setDelegate(this);
    mAssociatedTVC->setDataSourceCount(int(mDataSource.size()));
    QLPopUpTableView* table = mAssociatedTVC->tableView();
    table->setCurrentActiveRow(mCurrentSelectedIndex);
    if (!mWindowController)
        mWindowController = std::make_unique<QLPopUpWC>();
    mWindowController->window()->setIsBecomingKeyWindow(true);

    mShouldPostEvent = true;
    auto& centre = platform::NotificationCenter::defaultCenter();
    // A recorded window that is still visible means that this press closes the list. One that is
    // recorded but already hidden is forgotten, and the press opens the list as usual.
    if (QWidget* open = dropWindow()) {
        const bool visible = open->isVisible();
        setDropWindow(nullptr);
        if (visible) {
            // Tells mouseReleaseEvent to keep the release that belongs to this press.
            mShouldPostEvent = false;
            centre.post(kQLOrderOutWindow, this);
            centre.post(kQLSubWindowVisible, this, {{kWindowVisibleKey, false}});
            return;
        }
    }
    // An empty list has nothing to show.
    if (mDataSource.isEmpty())
        return;
    centre.post(kQLSubWindowVisible, this, {{kWindowVisibleKey, true}});
    const QSize size = calculateWindowSize();
    const QRect buttonFrame(mapToGlobal(QPoint(0, 0)), this->size());
    mWindowController->setFrame(listFrameFor(screenOf(this), buttonFrame, size));
    mWindowController->setContentView(mAssociatedTVC->view());
    // The rows are laid out for the list's width less the inset on both sides, so the size has to
    // be known first.
    table->reloadData(size.width() - 2 * QLPopUpTableViewController::kInset);
    setDropWindow(mWindowController->window());
    if (QLControlsDocument* document = QLControlsDocument::currentDocument())
        document->cancelDelayedWindowOrderOut();
    QLFloatingPanel* panel = mWindowController->window();
    panel->show();
    panel->raise();
    panel->activateWindow();
    // Focus comes after the panel is activated, so that key presses go to the table; the button
    // itself takes focus by Tab only.
    table->setFocus();
    table->scrollRowToVisible(mCurrentSelectedIndex);
    centre.post(kQLWindowOwnerChanged, this);
}

void QLPopUpButton::mousePressEvent(QMouseEvent* event)
{
    // Presses of other buttons are accepted too, so they do not go on to the parent widget.
    event->accept();
    if (event->button() == Qt::LeftButton)
        openOrCloseList();
}

void QLPopUpButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of the click that closed the list goes nowhere; any other goes on.
    if (mShouldPostEvent)
        event->ignore();
    else
        event->accept();
}

void QLPopUpButton::keyPressEvent(QKeyEvent* event)
{
    // The arrows change the choice directly, without opening the list; other keys go on to the
    // base class.
    const int code = platform::keyCodeFor(Qt::Key(event->key()));
    if (code == kButtonDownKeyCode)
        popButtonSelectionDidChange(mCurrentSelectedIndex + 1);
    else if (code == kButtonUpKeyCode)
        popButtonSelectionDidChange(mCurrentSelectedIndex - 1);
    else
        QWidget::keyPressEvent(event);
}

void QLPopUpButton::resizeEvent(QResizeEvent* event)
{
    // The width the button was laid out with, until the list first opens.
    if (!mAssociatedTVC)
        mButtonWidth = width();
    QWidget::resizeEvent(event);
}

void QLPopUpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    skin::paintReportingFailures("pop-up button", [&] {
        // The state is collected anew at each paint, so the cell keeps no copy of the widget's
        // enabled or focus state.
        mCell.drawInteriorWithFrame(painter, rect(),
                                    {isEnabled(), hasFocus(), mDataSourceType == kLineWidthList,
                                     platform::isArabicPreferredLanguage()});
    });
}
