/*
 * Declares an alert whose two texts live in strings, which the getters read, apart from the labels
 * that show them once the view is loaded.
 */
#pragma once

#include "toolbars/QLAlertViewController.h"

// Tells that a lesson cannot be saved where asked ("QLPermissionDeniedView"); acknowledged
// with OK.
class QLPermissionDeniedAlert : public QLAlertViewController {
    Q_OBJECT
public:
    explicit QLPermissionDeniedAlert(QObject* parent = nullptr);

    void setErrorHeading(const QString& text);
    void setErrorDescription(const QString& text);
    QString errorHeading() const { return mHeadingText; }
    QString errorDescription() const { return mDescriptionText; }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString mHeadingText;
    QString mDescriptionText;
    // Null until loadView creates them as fields of the root view.
    QLabel* mErrorHeading = nullptr;
    QLabel* mErrorDescription = nullptr;
};
