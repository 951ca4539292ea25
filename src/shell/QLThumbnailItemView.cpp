/*
 * Joins picture, title and page buttons into one thumbnail and passes button clicks on to the
 * browser. The constructor adds the buttons in a fixed order, and setItem matches its enable flags
 * to them by position. Views are reused: setItem replaces the page they stand for, and both the
 * click actions and the picture read the item held at that moment.
 */
#include "shell/QLThumbnailItemView.h"

#include "platform/LocalizedString.h"
#include "shell/QLPageBrowserController.h"
#include "shell/QLThumbnailImageView.h"
#include "toolbars/QLUIToolsResourceManager.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

QLThumbnailItemView::QLThumbnailItemView(QLPageBrowserController& browser, Buttons buttons, QWidget* parent)
    : QWidget(parent), mBrowser(browser)
{
    setFocusPolicy(Qt::ClickFocus);
    // Made before the buttons, so they stack above the picture. The column with only add and
    // remove also selects pages while a drag hovers over them.
    mImageView = new QLThumbnailImageView(*this, buttons == Buttons::kAddRemove);
    mTitle = new QLabel(this);
    mTitle->setAlignment(Qt::AlignCenter);
    // Light on the storyboard's dark backdrop, dark on the light column.
    mTitle->setStyleSheet(buttons == Buttons::kAll ? QStringLiteral("color: #e8eef5; font-weight: bold;")
                                                   : QStringLiteral("color: #2f3e52; font-weight: bold;"));
    // The actions capture nothing, so they fit a plain function pointer; the view is handed in at
    // the click.
    addButton("NewPage", "ADD_PAGE", [](QLThumbnailItemView& view) { view.mBrowser.addItemAtIndex(view.mItem.mediaIndex); });
    addButton("MainDelete", "REMOVE_PAGE",
              [](QLThumbnailItemView& view) { view.mBrowser.removeItemAtIndex(view.mItem.mediaIndex); });
    if (buttons == Buttons::kAll) {
        addButton("MainCut", "CUT_SELECTED",
                  [](QLThumbnailItemView& view) { view.mBrowser.cutItemAtIndex(view.mItem.mediaIndex); });
        addButton("MainCopy", "COPY_SELECTED",
                  [](QLThumbnailItemView& view) { view.mBrowser.copyItemAtIndex(view.mItem.mediaIndex); });
        // Passes the index after this page: on page 4 the browser is asked to paste at 5.
        addButton("MainPaste", "PASTE_SELECTED",
                  [](QLThumbnailItemView& view) { view.mBrowser.pasteItemAtIndex(view.mItem.mediaIndex + 1); });
    }
    // Brings title and buttons in line with the default item until the browser gives a real one.
    setItem(mItem);
}

QToolButton* QLThumbnailItemView::addButton(const char* picture, const char* toolTipKey,
                                            void (*action)(QLThumbnailItemView&))
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kButtonSide - 4, kButtonSide - 4));
    button->setIcon(QIcon(QPixmap::fromImage(
        QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(picture), QStringLiteral("png")))));
    button->setToolTip(platform::localizedString(QString::fromLatin1(toolTipKey)));
    button->setStyleSheet(QStringLiteral("QToolButton { background: rgba(251,252,254,230); border: 1px solid #c3cdd8;"
                                         " border-radius: 4px; } QToolButton:hover { background: #dce8f8; }"));
    QObject::connect(button, &QToolButton::clicked, this, [this, action] { action(*this); });
    mButtons << button;
    return button;
}

void QLThumbnailItemView::setItem(const QLStoryBoardBrowserItem& item)
{
    mItem = item;
    setVisible(!item.hideView);
    mTitle->setText(item.name);
    // Same order as the addButton calls. With two buttons only the first two flags are read; a
    // further button needs its flag here, or the loop would run past the array.
    const bool enabled[] = {item.enableAdd, item.enableRemove, item.enableCut, item.enableCopy, item.enablePaste};
    for (qsizetype index = 0; index < mButtons.size(); ++index) {
        mButtons[index]->setVisible(!item.hideControls);
        mButtons[index]->setEnabled(enabled[index]);
    }
    // The picture is fetched from the item while painting, so a repaint is enough.
    mImageView->update();
}

void QLThumbnailItemView::resizeEvent(QResizeEvent*)
{
    mImageView->setGeometry(0, 0, width(), height() - kTitleHeight);
    mTitle->setGeometry(0, height() - kTitleHeight, width(), kTitleHeight);
    // Five buttons take 5 * 34 = 170, so in a view 200 wide the row starts at x = 15. It lies over
    // the lower edge of the picture, 8 above the title.
    const int row = int(mButtons.size()) * (kButtonSide + 2);
    int x = (width() - row) / 2;
    const int y = height() - kTitleHeight - kButtonSide - 8;
    for (QToolButton* button : mButtons) {
        button->setGeometry(x, y, kButtonSide, kButtonSide);
        x += kButtonSide + 2;
    }
}
