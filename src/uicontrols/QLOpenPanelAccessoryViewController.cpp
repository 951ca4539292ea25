/*
 * Builds a file-type combo box on first use and can host it in a file dialog's layout. Access to
 * the combo box goes through view(), so the types may be set before or after the dialog is
 * attached. A user's choice is passed to the delegate together with the combo box itself.
 */
#include "uicontrols/QLOpenPanelAccessoryViewController.h"

#include "platform/LocalizedString.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QLOpenPanelAccessoryViewController::QLOpenPanelAccessoryViewController(QObject* parent) : QLViewController(parent) {}

QLOpenPanelAccessoryViewController::~QLOpenPanelAccessoryViewController()
{
    // A dialog that took the view over may have destroyed it already; the QPointer is then null
    // and the delete does nothing.
    delete mView;
}

QWidget* QLOpenPanelAccessoryViewController::view()
{
    if (!mView) {
        mView = new QWidget;
        auto* layout = new QHBoxLayout(mView);
        layout->setContentsMargins(0, 0, 0, 0);
        mFilesTypesPopup = new QComboBox(mView);
        layout->addWidget(mFilesTypesPopup, 1);
        // The activated signal follows a user's choice only, so refilling the list does not reach
        // the delegate.
        connect(mFilesTypesPopup, &QComboBox::activated, this, &QLOpenPanelAccessoryViewController::fileTypesChanged);
    }
    return mView;
}

QComboBox* QLOpenPanelAccessoryViewController::filesTypesPopup()
{
    view();
    return mFilesTypesPopup;
}

QString QLOpenPanelAccessoryViewController::titleForType(const QString& name, const QStringList& extensions)
{
    if (extensions.isEmpty())
        return name;
    QString title = name + QStringLiteral(" (");
    for (const QString& extension : extensions)
        title += QStringLiteral("*.") + extension + QStringLiteral("; ");
    // For "Images" with png and jpg the text ends in "*.jpg; " and the last semicolon becomes the
    // bracket, giving "Images (*.png; *.jpg) " with the space kept.
    title[title.size() - 2] = QLatin1Char(')');
    return title;
}

void QLOpenPanelAccessoryViewController::setFilesTypes(const QVariantMap& fileTypes)
{
    QComboBox* popup = filesTypesPopup();
    popup->clear();
    // With this row the type names start at index 1; it is added even when its text has no
    // translation, which keeps that offset.
    if (mShowDefaultOption) {
        const QString key = QStringLiteral("SUPPORTED_FILES");
        const QString text = platform::localizedString(key);
        popup->addItem(text == key ? QString() : text);
    }
    for (const QString& name : listedTypeNames(fileTypes))
        popup->addItem(titleForType(name, fileTypes.value(name).toStringList()));
}

QStringList QLOpenPanelAccessoryViewController::listedTypeNames(const QVariantMap& fileTypes)
{
    const QString sortedKey = QStringLiteral("SortedKeys");
    // Without the sorted list, the names come in the map's ascending key order.
    return fileTypes.contains(sortedKey) ? fileTypes.value(sortedKey).toStringList() : fileTypes.keys();
}

int QLOpenPanelAccessoryViewController::indexOfSelectedItem()
{
    return filesTypesPopup()->currentIndex();
}

void QLOpenPanelAccessoryViewController::fileTypesChanged()
{
    if (mDelegate)
        mDelegate->fileTypesChanged(mFilesTypesPopup);
}

void QLOpenPanelAccessoryViewController::attachToPanel(QFileDialog* panel)
{
    // A native dialog has no Qt layout to add to, so this must come before the layout is read.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    if (auto* grid = qobject_cast<QGridLayout*>(panel->layout()))
        grid->addWidget(view(), grid->rowCount(), 0, 1, grid->columnCount());
}
