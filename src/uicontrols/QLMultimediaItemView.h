#pragma once

#include <QWidget>

#include <memory>

class QLButton;
class QLMultimediaBrowserItem;
class QLTexturedImageView;
class QLTexturedTextField;

// One thumbnail of a media strip with its title caption and its add, tag and delete
// buttons (delete only for an item that may be removed). A placeholder is hidden.
class QLMultimediaItemView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 4;
    static constexpr int kCaptionHeight = 20;
    static constexpr int kButtonSide = 18;

    explicit QLMultimediaItemView(QWidget* parent = nullptr);

    const std::shared_ptr<QLMultimediaBrowserItem>& representedObject() const { return mItem; }
    void setRepresentedObject(std::shared_ptr<QLMultimediaBrowserItem> item);
    // Shows the item's current values.
    void refresh();

    // Where the thumbnail lies in an item of the size.
    static QRect thumbnailFrame(const QSize& itemSize);

    QLTexturedImageView* thumbnail() const { return mThumbnail; }
    QLTexturedTextField* caption() const { return mCaption; }
    QLButton* addButton() const { return mAddButton; }
    QLButton* tagButton() const { return mTagButton; }
    QLButton* deleteButton() const { return mDeleteButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLButton* makeButton(const char* picture, void (QLMultimediaBrowserItem::*action)(int));

    std::shared_ptr<QLMultimediaBrowserItem> mItem;
    QLTexturedImageView* mThumbnail;
    QLTexturedTextField* mCaption;
    QLButton* mAddButton;
    QLButton* mTagButton;
    QLButton* mDeleteButton;
};
