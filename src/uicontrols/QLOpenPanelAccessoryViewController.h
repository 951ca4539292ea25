#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QFileDialog;

class QLOpenPanelAccessoryViewDelegate {
public:
    virtual ~QLOpenPanelAccessoryViewDelegate() = default;
    virtual void fileTypesChanged(QComboBox* popup) = 0;
};

// The file-type pop-up under the application's open and save panels.
class QLOpenPanelAccessoryViewController : public QLViewController {
    Q_OBJECT
public:
    explicit QLOpenPanelAccessoryViewController(QObject* parent = nullptr);
    ~QLOpenPanelAccessoryViewController() override;

    QWidget* view() override;
    QComboBox* filesTypesPopup();

    // Type name -> list of extensions without the dot; "SortedKeys" (optional) gives the
    // names shown, in order.
    void setFilesTypes(const QVariantMap& fileTypes);
    // The type names of the table in the order the pop-up lists them.
    static QStringList listedTypeNames(const QVariantMap& fileTypes);
    int indexOfSelectedItem();
    // The pop-up's title for a type with those extensions.
    static QString titleForType(const QString& name, const QStringList& extensions);

    bool showDefaultOption() const { return mShowDefaultOption; }
    void setShowDefaultOption(bool show) { mShowDefaultOption = show; }
    QLOpenPanelAccessoryViewDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLOpenPanelAccessoryViewDelegate* delegate) { mDelegate = delegate; }

    // Puts the accessory under a (non-native) file dialog.
    void attachToPanel(QFileDialog* panel);

private:
    void fileTypesChanged();

    QPointer<QWidget> mView;
    QComboBox* mFilesTypesPopup = nullptr;
    bool mShowDefaultOption = false;
    QLOpenPanelAccessoryViewDelegate* mDelegate = nullptr;
};
