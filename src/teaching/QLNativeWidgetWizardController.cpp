/*
 * Builds the wizard dialog, runs it modally and hands back the chosen widget. The view is built on
 * first request; a run then fills the model with the presets, attaches the custom pane, picks the
 * starting tab and blocks in runModal. OK, Cancel and the close notification put the result into
 * mLastSelectedWidget and stop the modal run, after which the model and pane are cleared and the
 * result returned. The tab setters and selectionIndex need the view to exist already.
 */
#include "teaching/QLNativeWidgetWizardController.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLReadyMadeWidgetView.h"
#include "teaching/QLWidgetCustomPane.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLTabView.h"

#include <QBoxLayout>
#include <QListView>

#include <algorithm>

namespace {

constexpr int kButtonWidth = 96;
constexpr int kTabButtonWidth = 130;
constexpr int kButtonHeight = 30;
constexpr int kContentWidth = 520;
constexpr int kContentHeight = 380;

}  // namespace

QLNativeWidgetWizardController::QLNativeWidgetWizardController() = default;

QLNativeWidgetWizardController::~QLNativeWidgetWizardController()
{
    // Once the view has a parent, that parent deletes it; the QPointer is null if this has already
    // happened.
    if (mView != nullptr && mView->parent() == nullptr)
        delete mView;
}

bool QLNativeWidgetWizardController::isReadyMadeWidget(const QLDrawableMathsWidget& widget) const
{
    return std::any_of(mReadyMadeWidgets.cbegin(), mReadyMadeWidgets.cend(),
                       [&widget](const auto& preset) { return widget.isEqualToWidget(*preset); });
}

void QLNativeWidgetWizardController::addReadyMadeWidget(std::shared_ptr<QLDrawableMathsWidget> widget,
                                                        const QString& thumbnailName)
{
    // Preset and thumbnail name are appended together below, so one index fits both lists.
    widget->setThumbnail(QImage(QStringLiteral(":/Quillora/NativeWidgets/") + thumbnailName));
    mReadyMadeWidgets.append(std::move(widget));
    mThumbnailNames.append(thumbnailName);
}

QWidget* QLNativeWidgetWizardController::view()
{
    if (mView.isNull())
        mView = loadView();
    return mView;
}

