/*
 * Builds the About box from the base class's label and button helpers and answers its link
 * buttons. Those buttons arrive connected to this object, so their click connections are replaced
 * by handlers that open a web page or run the licence as a nested dialog; OK keeps the connection
 * it came with. The home address is read from the settings whenever it is needed, while the
 * support address is fixed.
 */
#include "toolbars/QLAboutDialogViewController.h"

#include "platform/UserDefaults.h"
#include "toolbars/QLEndUserLicenseAgreeViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLResourceManager.h"
#include "toolbars/QLWebsiteAddress.h"
#include "uicontrols/QLButton.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>

QUrl QLAboutDialogViewController::homePage()
{
    return quilloraWebsiteAddress(platform::UserDefaults::standard());
}

const QUrl& QLAboutDialogViewController::supportPage()
{
    // Static, because the caller gets a reference that must outlive the call.
    static const QUrl page(QStringLiteral("https://quillora.example/support/"));
    return page;
}

QLAboutDialogViewController::QLAboutDialogViewController(QObject* parent) : QLAlertViewController(0, parent) {}

QWidget* QLAboutDialogViewController::loadView()
{
    const QLResourceManager& strings = QLResourceManager::sharedResourceManager();
    QWidget* root = rootView(QStringLiteral("QLAboutDialogView"), 420, 200);
    QLabel* aboutTitle = textField(root, QStringLiteral("mAboutTilteText"), false);
    aboutTitle->setText(tr("About"));
    QLabel* productTitle = textField(root, QStringLiteral("mProductTitleText"), false);
    // Changing a copy of the label's font keeps its family.
    QFont large = productTitle->font();
    large.setPixelSize(26);
    large.setBold(true);
    productTitle->setFont(large);
    productTitle->setText(strings.getLocalizedApplicationName());
    QLabel* version = textField(root, QStringLiteral("mVersionNumber"), false);
    version->setText(versionText());
    QLButton* home = button(root, QStringLiteral("clickedWebLink:"), tr("Home Page"), std::nullopt);
    QLButton* support = button(root, QStringLiteral("clickedWebLinkSupport:"), tr("Support"), std::nullopt);
    QLButton* licence = button(root, QStringLiteral("clickedEULA:"), tr("Licence"), std::nullopt);
    // The links and the licence leave the About box open.
    for (QLButton* keeper : {home, support, licence})
        disconnect(keeper, &QAbstractButton::clicked, this, nullptr);
    // These connections come after the loop, which would otherwise remove them as well.
    connect(home, &QAbstractButton::clicked, this, &QLAboutDialogViewController::clickedWebLink);
    // Judged once, when the box is built; clickedWebLink reads the setting again.
    home->setEnabled(!homePage().isEmpty());
    connect(support, &QAbstractButton::clicked, this, &QLAboutDialogViewController::clickedWebLinkSupport);
    connect(licence, &QAbstractButton::clicked, this, &QLAboutDialogViewController::clickedEULA);
    arrange(root, {aboutTitle, productTitle, version},
            {home, support, licence, button(root, QStringLiteral("clickedOk:"), tr("OK"), std::nullopt)});
    return root;
}

QString QLAboutDialogViewController::versionText() const
{
    // Version 2.1 gives "v2.1".
    return QStringLiteral("v") + QCoreApplication::applicationVersion();
}

void QLAboutDialogViewController::clickedWebLinkSupport()
{
    QDesktopServices::openUrl(supportPage());
}

void QLAboutDialogViewController::clickedWebLink()
{
    // The setting may have been emptied since the button was enabled.
    if (const QUrl page = homePage(); !page.isEmpty())
        QDesktopServices::openUrl(page);
}

void QLAboutDialogViewController::clickedEULA()
{
    // Lives on the stack, so runModalDialog must be done with it by the time it returns.
    QLEndUserLicenseAgreeViewController licence;
    runModalDialog(licence, QLResourceManager::sharedResourceManager().getLocalizedStringForKey(
                                QStringLiteral("QUILLORA_EULA_TITLE")));
}
