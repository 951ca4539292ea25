#pragma once

#include "toolbars/QLAlertViewController.h"

class QTextBrowser;

// The end-user licence agreement, read-only ("QLEndUserLicenceAgreementView"): the
// international text when the first preferred language is "en-US", the general one
// otherwise. A missing text leaves the view empty.
class QLEndUserLicenseAgreeViewController : public QLAlertViewController {
    Q_OBJECT
public:
    explicit QLEndUserLicenseAgreeViewController(QObject* parent = nullptr);

    // The resource name of the text for the first preferred language.
    static QString licenceResourceName(const QString& language);
    QTextBrowser* licenceTextView() { view(); return mLicenceTextView; }

protected:
    QWidget* loadView() override;

private:
    QTextBrowser* mLicenceTextView = nullptr;
};
