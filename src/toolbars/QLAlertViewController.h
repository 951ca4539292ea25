#pragma once

#include "uicontrols/QLViewController.h"

#include <QList>
#include <QPointer>

#include <optional>

class QLButton;
class QLabel;

// What the alert contents share: a view built on first use and named after its layout, the
// code of the button pressed (the code of creation until one is), and buttons that store
// their code, stop their window's modal run and close that window.
class QLAlertViewController : public QLViewController {
    Q_OBJECT
public:
    // A view never put into a window goes with the content.
    ~QLAlertViewController() override;
    QWidget* view() override;
    bool isViewLoaded() const { return !mView.isNull(); }

    int selectedAction() const { return mSelectedAction; }
    void setSelectedAction(int code) { mSelectedAction = code; }

protected:
    QLAlertViewController(int codeOfCreation, QObject* parent);

    // Makes the root view with its outlets.
    virtual QWidget* loadView() = 0;
    // Fills the outlets of a view just made.
    virtual void viewDidLoad() {}

    // The root view at its fixed size, named after the layout.
    static QWidget* rootView(const QString& layoutName, int width, int height);
    // A white text field; wraps when asked.
    static QLabel* textField(QWidget* parent, const QString& name, bool wraps);
    // A button named after its action; a click stores the code when there is one, stops the
    // modal run of the button's window and closes it.
    QLButton* button(QWidget* parent, const QString& action, const QString& title, std::optional<int> code);
    // Return and Enter press the default button, Escape the one that gives the safe answer,
    // wherever the keyboard is in the alert's window.
    static void setKeyButtons(QLButton* onReturn, QLButton* onEscape);
    // The texts from the top, the buttons in a row at the bottom right.
    static void arrange(QWidget* root, const QList<QWidget*>& texts, const QList<QWidget*>& buttons);

private:
    QPointer<QWidget> mView;
    int mSelectedAction;
};