QWidget* QLNativeWidgetWizardController::loadView()
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("QLNativeWidgetWizard"));
    // The unused pointer argument only carries the button class: callers pass a typed null so that
    // Button is deduced.
    const auto button = [root]<class Button>(Button*, const char* name, const QString& title, int width) {
        auto* made = new Button(root);
        made->setObjectName(QString::fromLatin1(name));
        made->setText(title);
        made->setFixedSize(width, kButtonHeight);
        return made;
    };
    mReadyMadeButton = button(static_cast<QLButtonWithCap*>(nullptr), "setReadymadeTab:",
                              platform::localizedString(QStringLiteral("Ready-made"), QStringLiteral("NativeWidgets")),
                              kTabButtonWidth);
    mCustomWidgetButton = button(static_cast<QLButtonWithCap*>(nullptr), "setCustomTab:",
                                 platform::localizedString(QStringLiteral("Custom"), QStringLiteral("NativeWidgets")),
                                 kTabButtonWidth);
    connect(mReadyMadeButton, &QAbstractButton::clicked, this, [this] { setReadymadeTab(); });
    connect(mCustomWidgetButton, &QAbstractButton::clicked, this, [this] { setCustomTab(); });

    mModel = new QLReadyMadeWidgetsModel(root);
    mCollection = new QListView(root);
    mCollection->setObjectName(QStringLiteral("readyMadeWidgetsCollection"));
    mCollection->setViewMode(QListView::IconMode);
    mCollection->setMovement(QListView::Static);
    mCollection->setResizeMode(QListView::Adjust);
    mCollection->setUniformItemSizes(true);
    mCollection->setSpacing(6);
    mCollection->setSelectionMode(QAbstractItemView::SingleSelection);
    mCollection->setMouseTracking(true);
    mCollection->viewport()->setAttribute(Qt::WA_Hover);
    mCollection->setItemDelegate(new QLReadyMadeWidgetDelegate(mCollection));
    // setModel gives the view a new selection model, so the connection below must come after it.
    mCollection->setModel(mModel);
    // One preset stays selected: a click on empty space keeps the last one.
    connect(mCollection->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // When the selection is emptied, selectRow picks the kept row again; that change comes
        // back here with a chosen row and ends the cycle. The bound guards against a row the model
        // does not have.
        const QModelIndexList chosen = mCollection->selectionModel()->selectedIndexes();
        if (!chosen.isEmpty())
            mKeptRow = chosen.first().row();
        else if (mKeptRow < mModel->rowCount())
            selectRow(mKeptRow);
    });

    mCustomViewPlaceholder = new QWidget(root);
    mCustomViewPlaceholder->setObjectName(QStringLiteral("customViewPlaceholder"));
    // The layout installs itself on the placeholder; a run adds the pane's view to it.
    new QVBoxLayout(mCustomViewPlaceholder);
    mTemplatesView = new QLTabView(root);
    mTemplatesView->setObjectName(QStringLiteral("templatesView"));
    mTemplatesView->setFixedSize(kContentWidth, kContentHeight);
    const auto tab = [this](const QString& identifier, QWidget* page) {
        auto item = std::make_unique<QLTabViewItem>();
        // The label serves as an identifier: ok() compares it with kReadyMadeTab, so it must not
        // be translated.
        item->label = identifier;
        item->view = page;
        return mTemplatesView->addTabViewItem(std::move(item));
    };
    mReadyMadeItem = tab(kReadyMadeTab, mCollection);
    mCustomItem = tab(kCustomTab, mCustomViewPlaceholder);

    QLButton* cancelButton = button(static_cast<QLButton*>(nullptr), "cancel:",
                                    platform::localizedString(QStringLiteral("CANCEL_LABEL")), kButtonWidth);
    QLButton* okButton =
        button(static_cast<QLButton*>(nullptr), "ok:", platform::localizedString(QStringLiteral("OK_LABEL")), kButtonWidth);
    connect(cancelButton, &QAbstractButton::clicked, this, [this] { cancel(); });
    connect(okButton, &QAbstractButton::clicked, this, [this] { ok(); });

    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(20, 12, 20, 14);
    column->setSpacing(10);
    auto* tabs = new QHBoxLayout;
    tabs->addStretch();
    tabs->addWidget(mReadyMadeButton);
    tabs->addWidget(mCustomWidgetButton);
    tabs->addStretch();
    column->addLayout(tabs);
    column->addWidget(mTemplatesView);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancelButton);
    row->addWidget(okButton);
    column->addLayout(row);
    root->adjustSize();
    return root;
}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizardController::showWizardDialogBySelectingWidget(
    std::shared_ptr<QLDrawableMathsWidget> widget, std::shared_ptr<QLDrawableMathsWidget> customWidget)
{
    mCustomWidget = std::move(customWidget);
    mLastSelectedWidget = std::move(widget);
    if (mLastSelectedWidget == nullptr)
        return nullptr;
    // view() creates the model and the placeholder used below, so it has to come first.
    mDialog.setContent(view());
    mDialog.setTitle(windowTitle());
    mDialog.setDelegate(this);
    const QList<std::shared_ptr<QLDrawableMathsWidget>>& presets = readyMadeWidgets();
    for (int index = 0; index < presets.size(); ++index)
        mModel->insertObjectInReadyMadeWidgetsCollectionAtIndex(presets[index], index);
    if (mCustomWidgetVC == nullptr)
        mCustomWidgetVC = customWidgetViewController();
    const std::shared_ptr<QLDrawableMathsWidget> edited = mCustomWidget != nullptr ? mCustomWidget : mLastSelectedWidget;
    QLWidgetCustomPane* pane = mCustomWidgetVC.get();
    // The callback holds a plain pointer to the pane, so it must not be used once the pane is
    // gone; didEndEditing ends the editing after the modal run.
    edited->didBeginEditing([pane] { pane->refresh(); });
    edited->updateThumbnail();
    pane->setRepresentedObject(edited);
    mCustomViewPlaceholder->layout()->addWidget(pane->view());

    // A preset needs both the type's own check and a row in the model; the fraction 3/7 fails the
    // first and opens the custom tab.
    const int found = isReadyMadeWidget(*mLastSelectedWidget) ? mModel->indexOfWidget(*mLastSelectedWidget) : -1;
    if (found >= 0) {
        mKeptRow = found;
        selectRow(found);
        setReadymadeTab();
    } else {
        // Row 0 is still selected, so a switch to the ready-made tab finds a choice to confirm.
        mKeptRow = 0;
        selectRow(0);
        // Takes the place of a separate custom widget, if one was given, so the pane shows the
        // widget that was asked for.
        mCustomWidgetVC->setRepresentedObject(mLastSelectedWidget);
        setCustomTab();
    }
    // Blocks until close() stops the modal run; by then ok() or cancel() has stored the result.
    platform::runModal(mDialog.window());

    // Removing from the end keeps the remaining indexes valid, and the next run can insert from
    // index 0 again.
    for (int index = mModel->rowCount() - 1; index >= 0; --index)
        mModel->removeObjectFromReadyMadeWidgetsCollectionAtIndex(index);
    // The pane may show another widget than edited, as after the custom-tab branch above, so both
    // are ended; if they are the same widget, it gets the call twice.
    if (const std::shared_ptr<QLDrawableMathsWidget> shown = pane->representedObject())
        shown->didEndEditing();
    edited->didEndEditing();
    // Otherwise the placeholder would stay the parent and delete the pane's view along with
    // itself.
    pane->view()->setParent(nullptr);
    pane->setRepresentedObject(nullptr);
    mCustomWidget.reset();
    return std::exchange(mLastSelectedWidget, nullptr);
}

