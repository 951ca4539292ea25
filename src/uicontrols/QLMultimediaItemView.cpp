/*
 * Draws one media item as a picture with a caption below it and three buttons over the picture's
 * top edge. Setting an item copies its current values into the child widgets, so refresh has to be
 * called again when the item changes. Clicks go to methods of whichever item is held at that
 * moment, so the connections survive a change of item.
 */
#include "uicontrols/QLMultimediaItemView.h"

#include "uicontrols/QLButton.h"
#include "uicontrols/QLMultimediaBrowserItem.h"
#include "uicontrols/QLTexturedImageView.h"
#include "uicontrols/QLTexturedTextField.h"
#include "uicontrols/QLUIControlsManager.h"

// The buttons are made after the thumbnail because later children stack on top, and they lie over
// the picture.
QLMultimediaItemView::QLMultimediaItemView(QWidget* parent)
    : QWidget(parent)
    , mThumbnail(new QLTexturedImageView(this))
    , mCaption(new QLTexturedTextField(this))
    , mAddButton(makeButton("MediaAddButton", &QLMultimediaBrowserItem::addWidgetMediaToCanvas))
    , mTagButton(makeButton("MediaTagButton", &QLMultimediaBrowserItem::tagButtonClicked))
    , mDeleteButton(makeButton("MediaDeleteButton", &QLMultimediaBrowserItem::deleteButtonClicked))
{
}

QLButton* QLMultimediaItemView::makeButton(const char* picture, void (QLMultimediaBrowserItem::*action)(int))
{
    auto* button = new QLButton(this);
    button->setImage(QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(picture), QStringLiteral("png")));
    button->resize(kButtonSide, kButtonSide);
    connect(button, &QAbstractButton::clicked, this, [this, action] {
        // An item without an index passes 0.
        if (mItem)
            ((*mItem).*action)(mItem->mediaIndex().value_or(0));
    });
    return button;
}

void QLMultimediaItemView::setRepresentedObject(std::shared_ptr<QLMultimediaBrowserItem> item)
{
    mItem = std::move(item);
    refresh();
}

void QLMultimediaItemView::refresh()
{
    if (!mItem)
        return;
    setVisible(!mItem->hideView());
    mThumbnail->setImage(mItem->icon());
    mCaption->setText(mItem->name());
    mCaption->setTitledObject(mItem.get());
    mDeleteButton->setVisible(mItem->canRemove() != 0);
    mAddButton->setToolTip(mItem->addButtonTooltip());
    mTagButton->setToolTip(mItem->editButtonTooltip());
    mDeleteButton->setToolTip(mItem->deleteButtonTooltip());
}

QRect QLMultimediaItemView::thumbnailFrame(const QSize& itemSize)
{
    // An item of 100 x 100 gives a picture at (4, 4) of 92 x 68, which puts the caption at y 76,
    // ending 4 above the bottom.
    return QRect(kMargin, kMargin, itemSize.width() - 2 * kMargin, itemSize.height() - 3 * kMargin - kCaptionHeight);
}

void QLMultimediaItemView::resizeEvent(QResizeEvent* event)
{
    const QRect picture = thumbnailFrame(size());
    mThumbnail->setGeometry(picture);
    mCaption->setGeometry(kMargin, picture.bottom() + 1 + kMargin, picture.width(), kCaptionHeight);
    const int top = picture.top() + 2;
    mAddButton->move(picture.left() + 2, top);
    mDeleteButton->move(picture.right() + 1 - 2 - kButtonSide, top);
    // Placed from the delete button even when that one is hidden, so it keeps its position from
    // item to item.
    mTagButton->move(mDeleteButton->x() - 2 - kButtonSide, top);
    QWidget::resizeEvent(event);
}
