#pragma once

#include "toolbars/QLAlertViewController.h"

#include <QLabel>
#include <QPointer>

// Told when the teacher answers Yes to the newer version.
class QLSoftwareUpdateViewControllerDelegate {
public:
    virtual ~QLSoftwareUpdateViewControllerDelegate() = default;
    virtual void updateSoftware() = 0;
};

// The content of the update dialog ("QLSoftwareUpdateView"): the running and the new version as
// plain text, and Yes (open the download page) or No.
class QLSoftwareUpdateViewController : public QLAlertViewController {
    Q_OBJECT
public:
    explicit QLSoftwareUpdateViewController(QObject* parent = nullptr);

    void setVersion(const QString& version);
    void setNewVersion(const QString& version);
    void setDelegate(QLSoftwareUpdateViewControllerDelegate* delegate) { mDelegate = delegate; }
    QLSoftwareUpdateViewControllerDelegate* delegate() const { return mDelegate; }

    void performYesAction();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString mYourVersionText;
    QString mNewVersionText;
    QPointer<QLabel> mYourVersion;
    QPointer<QLabel> mNewVersion;
    QLSoftwareUpdateViewControllerDelegate* mDelegate = nullptr;
};
