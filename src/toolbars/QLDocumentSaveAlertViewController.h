#pragma once

#include "toolbars/QLAlertViewController.h"

// The quit-time question for two or more edited lessons ("QLDocumnetSaveAlertView"): 0
// review them one by one, 1 discard every change, 2 cancel the quit (also when the window
// is closed without a button).
class QLDocumentSaveAlertViewController : public QLAlertViewController {
    Q_OBJECT
public:
    static constexpr int kReviewChanges = 0;
    static constexpr int kDiscardChanges = 1;
    static constexpr int kCancel = 2;

    explicit QLDocumentSaveAlertViewController(QObject* parent = nullptr);

    void setHeader(const QString& text);
    void setDescription(const QString& text);

    int getSaveAlertResponse() const { return selectedAction(); }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString mHeaderText;
    QString mDescriptionText;
    QLabel* mHeading = nullptr;
    QLabel* mDescription = nullptr;
};
