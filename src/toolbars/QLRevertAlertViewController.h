#pragma once

#include "toolbars/QLAlertViewController.h"

// The question before a lesson goes back to its saved file ("QLRevertAlert"): 0 revert,
// 1 cancel (also when the window is closed without a button). Only the header shows.
class QLRevertAlertViewController : public QLAlertViewController {
    Q_OBJECT
public:
    static constexpr int kRevert = 0;
    static constexpr int kCancel = 1;

    explicit QLRevertAlertViewController(QObject* parent = nullptr);

    void setHeader(const QString& text);
    QString header() const { return mHeaderText; }
    // The description field stays hidden; the text is not shown.
    void setDescription(const QString& text);
    int getRevertAlertResponse() const { return selectedAction(); }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString mHeaderText;
    QLabel* mHeader = nullptr;
    QLabel* mDescription = nullptr;
};
