/*
 * Builds and runs the dialogs that choose which object an action works on. The base class does the
 * work: loadContent creates the two radio buttons and the picker, updateViewWithCurrentAction
 * shows a target stored earlier, selectedObjectChanged switches the picker on or off, and
 * updateActionProperties writes the result into the action. The picker reports back by enabling
 * the OK button after a successful drop. The subclasses supply names and text keys, and the
 * backward/forward dialog also swaps its texts to suit the kind of action.
 */
#include "effects/QLPickerActionDialogs.h"

#include "drawables/QLDrawableElement.h"
#include "effects/QLActionTypes.h"
#include "effects/QLObjectPickerView.h"
#include "effects/QLTargetedActions.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLCaption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int kPickerSize = 48;

QString localizedKey(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

// Both text roles are set so that one helper serves labels and radio buttons alike. The colour
// applies to every palette group, so a disabled widget would show it too.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    widget->setPalette(colours);
}

}  // namespace

QLObjectPickerActionVC::QLObjectPickerActionVC(QLActionDocument* document, QLDialogController* dialog,
                                               const QString& layoutName, Outlets outlets)
    : QLActionsViewController(document, dialog, layoutName), mOutlets(outlets)
{
}

QSize QLObjectPickerActionVC::contentSize() const
{
    // The fixed coordinates in loadContent are made for this size: the picker text, the lowest
    // item, ends at x = 50 + 330 = 380 and y = 108 + 40 = 148.
    return QSize(400, 210);
}

void QLObjectPickerActionVC::loadContent(QWidget* root)
{
    mStaticText = qlCaption(root, localizedKey(mOutlets.textKey), QRect(20, 14, 360, 22));
    mStaticText->setObjectName(QStringLiteral("mSendBackForwardStaticText"));
    mChoice = new QButtonGroup(root);
    mChoice->setObjectName(QString::fromLatin1(mOutlets.choice));
    const auto cell = [this, root](int tag, const char* key, int y) {
        auto* made = new QRadioButton(localizedKey(key), root);
        made->setObjectName(QStringLiteral("cell%1").arg(tag));
        made->setGeometry(30, y, 220, 24);
        setTextColour(made, Qt::white);
        // The tag doubles as the button's group id, which is what idClicked, checkedId and
        // choiceCell work with.
        mChoice->addButton(made, tag);
    };
    cell(kThisObjectTag, "ACTION_THIS_OBJECT", 46);
    cell(kOtherObjectTag, "ACTION_ANOTHER_OBJECT", 76);
    mChoice->button(kThisObjectTag)->setChecked(true);
    // idClicked reports user clicks but not setChecked, so checking a cell from code does not run
    // selectedObjectChanged.
    connect(mChoice, &QButtonGroup::idClicked, this, &QLObjectPickerActionVC::selectedObjectChanged);

    mPicker = new QLObjectPickerView(root);
    mPicker->setObjectName(QString::fromLatin1(mOutlets.picker));
    mPicker->setParentViewController(this);
    mPicker->setGeometry(260, 56, kPickerSize, kPickerSize);
    mPickerText = qlCaption(root, localizedKey("OBJECT_PICKER_TEXT"), QRect(50, 108, 330, 40));
    mPickerText->setObjectName(QStringLiteral("mPickerText"));
    mPickerText->setWordWrap(true);
}

QRadioButton* QLObjectPickerActionVC::choiceCell(int tag)
{
    // A tag that has no cell gives null.
    return qobject_cast<QRadioButton*>(choiceMatrix()->button(tag));
}

