/*
 * Three dialogs that edit the selected QLLinkAction: a page of the lesson, a website, and a lesson
 * or other file. Each builds its controls in loadContent, resets them in awakeFromNib, fills them
 * from the action in updateViewWithCurrentAction and writes them back in updateActionProperties.
 * The filling must come after the reset, which would wipe it. In the website and file dialogs the
 * state of the OK button follows the text field.
 */
#include "effects/QLLinkActionDialogs.h"

#include "canvas/QLCanvasDrawing.h"
#include "effects/QLActionDocument.h"
#include "effects/QLActionTypes.h"
#include "effects/QLLinkAction.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLCaption.h"
#include "uicontrols/QLPopUpButton.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {

QString localized(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

QLDocumentRenderer* rendererOf(const QLActionDocument* document)
{
    return document != nullptr ? document->actionRenderer() : nullptr;
}

QLTextField* textField(QWidget* root, const char* name, const QRect& frame)
{
    auto* field = new QLTextField(root);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(frame);
    return field;
}

}  // namespace

QLLinkToPageActionVC::QLLinkToPageActionVC(QLActionDocument* document, QLDialogController* dialog)
    : QLActionsViewController(document, dialog, QStringLiteral("QLLinkToPageAction"))
{
}

void QLLinkToPageActionVC::loadContent(QWidget* root)
{
    qlCaption(root, localized("LINK_TO_PAGE_TEXT"), QRect(20, 30, 150, 24));
    mPagePopUp = new QLPopUpButton(root);
    mPagePopUp->setObjectName(QStringLiteral("mPagePopUp"));
    mPagePopUp->setGeometry(180, 28, 120, 26);
}

void QLLinkToPageActionVC::awakeFromNib()
{
    const QLDocumentRenderer* renderer = rendererOf(currentDocument());
    QVariantList pages;
    // Entries are page numbers from 1, so an entry's index is its page number less one. The active
    // page's index goes along with the list, or -1 without a renderer.
    for (qsizetype number = 1; renderer != nullptr && number <= renderer->pageCount(); ++number)
        pages << QString::number(number);
    mPagePopUp->setDataSource(pages, QLPopUpButton::kPlainList, renderer != nullptr ? int(renderer->indexOfActivePage()) : -1);
}

void QLLinkToPageActionVC::updateViewWithCurrentAction()
{
    const auto* action = dynamic_cast<const QLLinkAction*>(selectedAction());
    const QLDocumentRenderer* renderer = rendererOf(currentDocument());
    if (action == nullptr || action->linkedPageId().isEmpty() || renderer == nullptr)
        return;
    const QLCanvasPageRef page = renderer->pageWithID(action->linkedPageId());
    // If the linked page no longer exists, the active page is shown in its place; the action
    // itself keeps its old id until updateActionProperties runs.
    const qsizetype index = page != nullptr ? renderer->indexOfPage(page.get()) : renderer->indexOfActivePage();
    mPagePopUp->selectIndex(int(index));
    mPagePopUp->setTitle(mPagePopUp->entryText(int(index)));
}

// Choosing entry "3" gives index 2, so the action gets the id of the page at index 2 and the
// target "2". Nothing is written if the action is no link or the index has no page.
void QLLinkToPageActionVC::updateActionProperties()
{
    auto* action = dynamic_cast<QLLinkAction*>(selectedAction());
    const QLDocumentRenderer* renderer = rendererOf(currentDocument());
    const int index = mPagePopUp->currentSelectedDataSourceIndex();
    const QLCanvasPageRef page = renderer != nullptr ? renderer->pageAtIndex(index) : nullptr;
    if (action == nullptr || page == nullptr)
        return;
    action->setLinkedPageId(page->pageID());
    // Following the link uses only the page id; the index kept here is what isEqualBehavior
    // compares first.
    action->setActionTarget(QString::number(index));
}

QLLinkToWebsiteActionVC::QLLinkToWebsiteActionVC(QLActionDocument* document, QLDialogController* dialog)
    : QLActionsViewController(document, dialog, QStringLiteral("QLLinkToWebsiteAction"))
{
}

QLLinkToWebsiteActionVC::~QLLinkToWebsiteActionVC()
{
    // Detaches the field from this object, so that it cannot call back into a dialog that is being
    // destroyed.
    if (mURLText != nullptr)
        mURLText->setDelegate(nullptr);
}

void QLLinkToWebsiteActionVC::loadContent(QWidget* root)
{
    qlCaption(root, localized("LINK_TO_WEBSITE_TEXT"), QRect(20, 16, 340, 22));
    mURLText = textField(root, "mURLText", QRect(20, 44, 340, 26));
}

