#pragma once

#include "platform/RegisteredService.h"

#include <QString>
#include <QStringList>

class QLSpellCheckDialogDelegate;

// The spell check's dialogs, made by the toolbars and registered by the application: the
// word dialog, whose buttons call back into the delegate, and one-button alerts.
class QLSpellCheckPresenter : public platform::RegisteredService<QLSpellCheckPresenter> {
public:
    virtual ~QLSpellCheckPresenter() = default;
    // Shows the word and its suggestions in the word dialog, made on first use with the
    // delegate and the title.
    virtual void showSuggestions(QLSpellCheckDialogDelegate& delegate, const QString& title, const QString& word,
                                 const QStringList& suggestions) = 0;
    // Runs the word dialog modally until it closes, then drops it.
    virtual void runSuggestions() = 0;
    // Stops the word dialog's run and closes it; nothing when there is none.
    virtual void closeSuggestions() = 0;
    virtual void runAlert(const QString& title, const QString& description) = 0;
};
