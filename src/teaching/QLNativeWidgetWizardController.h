#pragma once

#include "uicontrols/QLDialogController.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QLDrawableMathsWidget;
class QLabel;
class QWidget;

// The dialog of a maths widget's wizard, in the modal dialog frame: the widget to be made
// shown as its picture, with OK and Cancel. The ready-made and custom tabs are not built
// yet; the dialog confirms or refuses the widget it is given.
class QLNativeWidgetWizardController : public QObject, public QLDialogWindowClosedCallBacks {
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 360;
    static constexpr int kPreviewHeight = 240;

    explicit QLNativeWidgetWizardController(QString title);
    ~QLNativeWidgetWizardController() override;

    // Runs the dialog on the widget and returns it after OK, null after Cancel or the close
    // box; no dialog and null without a widget.
    std::shared_ptr<QLDrawableMathsWidget> showWizardDialogBySelectingWidget(
        std::shared_ptr<QLDrawableMathsWidget> widget);

    QLDialogController& dialog() { return mDialog; }
    QWidget* view();
    void ok();
    void cancel();
    // Clears the dialog's delegate, stops the modal run and closes the dialog window.
    void close();
    // The close box counts as Cancel.
    void dialogWindowDidClosedNotification(QLDialogFrameController* controller) override;

private:
    QWidget* loadView();

    QString mTitle;
    QLDialogController mDialog;
    QPointer<QWidget> mView;
    QLabel* mPreview = nullptr;
    std::shared_ptr<QLDrawableMathsWidget> mLastSelectedWidget;
};