void QLLinkToWebsiteActionVC::awakeFromNib()
{
    mURLText->setDelegate(this);
    // OK stays off until there is text; a new link therefore cannot be confirmed with an empty
    // address.
    okButton()->setEnabled(false);
    mURLText->setFocus();
    mURLText->clear();
}

void QLLinkToWebsiteActionVC::updateViewWithCurrentAction()
{
    const auto* action = dynamic_cast<const QLLinkAction*>(selectedAction());
    if (action == nullptr || action->actionTarget().isNull())
        return;
    mURLText->setText(action->actionTarget());
    // Called by hand, so that OK is enabled for the address just filled in without waiting for the
    // user to edit it.
    textDidEndEditing();
}

void QLLinkToWebsiteActionVC::textDidEndEditing()
{
    okButton()->setEnabled(!mURLText->text().isEmpty());
}

// A text with a scheme is stored as typed, whatever the scheme; executeAction checks it when the
// link is followed. A text without one is stored as the full address with "http" in front, or as a
// null target if no valid address comes of it, which leaves the field empty the next time.
void QLLinkToWebsiteActionVC::updateActionProperties()
{
    auto* action = dynamic_cast<QLLinkAction*>(selectedAction());
    if (action == nullptr)
        return;
    const QString typed = mURLText->text();
    // A text without a scheme is an http address; its host and path are kept.
    if (!QUrl(typed).scheme().isEmpty())
        action->setActionTarget(typed);
    else if (const QUrl address = QLLinkAction::webAddressForTarget(typed); address.isValid())
        action->setActionTarget(address.toString());
    else
        action->setActionTarget(QString());
}

QLLinkToQuillfolioExternalFileActionVC::QLLinkToQuillfolioExternalFileActionVC(QLActionDocument* document,
                                                                               QLDialogController* dialog)
    : QLActionsViewController(document, dialog, QStringLiteral("QLLinkToQuillfolioExternalFileAction"))
{
    mOpenPanelAccessoryViewController.view();
    mOpenPanelAccessoryViewController.setShowDefaultOption(true);
    mOpenPanelAccessoryViewController.setFilesTypes(supportedFileTypes());
    mOpenPanelAccessoryViewController.setDelegate(this);
}

QLLinkToQuillfolioExternalFileActionVC::~QLLinkToQuillfolioExternalFileActionVC()
{
    if (mFilePath != nullptr)
        mFilePath->setDelegate(nullptr);
}

// QVariantMap keeps its keys sorted, which would put CFF before Quillfolio; the SortedKeys entry
// carries the intended order.
QVariantMap QLLinkToQuillfolioExternalFileActionVC::supportedFileTypes()
{
    return {{QStringLiteral("Quillfolio"), QStringList{QStringLiteral("qlbk"), QStringLiteral("qlbt")}},
            {QStringLiteral("CFF"), QStringList{QStringLiteral("iwb")}},
            {QStringLiteral("SortedKeys"), QStringList{QStringLiteral("Quillfolio"), QStringLiteral("CFF")}}};
}

void QLLinkToQuillfolioExternalFileActionVC::loadContent(QWidget* root)
{
    mOpenFileStaticText = qlCaption(root, QString(), QRect(20, 16, 340, 22));
    mOpenFileStaticText->setObjectName(QStringLiteral("mOpenFileStaticText"));
    mFilePath = textField(root, "mFilePath", QRect(20, 44, 250, 26));
    auto* browse = new QLButton(root);
    browse->setObjectName(QStringLiteral("mFileBrowseButton"));
    browse->setText(localized("BROWSE_LABEL"));
    browse->setGeometry(280, 43, 90, 28);
    connect(browse, &QAbstractButton::clicked, this, &QLLinkToQuillfolioExternalFileActionVC::browseButtonAction);
}

void QLLinkToQuillfolioExternalFileActionVC::awakeFromNib()
{
    mFilePath->setDelegate(this);
    okButton()->setEnabled(false);
    // The caption set from the action type is more than a label: isLessonFileMode reads it back to
    // choose how the file panel behaves. Other types leave the caption as it is.
    const int kind = selectedAction() != nullptr ? selectedAction()->actionType() : 0;
    if (kind == kQLActionLinkToLessonFile)
        setOpenFileStaticText(localized("OPENQUILLFOLIO"));
    else if (kind == kQLActionOpenExternalFile)
        setOpenFileStaticText(localized("OPENFILE"));
    mFilePath->setFocus();
    mFilePath->clear();
}

// Calls view() first, because the label does not exist until the view is built.
QString QLLinkToQuillfolioExternalFileActionVC::openFileStaticText()
{
    view();
    return mOpenFileStaticText->text();
}

