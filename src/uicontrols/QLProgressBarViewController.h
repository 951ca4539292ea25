#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>

class QLDialogWindow;
class QProgressBar;

// The progress overlay ("QLProgressBarView") laid over the main window during long work:
// a dimmed sheet with a busy bar in its middle.
class QLProgressBarViewController : public QLViewController {
    Q_OBJECT
public:
    explicit QLProgressBarViewController(QObject* parent = nullptr);
    ~QLProgressBarViewController() override;

    QWidget* view() override;
    QProgressBar* progressIndicator();

private:
    QPointer<QWidget> mView;
    QProgressBar* mProgress = nullptr;
};

// The same overlay in a dialog window of its own.
class QLProgressbarController : public QObject {
    Q_OBJECT
public:
    QLProgressbarController();
    ~QLProgressbarController() override;
    QLDialogWindow* window() const { return mWindow; }

private:
    QLDialogWindow* mWindow;
};
