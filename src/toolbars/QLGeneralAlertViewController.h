#pragma once

#include "toolbars/QLAlertViewController.h"

class QTextEdit;

// An alert that tells something and is acknowledged with OK ("QLGeneralAlertView").
class QLGeneralAlertViewController : public QLAlertViewController {
    Q_OBJECT
public:
    static constexpr const char* kTextFontFamily = "Lucida Grande";
    static constexpr int kTextPointSize = 13;

    explicit QLGeneralAlertViewController(QObject* parent = nullptr);

    // Shown as white text in kTextFontFamily at kTextPointSize, whatever style it had.
    void setDescription(const QString& text);
    QTextEdit* descriptionView() { view(); return mDescription; }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString mText;
    QTextEdit* mDescription = nullptr;
};
