#pragma once
// A data source's own window: the scan's mode, resolution and paper source, Scan, Cancel and the
// progress of the transfer. Lives on the main thread; Scan and Cancel reach the application
// through the announcement it is given.
#include "platform/twain/TwainTypes.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace platform::twain {

class SaneDataSource;

class SaneSourceWindow : public QWidget {
    Q_OBJECT
public:
    using Announce = std::function<void(TW_UINT16 message)>;

    // $QUILLORA_SCAN_WINDOW_ANSWER "scan" or "cancel" makes the window answer itself once shown,
    // for runs that nobody watches.
    static constexpr const char* kAnswerVariable = "QUILLORA_SCAN_WINDOW_ANSWER";

    SaneSourceWindow(SaneDataSource& source, const QString& title, Announce announce);

    // From any thread: the window lets go of its source and goes away (from another thread,
    // once the main thread's loop gets to it). Only an answered window is dismissed from
    // another thread: it no longer touches its source.
    static void dismiss(SaneSourceWindow* window);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void scan();
    void cancel();
    void showProgress(int rows, int height);

    SaneDataSource* mSource;
    Announce mAnnounce;
    bool mAnswered = false;
    QComboBox* mMode = nullptr;
    QSpinBox* mResolution = nullptr;
    QComboBox* mPaperSource = nullptr;
    QProgressBar* mProgress = nullptr;
    QPushButton* mScan = nullptr;
    QPushButton* mCancel = nullptr;
};

}  // namespace platform::twain
