#pragma once

#include "effects/QLActionsViewController.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class QLPopUpButton;

// Kind 7: the tool or mode to switch to; the pop-up's index is the tool code.
class QLQuilloraToolModeActionVC : public QLActionsViewController {
    Q_OBJECT
public:
    QLQuilloraToolModeActionVC(QLActionDocument* document, QLDialogController* dialog);

    // The 17 tools, codes 0 to 16: "ToolModeActionTitle" (empty for 0) and "ToolModeActionType".
    const QList<QVariantMap>& toolModeActions();
    const QStringList& toolModeActionTitles();
    // The pop-up's action.
    void selectionChanged();
    QLPopUpButton* toolPopUp() { view(); return mToolPopUp; }

protected:
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;
    void updateViewWithCurrentAction() override;
    void updateActionProperties() override;

private:
    QLPopUpButton* mToolPopUp = nullptr;
    QList<QVariantMap> mToolModeActions;
    QStringList mToolModeActionTitles;
};
