#pragma once

#include "toolbars/QLAlertViewController.h"
#include "uicontrols/QLTableView.h"

#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QStringListModel>

#include <optional>

class QLSpellCheckDialogDelegate;

// The content of the spell-check dialog ("QLSpellCheckView"): the misspelt word, the
// suggestions and the buttons Ignore (0), Ignore all (1), Replace (2), Replace all (3),
// which tell the delegate and leave the dialog open, and Cancel (4), which closes it.
class QLSpellCheckViewController : public QLAlertViewController {
    Q_OBJECT
public:
    enum Response { kIgnore = 0, kIgnoreAll = 1, kReplace = 2, kReplaceAll = 3, kCancel = 4 };

    explicit QLSpellCheckViewController(QObject* parent = nullptr);

    void setDelegate(QLSpellCheckDialogDelegate* delegate) { mDelegate = delegate; }
    QLSpellCheckDialogDelegate* delegate() const { return mDelegate; }
    void setSuggestionWord(const QString& word);
    void setSpellCheckSuggestionArray(const QStringList& suggestions);
    QStringList spellCheckArray() const { return mSuggestions->stringList(); }
    int getSpellCheckResponse() const { return selectedAction(); }

    void ignoreSingleWord();
    void ignoreAllWords();
    void replaceSingelWord();
    void replaceAllWords();

    // The suggestion at the table's selected row (0 until one is clicked, again for each new
    // list of suggestions); nothing when
    // that row is not within the list.
    std::optional<QString> chosenSuggestion() const;
    QLTableView* suggestionTable() const { return mSpellSuggestionTableView; }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QLButton* wordButton(QWidget* root, const QString& action, const char* title, Response code, void (QLSpellCheckViewController::*pressed)());

    QPointer<QLTableView> mSpellSuggestionTableView;
    QPointer<QLabel> mWordToFindInDictionary;
    QString mWord;
    QStringListModel* mSuggestions;
    QLSpellCheckDialogDelegate* mDelegate = nullptr;
};