void QLLinkToQuillfolioExternalFileActionVC::setOpenFileStaticText(const QString& text)
{
    view();
    mOpenFileStaticText->setText(text);
}

// The mode is not stored anywhere else, so setting a different caption through
// setOpenFileStaticText also switches the dialog out of lesson mode.
bool QLLinkToQuillfolioExternalFileActionVC::isLessonFileMode()
{
    return openFileStaticText() == localized("OPENQUILLFOLIO");
}

void QLLinkToQuillfolioExternalFileActionVC::updateViewWithCurrentAction()
{
    const auto* action = dynamic_cast<const QLLinkAction*>(selectedAction());
    if (action == nullptr || action->actionTarget().isNull())
        return;
    mFilePath->setText(action->actionTarget());
    okButton()->setEnabled(!action->actionTarget().isEmpty());
}

void QLLinkToQuillfolioExternalFileActionVC::textDidEndEditing()
{
    // Checked where the action will look: a relative path beside the lesson's file.
    const QString path = QLLinkAction::linkedFilePath(mFilePath->text(), currentDocument());
    const QFileInfo file(path);
    const int kind = selectedAction() != nullptr ? selectedAction()->actionType() : 0;
    // Folders and missing files keep OK off for either kind. For an external file any existing
    // file will do; otherwise it must have a lesson extension.
    okButton()->setEnabled(!path.isEmpty() && file.isFile()
                           && (kind == kQLActionOpenExternalFile || QLLinkAction::isLessonFile(file)));
}

// In lesson mode the panel gets this object as its filter and the file type list as an accessory;
// for other files it runs without either, so every file can be chosen.
void QLLinkToQuillfolioExternalFileActionVC::browseButtonAction()
{
    const bool lessons = isLessonFileMode();
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, lessons ? this : nullptr);
    panel->setFileMode(QFileDialog::ExistingFile);
    if (lessons)
        mOpenPanelAccessoryViewController.attachToPanel(panel.get());
    // Set only while the panel runs, so that fileTypesChanged refreshes a live panel and does
    // nothing at other times.
    mPanel = panel.get();
    const int result = platform::runFilePanel(*panel);
    mPanel = nullptr;
    // Takes the accessory view out of the panel before the panel is destroyed at the end of this
    // method. A Qt parent deletes its children, and the view is needed again for the next browse.
    if (lessons)
        mOpenPanelAccessoryViewController.view()->setParent(nullptr);
    if (result != QDialog::Accepted || panel->selectedFiles().isEmpty())
        return;
    // OK is enabled directly, since the panel accepts only an existing file.
    okButton()->setEnabled(true);
    mFilePath->setText(panel->selectedFiles().constFirst());
}

bool QLLinkToQuillfolioExternalFileActionVC::panelShouldEnableURL(QFileDialog*, const QUrl& url)
{
    const QVariantMap types = supportedFileTypes();
    const QStringList names = QLOpenPanelAccessoryViewController::listedTypeNames(types);
    // Item 0 is the default option and stands for all the types together; items from 1 on match
    // the names shifted by one. With the names Quillfolio and CFF, item 2 takes names.at(1) and
    // allows only "iwb". An item past the end leaves the list empty, and nothing is enabled.
    const int chosen = mOpenPanelAccessoryViewController.indexOfSelectedItem();
    QStringList extensions;
    if (chosen >= 1 && chosen <= names.size())
        extensions = types.value(names.at(chosen - 1)).toStringList();
    else if (chosen <= 0)
        for (const QString& name : names)
            extensions << types.value(name).toStringList();
    if (extensions.isEmpty())
        return false;
    const QFileInfo file(url.toLocalFile());
    // Folders stay enabled whatever type is chosen, so the user can still move through them to a
    // file.
    if (file.isDir())
        return true;
    return extensions.contains(file.suffix(), Qt::CaseSensitive);
}

bool QLLinkToQuillfolioExternalFileActionVC::panelShouldShowFilename(QFileDialog* panel, const QString& name)
{
    return panelShouldEnableURL(panel, QUrl::fromLocalFile(name));
}

void QLLinkToQuillfolioExternalFileActionVC::fileTypesChanged(QComboBox*)
{
    if (mPanel != nullptr)
        platform::revalidateFilePanel(*mPanel);
}

// Stores the path as it stands in the field. A relative one stays relative and is resolved against
// the lesson's folder each time the link is followed, so it still works after the lesson and its
// files are moved together.
void QLLinkToQuillfolioExternalFileActionVC::updateActionProperties()
{
    if (auto* action = dynamic_cast<QLLinkAction*>(selectedAction()))
        action->setActionTarget(mFilePath->text());
}
