#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QLActionDocument;
class QLActionsViewController;
class QLBehavior;
class QLDialogController;

// The lesson's side of the objects' actions: the kinds the menus offer, the dialog of a
// kind for the selection, the grouping questions and the texts of failed runs.
class QLBehaviorController {
public:
    explicit QLBehaviorController(QLActionDocument* document);
    ~QLBehaviorController();
    QLBehaviorController(const QLBehaviorController&) = delete;
    QLBehaviorController& operator=(const QLBehaviorController&) = delete;

    // The kinds 0 to 9 in order: "BehaviorType" and the localised "BehaviorTitle".
    static QList<QVariantMap> getBehaviors();
    // The ten titles, made once.
    const QStringList& behaviorTitles();
    static std::shared_ptr<QLBehavior> createBehaviorForType(int type);
    // The localised text telling why an action of the type failed with the result; empty
    // for a pair that has none.
    static QString errorTextForAction(int actionType, int result);

    // Opens the kind's dialog for the selection of the active page in the dialog window and
    // puts the result on every selected object; kind 0 removes their actions at once.
    void showViewControllerForBehaviorType(int type, QLDialogController& dialogController);
    // The yes/no question before grouping (true) or ungrouping (false) objects with actions.
    bool isApplyActionsToGroupedObjects(bool grouping);
    // Shows why an action failed.
    void errorMessage(int actionType, int result);

    QLActionDocument* currentDocument() const { return mCurrentDocument; }
    // The dialog of the last opening, or the plain controller that shows the alerts.
    QLActionsViewController* actionsViewController() const { return mActionsViewController.get(); }

private:
    void loadActionsVC();
    std::unique_ptr<QLActionsViewController> dialogForType(int type, QLDialogController& dialogController) const;

    QLActionDocument* mCurrentDocument;
    QStringList mBehaviorTitles;
    std::unique_ptr<QLActionsViewController> mActionsViewController;
};
