#pragma once

#include "effects/QLActionsViewController.h"

class QButtonGroup;
class QLObjectPickerView;
class QLabel;
class QRadioButton;

// The dialogs whose action aims at an object: the one carrying the action (choice tag 0,
// the all-zero id) or another one, picked by dragging the object picker onto it (tag 1).
class QLObjectPickerActionVC : public QLActionsViewController {
    Q_OBJECT
public:
    static constexpr int kThisObjectTag = 0;
    static constexpr int kOtherObjectTag = 1;

    // The layout's outlet names.
    struct Outlets {
        const char* picker;
        const char* choice;
        // The key of the layout's text above the choice.
        const char* textKey;
    };

    // The choice matrix's action: by the tag of the chosen cell.
    void selectedObjectChanged(int tag);
    void removeObjectPickerIndication() override;

    QButtonGroup* choiceMatrix() { view(); return mChoice; }
    QRadioButton* choiceCell(int tag);
    QLObjectPickerView* picker() { view(); return mPicker; }
    QLabel* pickerText() { view(); return mPickerText; }

protected:
    QLObjectPickerActionVC(QLActionDocument* document, QLDialogController* dialog, const QString& layoutName,
                           Outlets outlets);

    QSize contentSize() const override;
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;
    void updateViewWithCurrentAction() override;
    void updateActionProperties() override;
    QLabel* staticText() const { return mStaticText; }

private:
    void setPickerTextEnabled(bool enabled);

    Outlets mOutlets;
    QButtonGroup* mChoice = nullptr;
    QLObjectPickerView* mPicker = nullptr;
    QLabel* mPickerText = nullptr;
    QLabel* mStaticText = nullptr;
};

// Kind 1: plays or stops an object's effect.
class QLEnableDisableEffectVC : public QLObjectPickerActionVC {
    Q_OBJECT
public:
    QLEnableDisableEffectVC(QLActionDocument* document, QLDialogController* dialog);
};

// Kind 2: hides or reveals an object.
class QLHideRevealObjectVC : public QLObjectPickerActionVC {
    Q_OBJECT
public:
    QLHideRevealObjectVC(QLActionDocument* document, QLDialogController* dialog);
};

// Kinds 8 and 9: move an object one step back or forward, with texts of the kind.
class QLSendBackwardForwardActionVC : public QLObjectPickerActionVC {
    Q_OBJECT
public:
    QLSendBackwardForwardActionVC(QLActionDocument* document, QLDialogController* dialog);

    QString sendBackForwardStaticText() const;
    void setSendBackForwardStaticText(const QString& text);
    QString sendBackForwardPickerText();
    void setSendBackForwardPickerText(const QString& text);

protected:
    void awakeFromNib() override;
};
