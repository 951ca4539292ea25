#pragma once

#include "toolbars/QLAlertViewController.h"

#include <QUrl>

// The About box's content ("QLAboutDialogView"): the product's name, "v" and the version,
// links to the home and support pages, and the licence agreement in a dialog of its own.
class QLAboutDialogViewController : public QLAlertViewController {
    Q_OBJECT
public:
    // The website address setting; empty (the link disabled) when none is set.
    static QUrl homePage();
    static const QUrl& supportPage();

    explicit QLAboutDialogViewController(QObject* parent = nullptr);

    QString versionText() const;

    void clickedWebLinkSupport();
    void clickedWebLink();
    // The licence text, run modally on top of the About box.
    void clickedEULA();

protected:
    QWidget* loadView() override;
};
