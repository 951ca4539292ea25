#pragma once

#include "toolbars/QLQuestionAlertViewController.h"

// A yes/no question ("QLConfirmAlert"): 1 yes, 0 no (also when the window is closed
// without a button).
class QLConfirmAlertViewController : public QLQuestionAlertViewController {
    Q_OBJECT
public:
    static constexpr int kNo = 0;
    static constexpr int kYes = 1;

    explicit QLConfirmAlertViewController(QObject* parent = nullptr);

    int getConfirmAlertResponse() const { return selectedAction(); }

protected:
    QList<QWidget*> makeButtons(QWidget* root) override;
};

// The confirmation before something is deleted: until a caller sets its own text it asks
// the localised "CONFIRM_DELETE_MESSAGE".
class QLDeleteAlertViewController : public QLConfirmAlertViewController {
    Q_OBJECT
public:
    explicit QLDeleteAlertViewController(QObject* parent = nullptr);
};
