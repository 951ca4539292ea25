/*
 * Builds the progress overlay on first use and keeps its bar and Cancel button up to date. Every
 * accessor goes through view(), so callers may set an action or progress before the overlay has
 * been shown. The second controller places the same overlay in a dialog window, edge to edge.
 */
#include "uicontrols/QLProgressBarViewController.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLDialogWindow.h"

#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

class DimmedSheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1f, 0x2b, 0x3e, 0xa0)); }
};

}  // namespace

QLProgressBarViewController::QLProgressBarViewController(QObject* parent) : QLViewController(parent) {}

// The view may already have gone with a parent widget; the QPointer is then null and the delete
// does nothing.
QLProgressBarViewController::~QLProgressBarViewController()
{
    delete mView;
}

QWidget* QLProgressBarViewController::view()
{
    if (!mView) {
        mView = new DimmedSheet;
        auto* layout = new QVBoxLayout(mView);
        mProgress = new QProgressBar(mView);
        // An equal minimum and maximum of 0 makes Qt show a busy bar without a percentage.
        mProgress->setRange(0, 0);
        mProgress->setFixedWidth(240);
        mProgress->setTextVisible(false);
        layout->addStretch();
        layout->addWidget(mProgress, 0, Qt::AlignHCenter);
        mCancel = new QPushButton(platform::localizedString(QStringLiteral("CANCEL_LABEL")), mView);
        mCancel->setVisible(bool(mCancelAction));
        // The action is looked up at the click, so one set after the view was built is the one
        // that runs.
        QObject::connect(mCancel, &QPushButton::clicked, this, [this] {
            if (mCancelAction)
                mCancelAction();
        });
        layout->addWidget(mCancel, 0, Qt::AlignHCenter);
        layout->addStretch();
    }
    return mView;
}

QPushButton* QLProgressBarViewController::cancelButton()
{
    view();
    return mCancel;
}

void QLProgressBarViewController::setCancelAction(std::function<void()> cancel)
{
    mCancelAction = std::move(cancel);
    cancelButton()->setVisible(bool(mCancelAction));
}

void QLProgressBarViewController::setProgress(int done, int total)
{
    // progressIndicator() builds the view if needed, which makes mProgress valid for the next
    // line. With a total of 5, a done of 7 shows as 5; a negative total counts as 0, the busy
    // state.
    progressIndicator()->setRange(0, std::max(total, 0));
    mProgress->setValue(total > 0 ? std::clamp(done, 0, total) : 0);
}

QProgressBar* QLProgressBarViewController::progressIndicator()
{
    view();
    return mProgress;
}

QLProgressbarController::QLProgressbarController()
    : mWindow(new QLDialogWindow), mContent(new QLProgressBarViewController(this))
{
    QWidget* sheet = mContent->view();
    sheet->setParent(mWindow);
    auto* layout = new QVBoxLayout(mWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet);
}

QLProgressbarController::~QLProgressbarController()
{
    // Deletes the sheet too, as a child of the window. The content controller is a child of this
    // object and goes later, finding its view pointer already null.
    delete mWindow;
}
