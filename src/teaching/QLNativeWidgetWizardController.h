#pragma once

#include "uicontrols/QLDialogController.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QLButtonWithCap;
class QLDrawableMathsWidget;
class QLReadyMadeWidgetsModel;
class QLTabView;
class QLWidgetCustomPane;
class QListView;
class QWidget;
struct QLTabViewItem;

// The dialog of a maths widget's wizard, in the modal dialog frame: a ready-made tab with
// the type's presets as thumbnails, a custom tab with the pane of fields, tab buttons, OK and
// Cancel. The result is the preset selected on the ready-made tab or the pane's widget on
// the custom tab; none after Cancel or the close box. Subclasses give the presets, the
// pane and the title.
class QLNativeWidgetWizardController : public QObject, public QLDialogWindowClosedCallBacks {
    Q_OBJECT
public:
    static inline const QString kReadyMadeTab = QStringLiteral("readyMadeTab");
    static inline const QString kCustomTab = QStringLiteral("customTab");

    QLNativeWidgetWizardController();
    ~QLNativeWidgetWizardController() override;

    // The presets, in display order; made once with the controller.
    const QList<std::shared_ptr<QLDrawableMathsWidget>>& readyMadeWidgets() const { return mReadyMadeWidgets; }
    // Whether a preset equals it (isEqualToWidget).
    virtual bool isReadyMadeWidget(const QLDrawableMathsWidget& widget) const;
    virtual std::unique_ptr<QLWidgetCustomPane> customWidgetViewController() const = 0;
    virtual QString windowTitle() const = 0;

    // Runs the dialog selecting the widget (the pane shows the custom widget, else the
    // selecting one) and returns the result; no dialog and none without a widget.
    std::shared_ptr<QLDrawableMathsWidget> showWizardDialogBySelectingWidget(
        std::shared_ptr<QLDrawableMathsWidget> widget, std::shared_ptr<QLDrawableMathsWidget> customWidget = nullptr);

    QLDialogController& dialog() { return mDialog; }
    QWidget* view();
    void ok();
    void cancel();
    // Clears the dialog's delegate, stops the modal run and closes the dialog window.
    void close();
    void dialogWindowDidClosedNotification(QLDialogFrameController* controller) override;
    void setCustomTab();
    void setReadymadeTab();

    QLTabView* templatesView() const { return mTemplatesView; }
    QString selectedTab() const;
    QListView* collectionView() const { return mCollection; }
    QLReadyMadeWidgetsModel& collection() const { return *mModel; }
    int selectionIndex() const;
    QLButtonWithCap* readyMadeButton() const { return mReadyMadeButton; }
    QLButtonWithCap* customWidgetButton() const { return mCustomWidgetButton; }
    QLWidgetCustomPane* customPane() const { return mCustomWidgetVC.get(); }

    // The thumbnail picture names of the presets, in their order.
    const QStringList& thumbnailNames() const { return mThumbnailNames; }

protected:
    // Appends a preset with the thumbnail of that name.
    void addReadyMadeWidget(std::shared_ptr<QLDrawableMathsWidget> widget, const QString& thumbnailName);

private:
    QList<std::shared_ptr<QLDrawableMathsWidget>> mReadyMadeWidgets;
    QStringList mThumbnailNames;

    QWidget* loadView();
    void switchTab(QLButtonWithCap* target, QLTabViewItem* item);
    void selectRow(int row);

    QLDialogController mDialog;
    QPointer<QWidget> mView;
    QLTabView* mTemplatesView = nullptr;
    QLTabViewItem* mReadyMadeItem = nullptr;
    QLTabViewItem* mCustomItem = nullptr;
    QListView* mCollection = nullptr;
    QLReadyMadeWidgetsModel* mModel = nullptr;
    QWidget* mCustomViewPlaceholder = nullptr;
    QLButtonWithCap* mReadyMadeButton = nullptr;
    QLButtonWithCap* mCustomWidgetButton = nullptr;
    QLButtonWithCap* mPrevButton = nullptr;
    std::unique_ptr<QLWidgetCustomPane> mCustomWidgetVC;
    std::shared_ptr<QLDrawableMathsWidget> mLastSelectedWidget;
    std::shared_ptr<QLDrawableMathsWidget> mCustomWidget;
    int mKeptRow = 0;
};