void QLObjectPickerActionVC::setPickerTextEnabled(bool enabled)
{
    // Just the colour changes; the label itself is never disabled. The dimmed shade comes from the
    // application's palette.
    setTextColour(mPickerText, enabled ? QColor(Qt::white)
                                       : QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
}

void QLObjectPickerActionVC::awakeFromNib()
{
    // Matches the initial choice made in loadContent, where "this object" is checked and the
    // picker is not in use.
    setPickerTextEnabled(false);
}

void QLObjectPickerActionVC::selectedObjectChanged(int tag)
{
    // The widgets used below are null until loadContent has run, so the view is asked for first.
    view();
    if (tag == kOtherObjectTag) {
        setPickerTextEnabled(true);
        mPicker->acceptMouseEvents(true);
        mPicker->trackingAreaAdd(true);
        mPicker->setPickerImage(QLObjectPickerView::kActiveImage);
        mPicker->update();
        // OK stays off until the picker is released over an object; QLObjectPickerView::mouseUp
        // turns it on again.
        okButton()->setEnabled(false);
    } else if (tag == kThisObjectTag) {
        setPickerTextEnabled(false);
        mPicker->acceptMouseEvents(false);
        mPicker->setPickerImage(QLObjectPickerView::kInactiveImage);
        mPicker->trackingAreaAdd(false);
        mPicker->update();
        // The highlights must go out before the target is cleared, because this call reads the
        // target from the picker. The target has to be cleared as well: updateActionProperties
        // applies a remaining pick after the self id and would overwrite it.
        removeObjectPickerIndication();
        mPicker->setTargetElement({});
        okButton()->setEnabled(true);
    }
}

void QLObjectPickerActionVC::updateViewWithCurrentAction()
{
    // An action without a target, or aimed at its own object, keeps the state loadContent set up.
    // The id is compared without regard to letter case.
    const auto* action = dynamic_cast<const QLTargetedAction*>(selectedAction());
    if (action == nullptr || action->targetElementId().isEmpty()
        || action->targetElementId().compare(QLTargetedAction::kSelfTargetId, Qt::CaseInsensitive) == 0)
        return;
    // Checking the cell here does not emit idClicked, so the picker is switched on by hand. OK is
    // left as it is, since the stored target is already a valid choice without a new pick.
    mChoice->button(kOtherObjectTag)->setChecked(true);
    setPickerTextEnabled(true);
    mPicker->acceptMouseEvents(true);
    mPicker->setPickerImage(QLObjectPickerView::kActiveImage);
    mPicker->update();
}

void QLObjectPickerActionVC::updateActionProperties()
{
    auto* action = dynamic_cast<QLTargetedAction*>(selectedAction());
    if (action == nullptr)
        return;
    // With "this object" checked and no pick, the self id is written. With "another object"
    // checked, the id changes only if a picked element still exists; one deleted since the drop
    // locks to null.
    if (mChoice->checkedId() == kThisObjectTag)
        action->setTargetElementId(QLTargetedAction::kSelfTargetId);
    // Reopened on another object and left without a new pick, the action keeps its target.
    if (const std::shared_ptr<QLDrawableElement> picked = mPicker->targetElement()) {
        action->setTargetElementId(picked->elementID());
        QLObjectPickerView::setPickingHighlight(picked, false);
    }
}

void QLObjectPickerActionVC::removeObjectPickerIndication()
{
    // Reads the member rather than picker(), so clearing highlights does not ask for a view that
    // was never built.
    if (mPicker == nullptr)
        return;
    // Both are cleared because the object last dragged over and the one released on are found
    // separately and may differ.
    QLObjectPickerView::setPickingHighlight(mPicker->previousElement(), false);
    QLObjectPickerView::setPickingHighlight(mPicker->targetElement(), false);
}

// The braces fill Outlets in order: picker name, choice name, then the key of the text above the
// choice.
QLEnableDisableEffectVC::QLEnableDisableEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLObjectPickerActionVC(document, dialog, QStringLiteral("QLEnableDisableEffect"),
                             {"mEnableDisablePicker", "mEnableDisableObject", "ENABLEDISABLE_EFFECT_TEXT"})
{
}

QLHideRevealObjectVC::QLHideRevealObjectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLObjectPickerActionVC(document, dialog, QStringLiteral("QLHideRevealObject"),
                             {"mHideRevealPicker", "mHideRevealObject", "HIDEREVEAL_OBJECT_TEXT"})
{
}

QLSendBackwardForwardActionVC::QLSendBackwardForwardActionVC(QLActionDocument* document, QLDialogController* dialog)
    : QLObjectPickerActionVC(document, dialog, QStringLiteral("QLSendBackwardForwardAction"),
                             {"mBackForwardPicker", "mObjectToSendBackForward", "SENDBACKWARD"})
{
}

QString QLSendBackwardForwardActionVC::sendBackForwardStaticText() const
{
    // Unlike the setter, this does not ask for the view, so it gives an empty string before the
    // content is loaded.
    return staticText() != nullptr ? staticText()->text() : QString();
}

void QLSendBackwardForwardActionVC::setSendBackForwardStaticText(const QString& text)
{
    view();
    staticText()->setText(text);
}

QString QLSendBackwardForwardActionVC::sendBackForwardPickerText()
{
    return pickerText()->text();
}

void QLSendBackwardForwardActionVC::setSendBackForwardPickerText(const QString& text)
{
    pickerText()->setText(text);
}

void QLSendBackwardForwardActionVC::awakeFromNib()
{
    // The base version dims the picker text; the calls below change only the wording, so the
    // dimming remains.
    QLObjectPickerActionVC::awakeFromNib();
    // Without a selected action the kind is 0, which matches neither branch, and the texts from
    // loadContent stay.
    const int kind = selectedAction() != nullptr ? selectedAction()->actionType() : 0;
    if (kind == kQLActionSendBackward) {
        setSendBackForwardStaticText(localizedKey("SENDBACKWARD"));
        setSendBackForwardPickerText(localizedKey("SENDBACKWARDPICKERTEXT"));
    } else if (kind == kQLActionSendForward) {
        setSendBackForwardStaticText(localizedKey("SENDFORWARD"));
        setSendBackForwardPickerText(localizedKey("SENDFORWARDPICKERTEXT"));
    }
}
