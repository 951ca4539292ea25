/*
 * Builds the spell-check dialog's content and turns its buttons into calls on the delegate. The
 * word and the suggestions are kept in the controller, so they can be set before or after the view
 * is loaded. Each of the four word buttons records its response code and then runs its handler;
 * the two replace handlers pass on the suggestion selected in the table.
 */
#include "toolbars/QLSpellCheckViewController.h"

#include "platform/LocalizedString.h"
#include "teaching/QLSpellCheckDialogDelegate.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLTableView.h"

#include <QBoxLayout>
#include <QLabel>

QLSpellCheckViewController::QLSpellCheckViewController(QObject* parent)
    : QLAlertViewController(kCancel, parent), mSuggestions(new QStringListModel(this))
{
}

QLButton* QLSpellCheckViewController::wordButton(QWidget* root, const QString& action, const char* title, Response code,
                                                 void (QLSpellCheckViewController::*pressed)())
{
    // No response code is given here because the lambda below records it instead.
    QLButton* made = button(root, action, platform::localizedString(QString::fromLatin1(title)), std::nullopt);
    // The word buttons leave the dialog open.
    disconnect(made, &QAbstractButton::clicked, this, nullptr);
    // The code is stored before the handler runs, so a delegate that asks for the response during
    // its callback already gets the new one.
    connect(made, &QAbstractButton::clicked, this, [this, code, pressed] {
        setSelectedAction(code);
        (this->*pressed)();
    });
    return made;
}

QWidget* QLSpellCheckViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLSpellCheckView"), 460, 260);
    mWordToFindInDictionary = textField(root, QStringLiteral("mWordToFindInDictionary"), false);
    mSpellSuggestionTableView = new QLTableView(root);
    mSpellSuggestionTableView->setObjectName(QStringLiteral("mSpellSuggestionTableView"));
    // The model belongs to the controller and not to the table, so suggestions set before the view
    // was loaded appear as soon as the table is attached.
    mSpellSuggestionTableView->setModel(mSuggestions);
    auto* row = new QHBoxLayout;
    row->addWidget(mSpellSuggestionTableView, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(wordButton(root, QStringLiteral("ignoreSingleWord:"), "SPELLCHECK_IGNORE", kIgnore,
                                  &QLSpellCheckViewController::ignoreSingleWord));
    buttons->addWidget(wordButton(root, QStringLiteral("ignoreAllWords:"), "SPELLCHECK_IGNORE_ALL", kIgnoreAll,
                                  &QLSpellCheckViewController::ignoreAllWords));
    buttons->addWidget(wordButton(root, QStringLiteral("replaceSingelWord:"), "SPELLCHECK_REPLACE", kReplace,
                                  &QLSpellCheckViewController::replaceSingelWord));
    buttons->addWidget(wordButton(root, QStringLiteral("replaceAllWords:"), "SPELLCHECK_REPLACE_ALL", kReplaceAll,
                                  &QLSpellCheckViewController::replaceAllWords));
    buttons->addStretch();
    row->addLayout(buttons);
    auto* suggestions = new QWidget(root);
    suggestions->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    QLButton* cancel = button(root, QStringLiteral("cancelSpellCheck:"),
                              platform::localizedString(QStringLiteral("SPELLCHECK_CANCEL")), kCancel);
    arrange(root, {mWordToFindInDictionary, suggestions}, {cancel});
    return root;
}

void QLSpellCheckViewController::viewDidLoad()
{
    // Picks up a word that was set while there was no label to show it.
    mWordToFindInDictionary->setText(mWord);
}

void QLSpellCheckViewController::setSuggestionWord(const QString& word)
{
    mWord = word;
    if (mWordToFindInDictionary != nullptr)
        mWordToFindInDictionary->setText(word);
}

void QLSpellCheckViewController::setSpellCheckSuggestionArray(const QStringList& suggestions)
{
    // The list is replaced before the row is set, so that row 0 refers to the new suggestions.
    mSuggestions->setStringList(suggestions);
    // Each new word starts on its first suggestion.
    if (mSpellSuggestionTableView != nullptr) {
        mSpellSuggestionTableView->setCurrentActiveRow(0);
        mSpellSuggestionTableView->setSelectedRow(0);
    }
}

std::optional<QString> QLSpellCheckViewController::chosenSuggestion() const
{
    // Without a table the first suggestion counts as chosen. With three suggestions, row 2 gives
    // the last one, while row -1 or 3 gives nothing; an empty list gives nothing even for row 0.
    const int row = mSpellSuggestionTableView != nullptr ? mSpellSuggestionTableView->selectedRow() : 0;
    const QStringList suggestions = mSuggestions->stringList();
    if (row < 0 || row >= suggestions.size())
        return std::nullopt;
    return suggestions[row];
}

void QLSpellCheckViewController::ignoreSingleWord()
{
    if (mDelegate != nullptr)
        mDelegate->spellChekingDidBecomeIgnored();
}

void QLSpellCheckViewController::ignoreAllWords()
{
    if (mDelegate != nullptr)
        mDelegate->spellChekingDidBecomeIgnoredAllWords();
}

void QLSpellCheckViewController::replaceSingelWord()
{
    // The delegate is called even when no suggestion is chosen and then receives an empty
    // optional, which it has to handle.
    if (mDelegate != nullptr)
        mDelegate->replaceSingleWordSpellCheck(chosenSuggestion());
}

void QLSpellCheckViewController::replaceAllWords()
{
    if (mDelegate != nullptr)
        mDelegate->replaceAllWordsAfterSpellCheck(chosenSuggestion());
}
