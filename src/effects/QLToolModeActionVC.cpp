/*
 * Runs the settings panel where the user picks the tool a tool action switches to. The list of
 * tools is built once in code order and fills the pop-up, so the pop-up's index serves as the tool
 * code with no further mapping. An existing action is shown by selecting its code, and the chosen
 * index is written back into it. OK is enabled only while a real tool, not the empty first entry,
 * is selected.
 */
#include "effects/QLToolModeActionVC.h"

#include "effects/QLToolAction.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLCaption.h"
#include "uicontrols/QLPopUpButton.h"

#include <array>

QLQuilloraToolModeActionVC::QLQuilloraToolModeActionVC(QLActionDocument* document, QLDialogController* dialog)
    : QLActionsViewController(document, dialog, QStringLiteral("QLQuilloraToolModeAction"))
{
}

const QList<QVariantMap>& QLQuilloraToolModeActionVC::toolModeActions()
{
    // The position is the tool code, so the order must match the tool names in QLToolAction, with
    // the empty entry first for code 0: "CREATE_TEXT" at 8 stands for "CreateText".
    static constexpr std::array<const char*, 17> kTitleKeys = {
        "",           "SELECT",        "BLACK_PEN",     "RED_PEN",      "BLUE_PEN",   "GREEN_PEN",
        "YELLOW_HIGHLIGHTER", "GREEN_HIGHLIGHTER", "CREATE_TEXT", "HANDWRITING_TOOL", "STRAIGHT_LINE",
        "SQUARE_SHAPE", "TRIANGLE_SHAPE", "CIRCLE_SHAPE", "CLOZE_MODE", "TEXT_TO_SPEECH_MODE", "READ_WITH_ME"};
    // Filled on the first call and then kept, so the titles stay in the language that was active
    // at that time.
    if (mToolModeActions.isEmpty()) {
        for (std::size_t code = 0; code < kTitleKeys.size(); ++code) {
            const QString key = QString::fromLatin1(kTitleKeys[code]);
            mToolModeActions.append({{QStringLiteral("ToolModeActionTitle"),
                                      key.isEmpty() ? QString(QLatin1String("")) : platform::localizedString(key)},
                                     {QStringLiteral("ToolModeActionType"), int(code)}});
        }
    }
    return mToolModeActions;
}

const QStringList& QLQuilloraToolModeActionVC::toolModeActionTitles()
{
    if (mToolModeActionTitles.isEmpty())
        for (const QVariantMap& tool : toolModeActions())
            mToolModeActionTitles.append(tool.value(QStringLiteral("ToolModeActionTitle")).toString());
    return mToolModeActionTitles;
}

void QLQuilloraToolModeActionVC::loadContent(QWidget* root)
{
    qlCaption(root, platform::localizedString(QStringLiteral("TOOL_MODE_TEXT")), QRect(20, 30, 150, 24));
    // The root widget is the parent and deletes the pop-up; the member only refers to it and is
    // null until the content is loaded.
    mToolPopUp = new QLPopUpButton(root);
    mToolPopUp->setObjectName(QStringLiteral("mToolPopUp"));
    mToolPopUp->setGeometry(170, 28, 190, 26);
    connect(mToolPopUp, &QLPopUpButton::action, this, &QLQuilloraToolModeActionVC::selectionChanged);
}

void QLQuilloraToolModeActionVC::awakeFromNib()
{
    QVariantList titles;
    for (const QString& title : toolModeActionTitles())
        titles << title;
    mToolPopUp->setDataSource(titles, QLPopUpButton::kPlainList, 0);
    // The empty entry names no tool, so OK waits for a choice.
    okButton()->setEnabled(false);
}

void QLQuilloraToolModeActionVC::updateViewWithCurrentAction()
{
    // With no action selected, or one of another class, the pop-up and the OK button keep their
    // state.
    const auto* action = dynamic_cast<const QLToolAction*>(selectedAction());
    if (action == nullptr)
        return;
    mToolPopUp->selectIndex(action->toolModeActionType());
    mToolPopUp->setTitle(mToolPopUp->entryText(action->toolModeActionType()));
    okButton()->setEnabled(action->toolModeActionType() != 0);
}

void QLQuilloraToolModeActionVC::selectionChanged()
{
    // Greater than 0 rules out the empty entry as well as a negative index.
    okButton()->setEnabled(mToolPopUp->currentSelectedDataSourceIndex() > 0);
}

void QLQuilloraToolModeActionVC::updateActionProperties()
{
    // The index is stored as the code unchanged, and the setter checks no range, so the pop-up's
    // entries must stay in code order.
    if (auto* action = dynamic_cast<QLToolAction*>(selectedAction()))
        action->setToolModeActionType(mToolPopUp->currentSelectedDataSourceIndex());
}
