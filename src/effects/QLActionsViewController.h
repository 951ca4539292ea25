#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAbstractButton;
class QLActionDocument;
class QLBehavior;
class QLButton;
class QLDialogController;
class QWidget;

// Base of the action dialogs: runs its view modally in the dialog frame, writes the
// controls into the action on OK and leaves it alone on Cancel. A controller made without
// a layout name has no view; it only shows alerts and questions.
class QLActionsViewController : public QObject {
    Q_OBJECT
public:
    static constexpr int kOkTag = 1;
    static constexpr int kCancelTag = 0;

    QLActionsViewController() = default;
    QLActionsViewController(QLActionDocument* document, QLDialogController* dialogController, QString layoutName);
    ~QLActionsViewController() override;

    // Runs the dialog on the action (edited in place); the action after OK, null otherwise.
    std::shared_ptr<QLBehavior> configureAction(std::shared_ptr<QLBehavior> action);
    // Shows the view in the dialog window and runs it; 1 after OK, else 0.
    int runModal();
    // Both buttons' action: OK carries kOkTag.
    void okCancelButtonAction(QAbstractButton* sender);
    // A fresh action of the kind becomes the one being edited.
    void setSelectedActionForType(int type);

    // Clears the picking highlights on the canvas; nothing here.
    virtual void removeObjectPickerIndication() {}

    bool isApplyActionsToGroupedObjects(bool grouping);
    void displayAlert(const QString& text);
    void errorMessage(int actionType, int result);

    QLBehavior* selectedAction() const { return mSelectedAction.get(); }
    QLActionDocument* currentDocument() const { return mCurrentDocument; }
    QLDialogController* dialogController() const { return mDialogController; }
    QString layoutName() const { return mLayoutName; }
    // The layout, built on first use (its hook runs then).
    QWidget* view();
    QLButton* okButton() { view(); return mOkButton; }
    int dialogReturn() const { return mDialogReturn; }

protected:
    // The layout's size, OK and Cancel included.
    virtual QSize contentSize() const;
    // Builds the dialog's own controls into the view (above the buttons).
    virtual void loadContent(QWidget*) {}
    // Runs once the layout is built.
    virtual void awakeFromNib() {}
    // Fills the controls from the action.
    virtual void updateViewWithCurrentAction() {}
    // Writes the controls into the action.
    virtual void updateActionProperties() {}

private:
    QLActionDocument* mCurrentDocument = nullptr;
    QLDialogController* mDialogController = nullptr;
    QString mLayoutName;
    std::shared_ptr<QLBehavior> mSelectedAction;
    QPointer<QWidget> mView;
    QLButton* mOkButton = nullptr;
    int mDialogReturn = 0;
};
