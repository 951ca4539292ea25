#pragma once

#include "toolbars/QLQuestionAlertViewController.h"

// The question before unsaved work is dropped ("QLDialogSaveView"): 0 save first, 1 go on
// without saving, 2 cancel (also when the window is closed without a button).
class QLDialogSaveAlertViewController : public QLQuestionAlertViewController {
    Q_OBJECT
public:
    static constexpr int kSave = 0;
    static constexpr int kDontSave = 1;
    static constexpr int kCancel = 2;

    explicit QLDialogSaveAlertViewController(QObject* parent = nullptr);

    int getSaveAlertResponse() const { return selectedAction(); }
    // Save: the key press a teacher gives without looking keeps the work.
    QWidget* initialFocusWidget() const override { return mSave; }

protected:
    QList<QWidget*> makeButtons(QWidget* root) override;

private:
    QWidget* mSave = nullptr;
};
