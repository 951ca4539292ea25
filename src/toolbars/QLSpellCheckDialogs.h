#pragma once

#include "teaching/QLSpellCheckPresenter.h"

#include <memory>

class QLDialogController;
class QLSpellCheckViewController;

// The spell check's word dialog (a spell-check content in a dialog frame) and its general
// alerts.
class QLSpellCheckDialogs : public QLSpellCheckPresenter {
public:
    QLSpellCheckDialogs();
    ~QLSpellCheckDialogs() override;

    void showSuggestions(QLSpellCheckDialogDelegate& delegate, const QString& title, const QString& word,
                         const QStringList& suggestions) override;
    void runSuggestions() override;
    void closeSuggestions() override;
    void runAlert(const QString& title, const QString& description) override;

    // The word dialog's content while there is one.
    QLSpellCheckViewController* content() const { return mContent.get(); }

    // Registers the one instance; called at start-up.
    static void registerWithTeaching();

private:
    std::unique_ptr<QLSpellCheckViewController> mContent;
    std::unique_ptr<QLDialogController> mDialog;
};
