#pragma once

#include "toolbars/QLAlertViewController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

// The content of the tagging dialog ("QLTaggingAssetsView"): a media-bank item's category,
// title and keywords with its preview. The title is required: OK (0) is enabled only while
// it is not empty, the note beside it saying so; Cancel and the close box give 1. The values
// outlive the view, which goes with its window: they are read after the modal run.
class QLTaggingAssetsViewController : public QLAlertViewController, public QLTextFeildDelegate {
    Q_OBJECT
public:
    enum Response { kOk = 0, kCancel = 1 };
    static constexpr int kThumbnailSide = 96;

    explicit QLTaggingAssetsViewController(QObject* parent = nullptr);

    // The list with that entry selected (the first when the index names none).
    void setCategory(const QStringList& categories, int currentSelectedIndex);
    // Shows the title and checks it: an empty one leaves OK disabled.
    void setTitleField(const QString& title);
    void setKeywords(const QString& keywords);
    // The preview shows the picture in the file; nothing when it cannot be read.
    void setImageAtPath(const QString& path);

    int getCategory() const { return mCategories.isEmpty() ? -1 : mCategoryIndex; }
    QString getTitle() const { return mTitleText; }
    QString getKeywords() const { return mKeywordsText; }

    // QLTextFeildDelegate: the title changed.
    void textDidEndEditing() override;
    void enableOkButton();

    bool isOkEnabled();
    QString requiredNote();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void setPreview(const QImage& preview);

    QPointer<QLPopUpButton> mCategory;
    QPointer<QLTextField> mTitle;
    QPointer<QLineEdit> mKeywords;
    QPointer<QLabel> mThumbnail;
    QPointer<QLButton> mOkButton;
    QPointer<QLabel> mReqired;
    QStringList mCategories;
    int mCategoryIndex = 0;
    QString mTitleText;
    QString mKeywordsText;
    QImage mPreview;
};
