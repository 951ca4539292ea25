#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>

#include <functional>

class QLDialogWindow;
class QProgressBar;
class QPushButton;

// The progress overlay ("QLProgressBarView") laid over the main window during long work:
// a dimmed sheet with a busy bar in its middle and, for work that can stop, a Cancel
// button under it.
class QLProgressBarViewController : public QLViewController {
    Q_OBJECT
public:
    explicit QLProgressBarViewController(QObject* parent = nullptr);
    ~QLProgressBarViewController() override;

    QWidget* view() override;
    QProgressBar* progressIndicator();
    // Shown with an action; hidden without one.
    QPushButton* cancelButton();
    void setCancelAction(std::function<void()> cancel);
    // The bar shows done of total; a total of 0 makes it busy again.
    void setProgress(int done, int total);

private:
    QPointer<QWidget> mView;
    QProgressBar* mProgress = nullptr;
    QPushButton* mCancel = nullptr;
    std::function<void()> mCancelAction;
};

// The same overlay in a dialog window of its own.
class QLProgressbarController : public QObject {
    Q_OBJECT
public:
    QLProgressbarController();
    ~QLProgressbarController() override;
    QLDialogWindow* window() const { return mWindow; }
    QLProgressBarViewController* content() const { return mContent; }

private:
    QLDialogWindow* mWindow;
    QLProgressBarViewController* mContent;
};
