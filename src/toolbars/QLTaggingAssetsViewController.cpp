/*
 * Edits the category, title and keywords of a media item beside a preview picture. The controller
 * keeps its own copy of each value: the setters store it and update the widget if there is one,
 * viewDidLoad pushes the stored values into new widgets, and user edits flow back into the copies.
 * The getters read only these copies, so they work without a view. Whenever the title changes, the
 * OK button and the note about required fields are brought up to date.
 */
#include "toolbars/QLTaggingAssetsViewController.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPopUpButton.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

QLTaggingAssetsViewController::QLTaggingAssetsViewController(QObject* parent) : QLAlertViewController(kCancel, parent) {}

QWidget* QLTaggingAssetsViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLTaggingAssetsView"), 460, 240);
    mThumbnail = new QLabel(root);
    mThumbnail->setObjectName(QStringLiteral("mThumbnail"));
    mThumbnail->setFixedSize(kThumbnailSide, kThumbnailSide);
    mThumbnail->setAlignment(Qt::AlignCenter);
    mCategory = new QLPopUpButton(root);
    mCategory->setObjectName(QStringLiteral("mCategory"));
    mCategory->setFixedSize(220, 24);
    mTitle = new QLTextField(root);
    mTitle->setObjectName(QStringLiteral("mTitle"));
    // Title edits arrive through textDidEndEditing, which also rechecks the OK button.
    mTitle->setDelegate(this);
    mKeywords = new QLineEdit(root);
    mKeywords->setObjectName(QStringLiteral("mKeywords"));
    // textEdited fires for the user's typing but not for setText, so filling the field from code
    // doesn't come back through here.
    connect(mKeywords, &QLineEdit::textEdited, this, [this](const QString& text) { mKeywordsText = text; });
    connect(mCategory, &QLPopUpButton::action, this,
            [this] { mCategoryIndex = mCategory->currentSelectedDataSourceIndex(); });
    mReqired = textField(root, QStringLiteral("mReqired"), true);

    auto* fields = new QWidget(root);
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    const auto label = [root](const char* key) {
        QLabel* made = textField(root, QString(), false);
        made->setText(platform::localizedString(QString::fromLatin1(key)));
        return made;
    };
    form->addRow(label("TAGGING_CATEGORY"), mCategory);
    form->addRow(label("TAGGING_TITLE"), mTitle);
    form->addRow(label("TAGGING_KEYWORDS"), mKeywords);
    auto* row = new QWidget(root);
    auto* columns = new QHBoxLayout(row);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(mThumbnail, 0, Qt::AlignTop);
    columns->addWidget(fields, 1);

    mOkButton = button(root, QStringLiteral("okButtonAction:"), platform::localizedString(QStringLiteral("OK_LABEL")), kOk);
    QLButton* cancel =
        button(root, QStringLiteral("cancelButtonAction:"), platform::localizedString(QStringLiteral("CANCEL_LABEL")), kCancel);
    arrange(root, {row, mReqired}, {cancel, mOkButton});
    return root;
}

void QLTaggingAssetsViewController::viewDidLoad()
{
    // Passing the stored values through the setter again fills the new pop-up button and keeps the
    // selection.
    setCategory(mCategories, mCategoryIndex);
    mTitle->setText(mTitleText);
    mKeywords->setText(mKeywordsText);
    setPreview(mPreview);
    enableOkButton();
}

void QLTaggingAssetsViewController::setCategory(const QStringList& categories, int currentSelectedIndex)
{
    mCategories = categories;
    // With five categories, index 4 is kept, while 5 or -1 becomes 0. An empty list also stores 0,
    // but getCategory then reports -1.
    mCategoryIndex = currentSelectedIndex >= 0 && currentSelectedIndex < categories.size() ? currentSelectedIndex : 0;
    if (mCategory != nullptr)
        mCategory->setDataSource(QVariantList(categories.begin(), categories.end()), QLPopUpButton::kPlainList,
                                 mCategoryIndex);
}

void QLTaggingAssetsViewController::setTitleField(const QString& title)
{
    mTitleText = title;
    if (mTitle != nullptr)
        mTitle->setText(title);
    // An empty title must not be confirmed.
    enableOkButton();
}

void QLTaggingAssetsViewController::setKeywords(const QString& keywords)
{
    mKeywordsText = keywords;
    if (mKeywords != nullptr)
        mKeywords->setText(keywords);
}

void QLTaggingAssetsViewController::setImageAtPath(const QString& path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    // The picture is fitted into the square with its proportions kept, so 400 x 200 becomes 96 x
    // 48. An unreadable file clears the previous preview.
    mPreview = picture.isNull() ? QImage()
                                : picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPreview(mPreview);
}

void QLTaggingAssetsViewController::setPreview(const QImage& preview)
{
    if (mThumbnail != nullptr)
        mThumbnail->setPixmap(preview.isNull() ? QPixmap() : QPixmap::fromImage(preview));
}

void QLTaggingAssetsViewController::textDidEndEditing()
{
    mTitleText = mTitle->text();
    enableOkButton();
}

void QLTaggingAssetsViewController::enableOkButton()
{
    // The setters may run before the view is loaded; viewDidLoad calls this again once the widgets
    // exist. loadView creates the note before the button, so a button implies a note.
    if (mOkButton == nullptr)
        return;
    const bool filled = !mTitleText.isEmpty();
    mReqired->setText(platform::localizedString(
        filled ? QStringLiteral("*_REQUIRED") : QStringLiteral("PLEASE_CHECK_YOU_HAVE_COMPLETED_THE_REQUIRED_FIELDS_*")));
    mOkButton->setEnabled(filled);
}

bool QLTaggingAssetsViewController::isOkEnabled()
{
    // Loads the view if needed, since the button exists only after that.
    view();
    return mOkButton->isEnabled();
}

QString QLTaggingAssetsViewController::requiredNote()
{
    view();
    return mReqired->text();
}
