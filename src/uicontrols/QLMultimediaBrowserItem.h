#pragma once

#include "uicontrols/QLTexturedTextField.h"

#include <QImage>
#include <QString>

#include <optional>

class QLMultimediaAnimationDelegateProtocol;

// The values behind one thumbnail of a media strip, and the messages of its buttons and
// title caption to the strip's delegate.
class QLMultimediaBrowserItem : public QLTitledObject {
public:
    const QImage& icon() const { return mThumbnailImage; }
    void setIcon(const QImage& icon) { mThumbnailImage = icon; }
    const QString& name() const { return mTitle; }
    void setName(const QString& name) { mTitle = name; }
    const QString& mediaIdentifier() const { return mMediaID; }
    void setMediaIdentifier(const QString& identifier) { mMediaID = identifier; }
    // Placeholders past either end are hidden.
    bool hideView() const { return mShouldHide; }
    void setHideView(bool hide) { mShouldHide = hide; }
    int canRemove() const override { return mCanRemove ? 1 : 0; }
    void setCanRemove(bool canRemove) { mCanRemove = canRemove; }
    // The absolute index in the data source; none for a placeholder.
    std::optional<int> mediaIndex() const { return mMediaIndex; }
    void setMediaIndex(std::optional<int> index) { mMediaIndex = index; }
    QLMultimediaAnimationDelegateProtocol* delegate() const { return mDelegate; }
    void setDelegate(QLMultimediaAnimationDelegateProtocol* delegate) { mDelegate = delegate; }
    const QString& addButtonTooltip() const { return mAddButtonTooltip; }
    const QString& editButtonTooltip() const { return mEditButtonTooltip; }
    const QString& deleteButtonTooltip() const { return mDeleteButtonTooltip; }
    // The three tooltips from the application's strings.
    void localizeTooltips();

    // Takes the other item's values, with the tooltips localised afresh.
    void takeValuesOf(const QLMultimediaBrowserItem& other);

    void updateTitle(QLTexturedTextField* field) override;
    void tagButtonClicked(int index);
    void addWidgetMediaToCanvas(int index);
    // Ends a title edit in the holder view's window first.
    void deleteButtonClicked(int index);

private:
    QImage mThumbnailImage;
    QString mTitle;
    QString mMediaID;
    bool mShouldHide = false;
    bool mCanRemove = false;
    std::optional<int> mMediaIndex;
    QLMultimediaAnimationDelegateProtocol* mDelegate = nullptr;
    QString mAddButtonTooltip;
    QString mEditButtonTooltip;
    QString mDeleteButtonTooltip;
};
