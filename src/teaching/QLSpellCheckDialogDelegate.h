#pragma once

#include <QString>

#include <optional>

// The spell check's answers to the spell-check dialog's word buttons; the dialog stays open
// and the spell check refills it or closes it. A replacement is the chosen suggestion, or
// nothing when no suggestion is chosen.
class QLSpellCheckDialogDelegate {
public:
    virtual ~QLSpellCheckDialogDelegate() = default;
    virtual void spellChekingDidBecomeIgnored() = 0;
    virtual void spellChekingDidBecomeIgnoredAllWords() = 0;
    virtual void replaceSingleWordSpellCheck(const std::optional<QString>& suggestion) = 0;
    virtual void replaceAllWordsAfterSpellCheck(const std::optional<QString>& suggestion) = 0;
};
