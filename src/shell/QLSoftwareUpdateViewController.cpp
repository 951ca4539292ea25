/*
 * Builds the content of the update dialog and passes a Yes answer on to the delegate. The version
 * texts may be set before or after the view exists: each setter stores its text and writes the
 * label only if there is one, and viewDidLoad sends the stored texts through the setters again.
 */
#include "shell/QLSoftwareUpdateViewController.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"

#include <QLabel>

QLSoftwareUpdateViewController::QLSoftwareUpdateViewController(QObject* parent) : QLAlertViewController(0, parent) {}

QWidget* QLSoftwareUpdateViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLSoftwareUpdateView"), 400, 170);
    QLabel* question = textField(root, QStringLiteral("mQuestion"), true);
    question->setText(platform::localizedString(QStringLiteral("UPDATE_QUESTION")));
    mYourVersion = textField(root, QStringLiteral("mYourVersion"), true);
    mNewVersion = textField(root, QStringLiteral("mNewVersion"), true);
    QLButton* yes = button(root, QStringLiteral("performYesAction:"), platform::localizedString(QStringLiteral("YES_LABEL")), 0);
    connect(yes, &QAbstractButton::clicked, this, &QLSoftwareUpdateViewController::performYesAction);
    QLButton* no = button(root, QStringLiteral("performNoAction:"), platform::localizedString(QStringLiteral("NO_LABEL")), 1);
    arrange(root, {mYourVersion, mNewVersion, question}, {no, yes});
    return root;
}

void QLSoftwareUpdateViewController::viewDidLoad()
{
    // loadView creates both labels without a version in them, so this call fills them; a version
    // that was not set goes in as an empty string.
    setVersion(mYourVersionText);
    setNewVersion(mNewVersionText);
}

void QLSoftwareUpdateViewController::setVersion(const QString& version)
{
    mYourVersionText = version;
    // The label is a QPointer: null before loadView and again after the label is destroyed, and
    // then only the text is kept.
    if (mYourVersion != nullptr)
        mYourVersion->setText(platform::localizedString(QStringLiteral("UPDATE_YOUR_VERSION")).arg(version));
}

void QLSoftwareUpdateViewController::setNewVersion(const QString& version)
{
    mNewVersionText = version;
    if (mNewVersion != nullptr)
        mNewVersion->setText(platform::localizedString(QStringLiteral("UPDATE_NEW_VERSION")).arg(version));
}

void QLSoftwareUpdateViewController::performYesAction()
{
    if (mDelegate != nullptr)
        mDelegate->updateSoftware();
}
