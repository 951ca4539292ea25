#include "teaching/QLNativeWidgetWizardController.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "teaching/QLDrawableMathsWidget.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogWindow.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;

}  // namespace

QLNativeWidgetWizardController::QLNativeWidgetWizardController(QString title) : mTitle(std::move(title)) {}

QLNativeWidgetWizardController::~QLNativeWidgetWizardController()
{
    if (mView != nullptr && mView->parent() == nullptr)
        delete mView;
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
    mPreview = new QLabel(root);
    mPreview->setObjectName(QStringLiteral("preview"));
    mPreview->setFixedSize(kPreviewWidth, kPreviewHeight);
    mPreview->setAlignment(Qt::AlignCenter);
    mPreview->setAutoFillBackground(true);
    QPalette paper = mPreview->palette();
    paper.setColor(QPalette::Window, Qt::white);
    mPreview->setPalette(paper);
    const auto button = [root](const char* name, const char* key) {
        auto* made = new QLButton(root);
        made->setObjectName(QString::fromLatin1(name));
        made->setText(platform::localizedString(QString::fromLatin1(key)));
        made->setFixedSize(kButtonWidth, kButtonHeight);
        return made;
    };
    QLButton* cancelButton = button("cancel:", "CANCEL_LABEL");
    QLButton* okButton = button("ok:", "OK_LABEL");
    connect(cancelButton, &QAbstractButton::clicked, this, [this] { cancel(); });
    connect(okButton, &QAbstractButton::clicked, this, [this] { ok(); });
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(20, 12, 20, 14);
    column->setSpacing(10);
    column->addWidget(mPreview);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancelButton);
    row->addWidget(okButton);
    column->addLayout(row);
    root->adjustSize();
    return root;
}

std::shared_ptr<QLDrawableMathsWidget> QLNativeWidgetWizardController::showWizardDialogBySelectingWidget(
    std::shared_ptr<QLDrawableMathsWidget> widget)
{
    mLastSelectedWidget = std::move(widget);
    if (mLastSelectedWidget == nullptr)
        return nullptr;
    QWidget* content = view();
    // The widget's picture at its natural size, fitted into the preview.
    const QSizeF natural = mLastSelectedWidget->defaultSizeForPageSize(QSizeF(kPreviewWidth, kPreviewHeight));
    const QSize fitted = natural.isEmpty() ? QSize()
                                           : natural.scaled(QSizeF(kPreviewWidth - 20, kPreviewHeight - 20),
                                                            Qt::KeepAspectRatio)
                                                 .toSize();
    const QImage picture = fitted.isEmpty() ? QImage() : mLastSelectedWidget->createImage(fitted);
    mPreview->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    mDialog.setContent(content);
    mDialog.setTitle(mTitle);
    mDialog.setDelegate(this);
    platform::runModal(mDialog.window());
    mPreview->clear();
    return mLastSelectedWidget;
}

void QLNativeWidgetWizardController::ok()
{
    close();
}

void QLNativeWidgetWizardController::cancel()
{
    mLastSelectedWidget = nullptr;
    close();
}

void QLNativeWidgetWizardController::close()
{
    mDialog.setDelegate(nullptr);
    platform::stopModal(mDialog.window());
    mDialog.window()->close();
}

void QLNativeWidgetWizardController::dialogWindowDidClosedNotification(QLDialogFrameController*)
{
    cancel();
}
