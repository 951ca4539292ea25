/*
 * Shows a source's settings and turns the user's one answer into an announcement. The constructor
 * fills the controls from the source; scan writes them back and announces a ready transfer, while
 * cancel or closing the window announces a close request. mAnswered lets only the first answer
 * through. During the transfer the source's progress handler posts row counts to the main thread,
 * where showProgress moves the bar. The window ends through dismiss, which cuts its link to the
 * source before deleting it.
 */
#include "platform/twain/SaneSourceWindow.h"

#include "platform/twain/SaneDataSource.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace platform::twain {

namespace {

// If current is not among the choices, the box stays on its first entry; without choices it stays
// empty.
QComboBox* choiceBox(const std::vector<std::string>& choices, const std::string& current, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const std::string& choice : choices)
        box->addItem(QString::fromStdString(choice));
    box->setCurrentText(QString::fromStdString(current));
    return box;
}

}  // namespace

SaneSourceWindow::SaneSourceWindow(SaneDataSource& source, const QString& title, Announce announce)
    : mSource(&source), mAnnounce(std::move(announce))
{
    setWindowTitle(title);
    // Closing only hides the window. The source manager still holds a pointer to it, and dismiss
    // does the deleting.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* form = new QFormLayout;
    mMode = choiceBox(source.stringChoices("mode"), source.stringOption("mode"), this);
    form->addRow(QStringLiteral("Mode:"), mMode);
    const auto [lowest, highest] = source.intRange("resolution");
    mResolution = new QSpinBox(this);
    // The range has to come before the value: a spin box starts with 0 to 99 and would cut 300
    // down to 99.
    mResolution->setRange(lowest, highest);
    mResolution->setValue(source.intOption("resolution"));
    mResolution->setSuffix(QStringLiteral(" dpi"));
    form->addRow(QStringLiteral("Resolution:"), mResolution);
    const std::vector<std::string> sources = source.stringChoices("source");
    mPaperSource = choiceBox(sources, source.stringOption("source"), this);
    // A device without a choice of paper source gets no row. The empty box still exists, hidden,
    // so scan can test its count without a null check.
    if (!sources.empty())
        form->addRow(QStringLiteral("Source:"), mPaperSource);
    else
        mPaperSource->hide();
    mProgress = new QProgressBar(this);
    // A range of 0 to 1 at value 0 shows an empty, still bar; 0 to 0 would show it as busy.
    mProgress->setRange(0, 1);
    mProgress->setValue(0);
    auto* buttons = new QDialogButtonBox(this);
    mScan = buttons->addButton(QStringLiteral("Scan"), QDialogButtonBox::AcceptRole);
    mCancel = buttons->addButton(QDialogButtonBox::Cancel);
    mScan->setDefault(true);
    connect(mScan, &QPushButton::clicked, this, &SaneSourceWindow::scan);
    connect(mCancel, &QPushButton::clicked, this, &SaneSourceWindow::cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mProgress);
    layout->addWidget(buttons);
    // Rows arrive on the transfer thread; the bar moves on the main thread.
    QPointer<SaneSourceWindow> self(this);
    // The source can outlive its window, as after MSG_DISABLEDS, so the handler holds a guarded
    // pointer that turns null on deletion.
    source.setProgressHandler([self](int rows, int height) {
        QMetaObject::invokeMethod(
            self, [self, rows, height] {
                if (self)
                    self->showProgress(rows, height);
            },
            Qt::QueuedConnection);
    });
}

void SaneSourceWindow::dismiss(SaneSourceWindow* window)
{
    const auto letGo = [window] {
        // Makes a scan click that still comes in return early instead of using a source that may
        // be gone.
        window->mSource = nullptr;
        window->hide();
        // Deletes from the event loop, so the window may be dismissed from within one of its own
        // handlers.
        window->deleteLater();
    };
    // Never waits for the main thread, which may be waiting for the caller.
    if (QThread::currentThread() == window->thread())
        letGo();
    else
        QMetaObject::invokeMethod(window, letGo, Qt::QueuedConnection);
}

void SaneSourceWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The click is posted, not made here, so it runs after the show call has returned. Other
    // values, or none, leave the answer to the user.
    const QByteArray answer = qgetenv(kAnswerVariable);
    if (answer == "scan")
        QTimer::singleShot(0, mScan, &QPushButton::click);
    else if (answer == "cancel")
        QTimer::singleShot(0, mCancel, &QPushButton::click);
}

void SaneSourceWindow::scan()
{
    // A second click, or one after dismiss, must neither change the options nor announce another
    // transfer.
    if (mAnswered || !mSource)
        return;
    mAnswered = true;
    // The options are set before the announcement, so the transfer it starts finds them in place.
    mSource->setStringOption("mode", mMode->currentText().toStdString());
    mSource->setIntOption("resolution", mResolution->value());
    if (mPaperSource->count() > 0)
        mSource->setStringOption("source", mPaperSource->currentText().toStdString());
    // The casts give the list a single element type, which the loop needs to deduce it. Cancel is
    // disabled too, since the answer is final.
    for (QWidget* control : {static_cast<QWidget*>(mMode), static_cast<QWidget*>(mResolution),
                             static_cast<QWidget*>(mPaperSource), static_cast<QWidget*>(mScan),
                             static_cast<QWidget*>(mCancel)})
        control->setEnabled(false);
    // Busy until the first rows tell the height.
    mProgress->setRange(0, 0);
    mAnnounce(MSG_XFERREADY);
}

// Only hides the window and asks for the close; the application's MSG_DISABLEDS or MSG_CLOSEDS
// then dismisses it.
void SaneSourceWindow::cancel()
{
    if (mAnswered)
        return;
    mAnswered = true;
    hide();
    mAnnounce(MSG_CLOSEDSREQ);
}

void SaneSourceWindow::closeEvent(QCloseEvent* event)
{
    // The user's close while the images come in would leave the transfer without its source;
    // the application's own close (when it quits) goes through.
    if (mAnswered && event->spontaneous()) {
        event->ignore();
        return;
    }
    // Closing an unanswered window counts as Cancel; for an answered one this call returns at
    // once.
    cancel();
    event->accept();
}

void SaneSourceWindow::showProgress(int rows, int height)
{
    if (height <= 0) {
        mProgress->setRange(0, 0);
        return;
    }
    mProgress->setRange(0, height);
    // A progress bar ignores values beyond its range, so rows are capped: 3310 rows of 3300 show
    // as full.
    mProgress->setValue(std::min(rows, height));
}

}  // namespace platform::twain
