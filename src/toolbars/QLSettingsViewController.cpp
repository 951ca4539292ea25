/*
 * Puts together the settings window: general and multimedia tabs, with document and page tabs
 * between them when there is a lesson. view() builds the controls once, adds the tabs and connects
 * the buttons. OK asks each changed tab to validate and apply itself and closes the window if none
 * refuses; Cancel closes it without asking the tabs. The tab controllers belong to this object,
 * which also records the order they are shown in.
 */
#include "toolbars/QLSettingsViewController.h"

#include "platform/PreferredLanguage.h"
#include "platform/gui/Modal.h"
#include "toolbars/QLAboutDialogViewController.h"
#include "toolbars/QLDialogGeneralSettingsViewController.h"
#include "toolbars/QLDocumentSettingsViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLMultimediaSettingsViewController.h"
#include "toolbars/QLPageSettingsViewController.h"
#include "toolbars/QLResourceManager.h"
#include "uicontrols/QLAboutWindowController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLSettingsView.h"
#include "uicontrols/QLTabViewController.h"

#include <QCoreApplication>
#include <QLabel>

QLSettingsViewController::QLSettingsViewController(QLSettingsDocument* lesson, QObject* parent)
    : QLViewController(parent),
      mTabViewController(std::make_unique<QLTabViewController>()),
      mGeneral(std::make_unique<QLDialogGeneralSettingsViewController>()),
      mMultimedia(std::make_unique<QLMultimediaSettingsViewController>())
{
    // Page and document tabs are made together or not at all, so addTabs need test just one of
    // them.
    if (lesson != nullptr) {
        mPage = std::make_unique<QLPageSettingsViewController>(*lesson);
        mDocument = std::make_unique<QLDocumentSettingsViewController>(*lesson);
    }
}

QLSettingsViewController::~QLSettingsViewController()
{
    // The body runs before the members are destroyed, so the tab controllers still exist while the
    // view goes, together with the tab view placed inside it.
    delete mView;
}

QWidget* QLSettingsViewController::view()
{
    if (mView)
        return mView;
    mView = new QLSettingsView;
    mView->setObjectName(QStringLiteral("QLSettingsView"));
    mView->resize(600, 460);
    mVersionNumber = new QLabel(mView);
    mVersionNumber->setGeometry(440, 6, 140, 20);
    mVersionNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette colours = mVersionNumber->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    mVersionNumber->setPalette(colours);
    mVersionNumber->setText(QStringLiteral("v") + QCoreApplication::applicationVersion());
    auto* settingsArea = new QWidget(mView);
    settingsArea->setGeometry(10, 26, 580, 380);
    QWidget* tabs = mTabViewController->view();
    tabs->setParent(settingsArea);
    tabs->setGeometry(QRect(QPoint(0, 0), settingsArea->size()));
    addTabs();

    const auto makeButton = [this](const QString& name, const QString& title, const QRect& frame) {
        auto* button = new QLButton(mView);
        button->setObjectName(name);
        button->setText(title);
        button->setGeometry(frame);
        return button;
    };
    mAboutButton = makeButton(QStringLiteral("clickedAbout:"),
                              QLResourceManager::sharedResourceManager().getLocalizedStringForKey(
                                  QStringLiteral("QUILLORA_ABOUT_BUTTON")),
                              QRect(10, 418, 96, 30));
    mCancelButton = makeButton(QStringLiteral("clickedCancel:"), tr("Cancel"), QRect(388, 418, 96, 30));
    // The right edge, 494 + 96 = 590, is that of the settings area, 10 + 580.
    mOkButton = makeButton(QStringLiteral("clickedOk:"), tr("OK"), QRect(494, 418, 96, 30));
    connect(mAboutButton, &QAbstractButton::clicked, this, &QLSettingsViewController::clickedAbout);
    // clicked carries a bool, so the lambda passes the button itself, from which clickedCancel
    // finds the window to close.
    connect(mCancelButton, &QAbstractButton::clicked, this, [this] { clickedCancel(mCancelButton); });
    connect(mOkButton, &QAbstractButton::clicked, this, [this] { clickedOk(mOkButton); });
    return mView;
}

void QLSettingsViewController::addTabs()
{
    mTabOrder.clear();
    const QLResourceManager& strings = QLResourceManager::sharedResourceManager();
    struct Tab {
        QLSettingsController* controller;
        const char* key;
    };
    QList<Tab> tabs{{mGeneral.get(), "QUILLORA_GENERAL_SETTINGS_TAB_TITLE"}};
    if (mDocument != nullptr)
        tabs << Tab{mDocument.get(), "QUILLORA_DOCUMENT_SETTINGS_TITLE"} << Tab{mPage.get(), "QUILLORA_PAGE_SETTINGS_TITLE"};
    tabs << Tab{mMultimedia.get(), "QUILLORA_MULTIMEDIA_SETTINGS_TITLE"};
    // Arabic reads from the right, so the tabs become multimedia, page, document, general.
    if (platform::isArabicPreferredLanguage())
        std::reverse(tabs.begin(), tabs.end());
    for (const Tab& tab : tabs) {
        mTabViewController->addTabForViewController(tab.controller,
                                                    strings.getLocalizedStringForKey(QString::fromLatin1(tab.key)));
        mTabOrder << tab.controller;
    }
}

void QLSettingsViewController::showGeneralSettings()
{
    // view() adds the tabs, so it has to run before there is one to select.
    mTabViewController->selectTabViewItemForViewController(mGeneral.get());
}

void QLSettingsViewController::showPageSettings()
{
    if (mPage != nullptr)
        mTabViewController->selectTabViewItemForViewController(mPage.get());
}

void QLSettingsViewController::showDocumentSettings()
{
    if (mDocument != nullptr)
        mTabViewController->selectTabViewItemForViewController(mDocument.get());
}

void QLSettingsViewController::showMultimediaSettings()
{
    mTabViewController->selectTabViewItemForViewController(mMultimedia.get());
}

bool QLSettingsViewController::clickedOk(QWidget* sender)
{
    bool valid = true;
    // The casts give the list one element type; without a lesson the last two are null.
    for (QLSettingsController* tab : {static_cast<QLSettingsController*>(mGeneral.get()),
                                      static_cast<QLSettingsController*>(mMultimedia.get()),
                                      static_cast<QLSettingsController*>(mDocument.get()),
                                      static_cast<QLSettingsController*>(mPage.get())}) {
        // Calling clickedOK before testing valid lets later tabs run after a refusal: if general
        // refuses and page accepts, page is still applied and the result is false.
        if (tab != nullptr && tab->isDirty())
            valid = tab->clickedOK(sender) && valid;
    }
    // A tab that did not validate keeps the window open, so that nothing typed is lost.
    if (!valid)
        return false;
    // Shares the closing steps with Cancel; the values are already applied here.
    clickedCancel(sender);
    return true;
}

void QLSettingsViewController::clickedCancel(QWidget* sender)
{
    // Without a sender the view must have been built, as its window is used.
    QWidget* window = sender != nullptr ? sender->window() : mView->window();
    platform::stopModal(window);
    window->close();
}

void QLSettingsViewController::clickedAbout()
{
    // Both are locals, so the window and its content last no longer than the modal run.
    QLAboutWindowController window;
    QLAboutDialogViewController about;
    window.setContent(about.view());
    platform::runModal(window.window());
}
