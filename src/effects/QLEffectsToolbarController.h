#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QLActionDocument;
class QLButton;
class QLPopUpButton;
class QWidget;

// The actions and effects toolbar ("QLEffectsToolbar"): the Actions pop-up and its button,
// the Effects pop-up and its button. Every 0.1 s it reads the lesson's selection and sets
// the controls from it, touching only those whose state changed.
class QLEffectsToolbarController : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdentifier = 3;
    static constexpr int kPollMilliseconds = 100;

    explicit QLEffectsToolbarController(QLActionDocument* document);
    ~QLEffectsToolbarController() override;

    QWidget* view();
    void validateEffectsToolbarItems();
    void stopPolling() { mTimer.stop(); }
    bool isPolling() const { return mTimer.isActive(); }

    // The pop-ups' and buttons' actions.
    void setActionToObject();
    void actionButtonClicked();
    void showDialogForEffects();
    void effectButtonClicked();

    QLPopUpButton* actionsPopUp() { view(); return mActionsPopUp; }
    QLButton* actionButton() { view(); return mActionButton; }
    QLPopUpButton* effectsPopUp() { view(); return mEffectsPopUp; }
    QLButton* effectsButton() { view(); return mEffectsButton; }
    // Chains the four controls for the keyboard; the last one.
    QWidget* setNextKeyViews();
    // How many ticks changed a control.
    int controlChanges() const { return mControlChanges; }

private:
    struct State {
        bool actionsOn = false;
        bool actionButtonOn = false;
        int actionIndex = 0;
        bool effectsOn = false;
        bool effectButtonOn = false;
        int effectIndex = 0;
        bool operator==(const State&) const = default;
    };
    State stateOfSelection() const;
    void show(const State& state);
    // After a dialog, Cancel included, every control shows the selection again, not the
    // entry the user chose in a list.
    void showSelectionAgain();

    QLActionDocument* mCurrentDocument;
    QPointer<QWidget> mView;
    QLPopUpButton* mActionsPopUp = nullptr;
    QLButton* mActionButton = nullptr;
    QLPopUpButton* mEffectsPopUp = nullptr;
    QLButton* mEffectsButton = nullptr;
    QTimer mTimer;
    State mShown;
    bool mShownOnce = false;
    int mControlChanges = 0;
};