QString QLNativeWidgetWizardController::selectedTab() const
{
    const QLTabViewItem* selected = mTemplatesView != nullptr ? mTemplatesView->selectedTabViewItem() : nullptr;
    return selected != nullptr ? selected->label : QString();
}

int QLNativeWidgetWizardController::selectionIndex() const
{
    const QModelIndexList chosen = mCollection->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void QLNativeWidgetWizardController::selectRow(int row)
{
    if (row < 0 || row >= mModel->rowCount())
        return;
    mCollection->selectionModel()->select(mModel->index(row), QItemSelectionModel::ClearAndSelect);
    mCollection->setCurrentIndex(mModel->index(row));
}

void QLNativeWidgetWizardController::ok()
{
    if (selectedTab() == kReadyMadeTab) {
        const int row = selectionIndex();
        // No selected row gives null, the same result as Cancel.
        mLastSelectedWidget = row >= 0 ? mModel->readyMadeWidgetsCollection()[row] : nullptr;
    } else {
        // A field still being typed into commits first.
        if (QWidget* focused = mView->focusWidget())
            focused->clearFocus();
        mLastSelectedWidget = mCustomWidgetVC->representedObject();
    }
    close();
}

void QLNativeWidgetWizardController::cancel()
{
    mLastSelectedWidget = nullptr;
    close();
}

void QLNativeWidgetWizardController::close()
{
    // The delegate goes first: a close notification would call cancel() and wipe the result ok()
    // has just stored. The next run sets it again.
    mDialog.setDelegate(nullptr);
    platform::stopModal(mDialog.window());
    mDialog.window()->close();
}

void QLNativeWidgetWizardController::dialogWindowDidClosedNotification(QLDialogFrameController*)
{
    cancel();
}

void QLNativeWidgetWizardController::setCustomTab()
{
    switchTab(mCustomWidgetButton, mCustomItem);
}

void QLNativeWidgetWizardController::setReadymadeTab()
{
    switchTab(mReadyMadeButton, mReadyMadeItem);
}

void QLNativeWidgetWizardController::switchTab(QLButtonWithCap* target, QLTabViewItem* item)
{
    // The two buttons exclude each other: going from custom to ready-made activates the ready-made
    // button, deactivates the custom one and remembers the new one. On the first switch there is
    // no earlier button to deactivate.
    if (target != mPrevButton) {
        target->setActivated(true);
        if (mPrevButton != nullptr)
            mPrevButton->setActivated(false);
        mPrevButton = target;
    }
    mTemplatesView->selectTabViewItem(item);
}
