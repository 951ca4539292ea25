/*
 * Shows the spell check's word dialog and its plain alerts as modal windows. The word dialog is
 * used in steps: showSuggestions builds it or refreshes it, runSuggestions blocks in the modal run
 * and then destroys it, and closeSuggestions ends that run from inside.
 */
#include "toolbars/QLSpellCheckDialogs.h"

#include "platform/gui/Modal.h"
#include "toolbars/QLGeneralAlertViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSpellCheckViewController.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"

QLSpellCheckDialogs::QLSpellCheckDialogs() = default;

QLSpellCheckDialogs::~QLSpellCheckDialogs()
{
    // The frame holds the content's view.
    mDialog.reset();
}

void QLSpellCheckDialogs::showSuggestions(QLSpellCheckDialogDelegate& delegate, const QString& title,
                                          const QString& word, const QStringList& suggestions)
{
    // While a dialog exists, a further call changes only the word and the suggestions; the
    // delegate and title of the first call stay.
    if (!mDialog) {
        mContent = std::make_unique<QLSpellCheckViewController>();
        mContent->setDelegate(&delegate);
        mDialog = std::make_unique<QLDialogController>();
        mDialog->setContent(mContent->view());
        mDialog->setTitle(title);
    }
    mContent->setSuggestionWord(word);
    mContent->setSpellCheckSuggestionArray(suggestions);
}

void QLSpellCheckDialogs::runSuggestions()
{
    if (!mDialog)
        return;
    platform::runModal(mDialog->window());
    // The frame goes before the content, whose view it holds.
    mDialog.reset();
    mContent.reset();
}

void QLSpellCheckDialogs::closeSuggestions()
{
    if (!mDialog)
        return;
    // Only ends the run and hides the window. The objects live until runSuggestions resumes, so a
    // button handler of the dialog can call this.
    platform::stopModal(mDialog->window());
    mDialog->window()->hide();
}

void QLSpellCheckDialogs::runAlert(const QString& title, const QString& description)
{
    QLGeneralAlertViewController alert;
    alert.setDescription(description);
    runModalDialog(alert, title);
}

void QLSpellCheckDialogs::registerWithTeaching()
{
    // Never freed: a dialog still open at exit must not outlive the application's widgets.
    static QLSpellCheckDialogs* const dialogs = new QLSpellCheckDialogs;
    QLSpellCheckPresenter::setShared(dialogs);
}
