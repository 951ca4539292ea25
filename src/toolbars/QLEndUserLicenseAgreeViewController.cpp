/*
 * Shows the licence text in a read-only browser above a single OK button. The system language
 * picks one of two HTML resources when the view is loaded, so a later language change does not
 * affect a loaded view.
 */
#include "toolbars/QLEndUserLicenseAgreeViewController.h"

#include "platform/PreferredLanguage.h"
#include "platform/StandardFolders.h"
#include "uicontrols/QLButton.h"

#include <QFile>
#include <QTextBrowser>

QLEndUserLicenseAgreeViewController::QLEndUserLicenseAgreeViewController(QObject* parent)
    : QLAlertViewController(0, parent)
{
}

// The match is exact: "en-US" gets the international text, while "en" and "en-GB" get the general
// one.
QString QLEndUserLicenseAgreeViewController::licenceResourceName(const QString& language)
{
    return language == QLatin1String("en-US") ? QStringLiteral("End-User_Licence_Agreement_QLNX_InternationalGPL")
                                               : QStringLiteral("End-User_Licence_Agreement_QLNX_General_GPL");
}

QWidget* QLEndUserLicenseAgreeViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLEndUserLicenceAgreementView"), 560, 420);
    mLicenceTextView = new QTextBrowser(root);
    mLicenceTextView->setObjectName(QStringLiteral("mLicenceTextView"));
    mLicenceTextView->setReadOnly(true);
    // A clicked link would otherwise make the browser load its target in place of the licence.
    mLicenceTextView->setOpenLinks(false);
    const QString path = platform::pathForResource(QString::fromLatin1(platform::kMainBundle),
                                                   licenceResourceName(platform::currentSystemLanguage()),
                                                   QStringLiteral("html"));
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        mLicenceTextView->setHtml(QString::fromUtf8(file.readAll()));
    arrange(root, {mLicenceTextView}, {button(root, QStringLiteral("clickedOK:"), tr("OK"), std::nullopt)});
    return root;
}
